/*
 * Runs one step, turning a thrown RuntimeError or std::exception into a remembered error number
 * and false.
 */
#include "platform/runtime/carry_on.h"

namespace runtime {

bool CarryOn::step(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const RuntimeError& e) {
        lastError_ = e.number();
    } catch (const std::exception&) {
        lastError_ = err::InvalidProcedureCall;
    }
    return false;
}

}  // namespace runtime
