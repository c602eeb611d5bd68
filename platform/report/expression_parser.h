#pragma once
// Template expressions: columns by name (LastName, [Scout - Personal].LastName, info.Info), "text", numbers,
// @parameters, true/false, & (joins text), + and -, comparisons (= <> < > <= >=), AND, OR, NOT, parentheses,
// the functions of functions.h, count(), sum(x), runningsum(x), page(), pages(), title(), printdate() and
// continued(). An expression ends at the first word that cannot continue it, so options may follow it.
#include "platform/report/expression.h"
#include "platform/report/template_lexer.h"

namespace report {

NodePtr parseExpression(TokenCursor& cursor);

}  // namespace report
