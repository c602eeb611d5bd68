// Windows are opened by class name across the program ("frmReqs", the Go sections of the person windows),
// and a name nothing registers is passed over quietly at run time. Here every such name in the sources must
// name a window of this build, or stand in the short list of windows not built yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/forms/forms_registry.h"

namespace qttest {
namespace {

// The windows other windows open by name that are not part of the program yet. When one is built, it leaves
// this list.
const std::set<std::string> kNotBuiltYet = {};

// Every "frm..." text in the sources of the window folders: window classes, the names windows are opened by,
// and the Go sections' windows.
std::set<std::string> windowNamesInSources() {
    const std::regex quotedName(R"re("(frm\w+)")re");
    std::set<std::string> names;
    for (const char* folder : {"shell", "members", "advancement", "query", "reports", "money", "calendar",
                               "property", "transfer", "updater"}) {
        const std::filesystem::path path = std::filesystem::path(QUILL_SOURCE_DIR) / folder;
        if (!std::filesystem::is_directory(path)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), quotedName), end; it != end; ++it) {
                names.insert((*it)[1]);
            }
        }
    }
    return names;
}

TEST(WindowsByName, EveryNameAWindowIsOpenedByIsRegisteredOrListedAsNotBuiltYet) {
    const std::set<std::string> names = windowNamesInSources();
    ASSERT_TRUE(names.contains("frmMainMenu")) << "the sources were not found under " << QUILL_SOURCE_DIR;
    for (const std::string& name : names) {
        EXPECT_TRUE(forms::Forms::IsRegistered(name) || kNotBuiltYet.contains(name))
            << name << " is opened by name, but no window of that class is registered";
    }
    for (const std::string& name : kNotBuiltYet) {
        EXPECT_FALSE(forms::Forms::IsRegistered(name))
            << name << " is built now: take it out of the list of windows not built yet";
    }
}

}  // namespace
}  // namespace qttest
