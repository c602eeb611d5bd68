#pragma once
// The functions templates call on values: text, conditions and the US print forms of dates, money and
// numbers.
#include <string_view>
#include <vector>

#include "platform/runtime/variant.h"

namespace report {

using Arguments = std::vector<runtime::Variant>;

struct FunctionDef {
    std::string_view name;
    int minArguments;
    int maxArguments;  // -1: any number
    runtime::Variant (*call)(const Arguments& arguments);
};

// The function of that name in any letter case, or nullptr.
const FunctionDef* findFunction(std::string_view name);

}  // namespace report
