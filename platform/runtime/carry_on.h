#pragma once
// "Carry on past a failing step and report the last error at the end": a handler runs each step through
// CarryOn and asks at its end whether any step failed.
#include <functional>
#include <optional>

#include "platform/runtime/error.h"

namespace runtime {

class CarryOn {
  public:
    // Runs the step; a RuntimeError (or any std::exception, as error 5) is remembered, not propagated.
    // Returns true when the step succeeded.
    bool step(const std::function<void()>& work);
    bool failed() const { return lastError_.has_value(); }
    int lastErrorNumber() const { return lastError_.value_or(0); }
    void clear() { lastError_.reset(); }

  private:
    std::optional<int> lastError_;
};

}  // namespace runtime
