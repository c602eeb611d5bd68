#pragma once
// Lays the blocks, groups and bands of a bound template out into a flow of strips, reading the rows of a run.
#include "platform/report/expression.h"
#include "platform/report/flow.h"
#include "platform/report/run_data.h"
#include "platform/report/template.h"

namespace report {

// The context holds the run's values; bodyWidth is the room between the side margins.
Flow buildFlow(const Template& t, const RunData& data, EvalContext& context, double bodyWidth);

}  // namespace report
