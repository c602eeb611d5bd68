/*
 * Matches link values by their text form.
 */
#include "platform/report/run_data.h"

namespace report {

std::string linkKey(const runtime::Variant& value) {
    return value.toText();
}

}  // namespace report
