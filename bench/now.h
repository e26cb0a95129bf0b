#pragma once
// The clock of the start-up measures: the programs started print their moments in
// it, and the one that starts them reads it just before.
#include <time.h>

namespace bench {

// CLOCK_MONOTONIC in ns.
inline long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

}  // namespace bench
