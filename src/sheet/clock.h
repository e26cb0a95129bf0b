#pragma once
// Local date and time for the footers of listings and reports; a test or a script
// can fix it.
#include <ctime>
#include <optional>
#include <string>

namespace fundolo {

class Clock {
 public:
  std::tm now() const;
  void fix(const std::tm& t) { fixed_ = t; }
  void release() { fixed_.reset(); }
  // Reads "YYYY-MM-DD HH:MM:SS"; false when the text is not such a time.
  static bool Parse(const std::string& text, std::tm& out);

 private:
  std::optional<std::tm> fixed_;
};

}  // namespace fundolo
