// The libFuzzer entry of one target; FUNDOLO_FUZZ_TARGET names its body.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "fuzz_bodies.h"

namespace {

const fundolo::fuzz::Target& TheTarget() {
  static const fundolo::fuzz::Target* t = fundolo::fuzz::FindTarget(FUNDOLO_FUZZ_TARGET);
  if (!t) {
    std::fprintf(stderr, "no fuzz target %s\n", FUNDOLO_FUZZ_TARGET);
    std::abort();
  }
  return *t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TheTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fundolo::fuzz::Target& t = TheTarget();
  try {
    t.body(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& e) {
    // A finding, or an exception no caller expects: either way the input is kept.
    std::fprintf(stderr, "\n%s: %s\n", t.name, e.what());
    std::abort();
  }
  return 0;
}
