/*
 * Raises the numbered error with the detail appended to its description.
 */
#include "platform/report/report_errors.h"

namespace report {

void fail(int number, const std::string& detail) {
    runtime::raise(number, runtime::errorDescription(number) + ": " + detail);
}

}  // namespace report
