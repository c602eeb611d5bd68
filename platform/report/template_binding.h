#pragma once
// Reads the tables a template names besides its main source (child sources, lookups) and resolves every name
// of its expressions against them. Raises 29006 for a missing table or column, 29002 for an item in the wrong
// place (a page number outside a page band, a wrapped cell in a page band, an undeclared parameter).
#include <memory>
#include <vector>

#include "platform/report/data_reader.h"
#include "platform/report/run_data.h"
#include "platform/report/template.h"

namespace report {

struct BoundSources {
    std::vector<std::shared_ptr<const Table>> held;  // every table read for the run
    std::vector<const Table*> lookups;               // in the template's declaration order
};

BoundSources bindTemplate(Template& t, std::shared_ptr<const Table> main, DataReader& reader, RunData& data);

}  // namespace report
