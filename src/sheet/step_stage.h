#pragma once
// A stage of a step computed apart from the controls: it computes its values in the
// order the sheet stores them. A value that cannot be computed (a division by zero,
// an overflow) ends the stage there, as it ends the step: the values before it are
// kept, the ones after it stay empty, and need() raises the failure again when the
// sheet comes to the first empty one. So a step still stops after exactly the cells
// and remembered values it wrote before.
#include <exception>
#include <optional>
#include <stdexcept>

namespace fundolo {

class StepStage {
 public:
  // The value, or the failure that ended the stage before it.
  template <class T>
  T need(const std::optional<T>& value) const {
    if (value) return *value;
    if (failure_) std::rethrow_exception(failure_);
    throw std::logic_error("a result was used that its stage does not compute");
  }

  // Runs the computations of a stage, keeping the failure that ends it.
  template <class Body>
  void run(Body&& body) {
    try {
      body();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace fundolo
