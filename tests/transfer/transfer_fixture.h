#pragma once
// The transfer windows' tests: the sandbox's working folder with "Troop 12" current, a second working folder
// beside it holding a database as delivered (where a transfer file is imported), the export and import
// windows opened as the main window opens them, and readers of stored rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/variant.h"
#include "tests/support/list_entries.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"
#include "transfer/frmExport.h"
#include "transfer/frmImport.h"
#include "window_kit/shared_state.h"

namespace transfertest {

using testsupport::addRow;
using testsupport::Columns;

// Each row of the SELECT on a database file, Null shown as "<null>": a transfer must keep Null apart from "".
inline std::vector<std::string> rows(const std::filesystem::path& file, const std::string& select,
                                     const std::vector<runtime::Variant>& values = {}) {
    return testsupport::rowsIn(file, select, values, testsupport::NullShown::Marked);
}

class TransferTest : public ::testing::Test {
  protected:
    TransferTest() {
        runtime::Date::setToday(runtime::Date::fromYmd(2026, 3, 5));
        quill::shared().CurrentTroop = "Troop 12";
        quill::shared().InactivePrint = "Yes";
        quill::shared().ProgramPath = sandbox.folder().string();
        ui().setScreen(800, 600);
        quill::shared().ScreenWidthPx = 800;
        quill::shared().ScreenHeightPx = 600;
        std::filesystem::create_directory(secondFolder());
        runtime::copyFile(sandbox.file("QUILRY.MDB"), secondFolder() / "QUILRY.MDB");
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }
    std::filesystem::path secondFolder() const { return sandbox.folder() / "second"; }
    std::filesystem::path firstDatabase() const { return sandbox.file("QUILRY.MDB"); }
    std::filesystem::path secondDatabase() const { return secondFolder() / "QUILRY.MDB"; }

    // The program now runs in the second working folder.
    void workInSecondFolder() {
        quill::shared().ProgramPath = secondFolder().string();
        runtime::setCurrentFolder(secondFolder());
    }

    // --- the database ---
    // A person of "Troop 12" unless the columns name another troop.
    static Columns person(const std::string& first, const std::string& last, Columns more) {
        const bool troopGiven =
            std::any_of(more.begin(), more.end(), [](const auto& column) { return column.first == "Troop"; });
        if (!troopGiven) {
            more.emplace_back("Troop", "Troop 12");
        }
        more.emplace_back("FirstName", first);
        more.emplace_back("LastName", last);
        return more;
    }
    long addScout(const std::string& first, const std::string& last, Columns more = {}) const {
        return addRow(firstDatabase(), "Scout - Personal", person(first, last, std::move(more)));
    }
    long addAdult(const std::string& first, const std::string& last, Columns more = {}) const {
        return addRow(firstDatabase(), "Adult - Personal", person(first, last, std::move(more)));
    }
    // --- the windows ---
    quill::frmExport& exportWindow() {
        forms::Forms::Show("frmExport");
        return forms::Forms::Get<quill::frmExport>();
    }
    quill::frmImport& importWindow() {
        forms::Forms::Show("frmImport");
        return forms::Forms::Get<quill::frmImport>();
    }
    // Exports every listed person into the file, answering the existence question when it comes.
    void exportEveryone(const std::filesystem::path& file, int existingFileAnswer = forms::vbYes) {
        quill::frmExport& window = exportWindow();
        ui().answerFileDialog(file.string());
        window.cmdSelect.userClick();
        window.cmdSelectAll.userClick();
        if (runtime::fileExists(file)) {
            ui().expectBox(
                "This file already exists.  Should it be overwritten?  Choose 'Yes' to Overwrite, 'No' to "
                "Append "
                "or 'Cancel' to Cancel",
                "File Exists", existingFileAnswer);
        }
        window.cmdExport.userClick();
    }
    // Lists the file's people in the import window and imports every one of them.
    quill::frmImport& importEveryone(const std::filesystem::path& file, int overwriteAnswer = forms::vbNo) {
        quill::frmImport& window = importWindow();
        ui().answerFileDialog(file.string());
        window.cmdSelect.userClick();
        window.cmdSelectAll.userClick();
        ui().expectBox("Do you wish to continue with the import?", "Confirmation", forms::vbYes);
        ui().expectBox(
            "Should existing records be overwritten if a record with the same name (first, middle and last) "
            "is "
            "in the import file?",
            "Overwrite Duplicates?", overwriteAnswer);
        if (overwriteAnswer == forms::vbYes) {
            ui().expectBox(
                "This will overwrite existing records that are the same as import records.  Please confirm "
                "that "
                "you want to do this.",
                "Confirm Overwrite Duplicates", forms::vbYes);
        }
        window.cmdImport.userClick();
        return window;
    }
    // The action runs at the run's first wait (DoEvents) where the label reads the caption.
    void atDoEventsWhenLabelReads(const forms::Label& label, const std::string& caption,
                                  std::function<void()> action) {
        ui().atNextDoEvents([this, &label, caption, action] {
            if (label.Caption() == caption) {
                action();
            } else {
                atDoEventsWhenLabelReads(label, caption, action);
            }
        });
    }
    // Another program starts reading the file (and goes on) at the run's first wait where the label reads the
    // caption.
    void readWhenLabelReads(std::optional<testsupport::AnotherProgramReading>& reader,
                            const std::filesystem::path& file, const forms::Label& label,
                            const std::string& caption) {
        atDoEventsWhenLabelReads(label, caption, [&reader, file] { reader.emplace(file); });
    }
    // The message boxes shown so far as "prompt / title".
    std::vector<std::string> boxes() { return sandbox.ui().boxTexts(); }
    template <class List>
    static std::vector<std::string> entriesOf(const List& list) {
        return testsupport::entries(list);
    }

    testsupport::Sandbox sandbox;
};

}  // namespace transfertest
