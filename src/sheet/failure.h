#pragma once
// How a step fails. Steps raise a StepFailure at the first bad value or bad
// operation; whatever they wrote before stays. The text is the one the error box
// shows, without its final ".".
#include <stdexcept>
#include <string>

namespace fundolo {

enum class FailureKind {
  Conversion,   // a text that is not a number
  ZeroDivide,   // x / 0 with x != 0
  InvalidOp,    // 0 / 0 and the like
  Overflow,     // a result beyond the range of the stored number
};

class StepFailure : public std::runtime_error {
 public:
  StepFailure(FailureKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
  FailureKind kind() const { return kind_; }
  // The text as the error box shows it, with the final ".".
  std::string boxText() const { return std::string(what()) + "."; }

 private:
  FailureKind kind_;
};

// The texts of the arithmetic failures.
inline constexpr const char* kZeroDivideText = "0 による浮動小数点数除算";
inline constexpr const char* kInvalidOpText = "不正な浮動小数点数演算命令";
inline constexpr const char* kOverflowText = "浮動小数点数のオーバーフロー";
// What a guarded body shows instead of the failure itself.
inline constexpr const char* kMissingInputText = "未記入のものがあります";

[[noreturn]] void FailConversion(const std::string& text);
[[noreturn]] void FailZeroDivide();
[[noreturn]] void FailInvalidOp();
[[noreturn]] void FailOverflow();

}  // namespace fundolo
