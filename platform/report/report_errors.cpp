#include "platform/report/report_errors.h"

#include "platform/runtime/error.h"

namespace report {

namespace {

std::string summary(int number) {
    switch (number) {
        case err::TemplateNotFound:
            return "Report template not found";
        case err::TemplateInvalid:
            return "Report template invalid";
        case err::FormulaRejected:
            return "Selection formula rejected";
        case err::SortFieldRejected:
            return "Sort field rejected";
        case err::ParameterRejected:
            return "Parameter field rejected";
        case err::DatabaseUnreadable:
            return "Report data unreadable";
        case err::TextFileUnreadable:
            return "Report text file unreadable";
        default:
            return "Report output failed";
    }
}

}  // namespace

void fail(int number, const std::string& detail) {
    runtime::raise(number, summary(number) + ": " + detail);
}

}  // namespace report
