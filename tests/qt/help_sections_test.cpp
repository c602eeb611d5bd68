// The help file has a section for every window of the program, and its contents page links to each.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/runtime/files.h"

namespace qttest {
namespace {

TEST(HelpFile, EveryWindowHasItsSectionAndAContentsLinkToIt) {
    const std::string help = runtime::readWholeFile(std::string(QUILL_DATA_DIR) + "/quilry.hlp");
    const std::size_t contentsStart = help.find("<h1 id=\"contents\">");
    ASSERT_NE(contentsStart, std::string::npos);
    const std::string contents = help.substr(contentsStart, help.find("<h2 ", contentsStart) - contentsStart);
    int windows = 0;
    for (const std::string& name : forms::Forms::RegisteredNames()) {
        if (name.starts_with("frmDemo")) {
            continue;  // these tests' own windows
        }
        ++windows;
        EXPECT_NE(help.find("<h2 id=\"" + name + "\">"), std::string::npos) << name << " has no section";
        EXPECT_NE(contents.find("href=\"#" + name + "\""), std::string::npos)
            << name << " is not in the contents";
    }
    EXPECT_GT(windows, 40) << "the window libraries are linked into this test";
}

}  // namespace
}  // namespace qttest
