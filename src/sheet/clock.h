#pragma once
// Local date and time for the footers of listings and reports, the dates of the
// calculation document and the creation date of PDF files. A test or a script can
// fix it; so can the caller of the program, with SOURCE_DATE_EPOCH (seconds since
// the epoch, the reproducible-builds convention), read as local time as the system
// clock is.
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

  // The local time of the system clock, or of SOURCE_DATE_EPOCH when that holds a
  // valid value.
  static std::tm SystemNow();
  // Why SOURCE_DATE_EPOCH cannot be used, in a line for standard error; nothing
  // when it is unset or valid. A program says this once as it starts.
  static std::optional<std::string> SourceDateEpochProblem();
  // The value of SOURCE_DATE_EPOCH text as seconds: ASCII digits only, and a time
  // whose local date has four digits of year. Nothing otherwise.
  static std::optional<std::time_t> ParseEpoch(const char* text);

 private:
  std::optional<std::tm> fixed_;
};

// "D:YYYYMMDDHHmmSS" followed by the offset from UTC ("Z", or "+HH'mm'" / "-HH'mm'"),
// the form of a date in a PDF file, of the local time t.
std::string PdfDate(const std::tm& t);

}  // namespace fundolo
