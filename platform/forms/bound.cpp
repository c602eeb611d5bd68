/*
 * Shows a field value with edit marking suppressed, and clears that flag again if the display
 * throws.
 */
#include "platform/forms/bound.h"

namespace forms {

void Bound::showValue(const runtime::Variant& value) {
    showing_ = true;
    try {
        setDisplayed(displayFor(value));
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
    changed_ = false;
}

}  // namespace forms
