/*
 * Form_Load copies AccountListMode into ListMode once. maintainedList turns that mode into a
 * NamedList, which picks both the captions in maintenanceTexts and the DELETE statements in
 * deleteStatements. Add searches the recordset bound to dcAccNames before it appends the typed
 * name. Delete counts that recordset, lets MayDelete refuse or ask, then opens QUILRY.MDB and runs
 * every statement for the name inside one transaction. Each handler runs its fallible steps
 * through a CarryOn and hands it to ReportErrorEncountered at the end.
 */
#include "shell/frmMaintenance.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/strings.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/named_lists.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmMaintenance);

namespace {

// Every refusal box has this title, whichever list is being maintained.
constexpr const char* kRefusalTitle = "Delete Troop/Account";

struct MaintenanceTexts {
    const char* title;  // also the heading
    const char* listHeading;
    const char* entryHeading;
    const char* firstQuestion;
    const char* lastChance;
    const char* questionTitle;
};

// FinanceAccounts and Fundraisers share the account questions and question title and differ only
// in the window title; a value outside the three cases yields all-null texts, which the callers
// avoid by passing only what maintainedList returned.
MaintenanceTexts maintenanceTexts(NamedList list) {
    static constexpr const char* kAccountQuestion =
        "Are You Sure?  This will permanently delete the account.";
    static constexpr const char* kAccountLastChance =
        "Last Chance. You will not be able to recover this account.  Are you sure?";
    switch (list) {
        case NamedList::FinanceAccounts:
            return {"Finance Account Maintenance",
                    "Current Accounts",
                    "Enter new account name",
                    kAccountQuestion,
                    kAccountLastChance,
                    "Delete Account"};
        case NamedList::Troops:
            return {"Troop Maintenance",
                    "Current Troops",
                    "Enter new troop name",
                    "Are You Sure?  This will permanently delete the scouts and adults in this troop.",
                    "Last Chance. You will not be able to recover this troop.  Are you sure?",
                    "Delete Troop"};
        case NamedList::Fundraisers:
            return {"Fundraiser Account Maintenance",
                    "Current Accounts",
                    "Enter new account name",
                    kAccountQuestion,
                    kAccountLastChance,
                    "Delete Account"};
    }
    return {};
}

// The statements that delete a name and the rows carrying it, each completed by the quoted name. A deleted
// troop's people leave their history rows behind, and a deleted fundraiser its items: Compact Database
// removes the orphans.
std::vector<std::string> deleteStatements(NamedList list) {
    switch (list) {
        case NamedList::FinanceAccounts:
            return {"DELETE * FROM [Finance-Accounts] WHERE Name = ",
                    "DELETE * FROM [Finance-Records] WHERE finAccount = "};
        case NamedList::Troops:
            // Deleting "Troop 12" runs three statements: one for its Troops row, then one each for
            // the scouts and the adults whose Troop is "Troop 12".
            return {"DELETE * FROM [Troops] WHERE Name = ", "DELETE * FROM [Scout - Personal] WHERE Troop = ",
                    "DELETE * FROM [Adult - Personal] WHERE Troop = "};
        case NamedList::Fundraisers:
            return {"DELETE * FROM [Fundraiser-Accounts] WHERE Name = ",
                    "DELETE * FROM [Fundraiser-GiveScout] WHERE Account = ",
                    "DELETE * FROM [Fundraiser-GiveStock] WHERE Account = ",
                    "DELETE * FROM [Fundraiser-ReceiveScout] WHERE Account = "};
    }
    return {};
}

// The lists this window maintains: the import modes 4 and 5 are the picker's alone.
std::optional<NamedList> maintainedList(AccountListMode mode) {
    // Any other mode gives nullopt: Form_Load then leaves the constructor's finance captions and
    // shows no list, and MayDelete refuses every delete without a message.
    if (mode == AccountListMode::FinanceAccounts || mode == AccountListMode::Troops ||
        mode == AccountListMode::Fundraisers) {
        return namedListOfMode(mode);
    }
    return std::nullopt;
}

void refuse(const std::string& prompt) {
    // The answer is not read, so OK and Cancel alike end the delete.
    Ask(prompt, forms::vbOKCancel, kRefusalTitle);
}

// The name and every row that carries it go together or not at all.
void deleteNameWithItsRows(db::Database& database, NamedList list, const std::string& name) {
    // commit comes after the loop, so it is reached only once every statement has run.
    db::Transaction together(database);
    for (const std::string& statement : deleteStatements(list)) {
        // Each statement text ends in "= ", so appending the quoted name completes its WHERE
        // clause.
        database.Execute(statement + db::sqlQuoted(name), db::FailOnError);
    }
    together.commit();
}

}  // namespace

