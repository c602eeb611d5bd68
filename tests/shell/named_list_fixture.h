#pragma once
// A sandbox for the picker, the maintenance and the troop information windows: rows put straight into the
// sandbox's QUILRY.MDB (through bound values, so names with quotes go in as they are), rows read back, a
// trigger that makes a statement fail, and stand-ins for the windows these windows touch by class name while
// the program has none of its own (the finance ledger, the fundraiser window).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/runtime/variant.h"
#include "tests/support/list_entries.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/sandbox.h"
#include "tests/support/stored_rows.h"
#include "tests/support/table_rows.h"

namespace picktest {

using testsupport::column;
using testsupport::execute;
using testsupport::runOnFile;

class StandInLedger : public forms::Form {
  public:
    StandInLedger() : Form("frmFinEntry") {}
};

class StandInFundraiser : public forms::Form {
  public:
    StandInFundraiser() : Form("frmFundraiser") { SetCaption("Fundraiser"); }
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem OpenFund{&File, "OpenFund", "&Open Fundraiser"};
    forms::MenuItem CloseFund{&File, "CloseFund", "&Close Fundraiser"};
    forms::MenuItem Tools{this, "Tools", "&Tools"};
    forms::MenuItem GiveScout{&Tools, "GiveScout", "&Give Items to Scout"};
    forms::MenuItem GiveStock{&Tools, "GiveStock", "G&ive Items to Stock"};
    forms::MenuItem ReceiveScout{&Tools, "ReceiveScout", "&Receive Items from Scout"};
    forms::MenuItem ItemMaint{&Tools, "ItemMaint", "&Item Maintenance"};
    forms::MenuItem Reports{this, "Reports", "R&eports"};

    // As the fundraiser window opens: no fundraiser open yet.
    void Form_Load() override {
        for (forms::MenuItem* item :
             {&CloseFund, &GiveScout, &GiveStock, &ReceiveScout, &ItemMaint, &Reports}) {
            item->SetEnabled(false);
        }
    }
};

template <class StandIn>
void registerUnlessBuilt(const std::string& className) {
    if (!forms::Forms::IsRegistered(className)) {
        forms::Forms::Register(className, [] { return std::make_unique<StandIn>(); });
    }
}

class NamedListTest : public ::testing::Test {
  protected:
    NamedListTest() {
        registerUnlessBuilt<StandInLedger>("frmFinEntry");
        registerUnlessBuilt<StandInFundraiser>("frmFundraiser");
        // The program lives while its main window is open.
        forms::Forms::Show("frmMainMenu");
    }

    void TearDown() override {
        EXPECT_EQ(sandbox.ui().refusedActions(), std::vector<std::string>{});
        EXPECT_FALSE(sandbox.ui().programEnded());
    }

    testsupport::HeadlessBackend& ui() { return sandbox.ui(); }

    static void addNames(const std::string& table, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            execute("INSERT INTO [" + table + "] (Name) VALUES (?)", {name});
        }
    }

    // The prompts and titles of every message box shown so far.
    std::vector<std::string> boxesShown() { return sandbox.ui().boxTexts(" | "); }

    static bool isShown(const std::string& className) {
        const forms::Form* form = forms::Forms::Find(className);
        return form != nullptr && form->Visible();
    }

    testsupport::Sandbox sandbox;
};

}  // namespace picktest
