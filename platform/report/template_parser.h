#pragma once
// Reads the text of a .rpt template (docs/report-templates.md) into a Template. The whole file is read and
// checked before any data is touched; a fault raises 29002 naming its line.
#include <string_view>

#include "platform/report/template.h"

namespace report {

Template parseTemplate(std::string_view text);

}  // namespace report