frmMaintenance::frmMaintenance() : Form("frmMaintenance") {
    // The finance captions stand until Form_Load replaces them with those of the maintained list.
    SetCaption("Finance Account Maintenance");
    designSize(6255, 5040);
    Label1.at(120, 120, 5895, 375)
        .caption("Finance Account Maintenance")
        .centred()
        .font("MS Sans Serif", 13.5, true);
    Label2.at(120, 660, 2655, 255).caption("Current Accounts");
    // The list takes its names from the Name field of the dcAccNames recordset, the same recordset
    // that Add searches and appends to.
    lstAccNames.rowSource(dcAccNames, "Name").at(120, 960, 2655, 3525).tab(3);
    cmdAdd.at(2895, 960, 1095, 375).caption("<< &Add").tab(1);
    cmdDelete.at(2895, 1500, 1095, 375).caption(">> &Delete").tab(2);
    Label3.at(4110, 660, 1905, 255).caption("Enter new account name");
    // Tab index 0 puts the entry box first in the tab order, and at most 50 characters can be
    // typed into it.
    txtAccName.at(4110, 960, 1905, 315).maxLength(50).tab(0);
    cmdClose.at(4500, 4110, 1215, 375).caption("&Close").tab(4);
    dcAccNames.at(2895, 4110, 1095, 375).hidden();

    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmMaintenance::Form_Load() {
    runtime::CarryOn steps;
    // Sizing runs as a step of the same CarryOn, so a failure here reaches ReportErrorEncountered
    // along with any others.
    steps.step([this] { sizeWindowOnLoad(*this); });
    // Reading the mode once keeps the list shown and the deletes on the same list, even if
    // AccountListMode changes while the window is open.
    ListMode = shared().AccountListMode;
    if (const auto list = maintainedList(ListMode)) {
        const MaintenanceTexts texts = maintenanceTexts(*list);
        SetCaption(texts.title);
        Label1.SetCaption(texts.title);
        Label2.SetCaption(texts.listHeading);
        Label3.SetCaption(texts.entryHeading);
        showNamedList(*list, dcAccNames, lstAccNames, steps);
    }
    ReportErrorEncountered(steps);
}

void frmMaintenance::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

void frmMaintenance::cmdAdd_Click() {
    const std::string entry = txtAccName.Text();
    runtime::CarryOn steps;
    if (!entry.empty()) {
        // The database compares names without regard to letter case: "troop 12" is the listed "Troop 12".
        bool listed = false;
        // searched tells whether the search step completed; if it failed, listed stays false and
        // searched is false, so nothing is added.
        const bool searched = steps.step([&] {
            dcAccNames.Recordset().FindFirst("Name = " + db::sqlQuoted(entry));
            listed = !dcAccNames.Recordset().NoMatch();
        });
        if (listed) {
            // The answer is ignored: either button leaves the list unchanged.
            Ask("Entry Already Exists", forms::vbOKCancel, "Entry Exists");
        } else if (searched) {
            steps.step([&] {
                forms::DataRecordset& names = dcAccNames.Recordset();
                names.AddNew();
                names.Fields("Name").setValue(entry);
                names.Update();
            });
            // The data control is refreshed before the list is refilled, so the new name appears
            // in the list.
            steps.step([this] { dcAccNames.Refresh(); });
            steps.step([this] { lstAccNames.ReFill(); });
        }
    }
    // The entry box is cleared in every case, including an empty entry and a refused duplicate.
    txtAccName.SetText("");
    ReportErrorEncountered(steps);
}

// The checks run in a fixed order. The current-troop refusal comes before the count, so if "Troop
// 12" is both current and the only troop, the message names the active troop. With two or more
// names listed and none selected, the method returns false with no message.
bool frmMaintenance::MayDelete(const std::string& name, long listedNames) {
    const auto list = maintainedList(ListMode);
    if (!list) {
        return false;
    }
    // The database takes "troop 12" for the current "Troop 12", and so does this check.
    if (*list == NamedList::Troops && !name.empty() && runtime::equalsNoCase(name, shared().CurrentTroop)) {
        refuse("You cannot delete the currently active troop");
        return false;
    }
    // A count of 1, or the 0 left when counting failed, is refused here.
    if (listedNames < 2) {
        refuse("You must have at least one troop/account");
        return false;
    }
    if (name.empty()) {
        return false;
    }
    const MaintenanceTexts texts = maintenanceTexts(*list);
    // Both answers must be Yes; No at the first question skips the last-chance question.
    return Ask(texts.firstQuestion, forms::vbYesNo, texts.questionTitle) == forms::vbYes &&
           Ask(texts.lastChance, forms::vbYesNo, texts.questionTitle) == forms::vbYes;
}

void frmMaintenance::cmdDelete_Click() {
    const std::string name = lstAccNames.Text();
    runtime::CarryOn steps;
    // This stays 0 if the counting step fails, so MayDelete then refuses with the at-least-one
    // message.
    long listedNames = 0;
    steps.step([&] {
        forms::DataRecordset& names = dcAccNames.Recordset();
        // An empty recordset, at BOF and EOF at once, is not moved; otherwise the move to the last
        // row comes before RecordCount is read.
        if (!(names.isBOF() && names.isEOF())) {
            names.MoveLast();
        }
        listedNames = names.RecordCount();
    });
    if (!MayDelete(name, listedNames)) {
        return;
    }
    // The database is declared outside the step so that it can be closed after the refresh steps,
    // whether or not the delete succeeded.
    db::Database database;
    steps.step([&] {
        database = db::OpenDatabase("QUILRY.MDB");
        // maintainedList cannot be empty here, because MayDelete returns true only for a
        // maintained list.
        deleteNameWithItsRows(database, *maintainedList(ListMode), name);
    });
    // The list is refreshed even when the delete step failed.
    steps.step([this] { dcAccNames.Refresh(); });
    steps.step([this] { lstAccNames.ReFill(); });
    // A failed open leaves nothing to close, so Close runs only on an open database.
    if (database.isOpen()) {
        steps.step([&database] { database.Close(); });
    }
    lstAccNames.SetText("");
    ReportErrorEncountered(steps);
}

void frmMaintenance::cmdClose_Click() {
    Unload();
}

}  // namespace quill
