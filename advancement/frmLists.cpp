#include "advancement/frmLists.h"

#include <algorithm>

#include "advancement/catalogue_id.h"
#include "advancement/frmReqs.h"
#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/strings.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/ledger_categories.h"
#include "window_kit/shared_state.h"
#include "window_kit/show_by_name.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmLists);

namespace {

constexpr int kNameLength = 50;

std::string NameCriterion(const std::string& name) {
    return "Name = " + db::sqlQuoted(name, '"');
}

}  // namespace

frmLists::frmLists() : Form("frmLists") {
    SetCaption("List Management");
    designSize(5760, 5820);
    dcList.at(120, 3600, 3840, 315).hidden();
    lstList.rowSource(dcList, "Name").at(120, 120, 3840, 3855);
    lblCity.at(120, 120, 3840, 255).caption("City").hidden();
    City.at(120, 390, 3840, 315).hidden();
    lblState.at(120, 810, 3840, 255).caption("State").hidden();
    State.at(120, 1080, 3840, 315).hidden();
    lblZipCode.at(120, 1500, 3840, 255).caption("Zip Code").hidden();
    ZipCode.at(120, 1770, 3840, 315).hidden();
    lblAreaCode.at(120, 2190, 3840, 255).caption("Area Code").hidden();
    AreaCode.at(120, 2460, 3840, 315).hidden();
    Text1.at(120, 4035, 3840, 315).maxLength(kNameLength);
    cmdAdd.at(4080, 120, 1440, 375).caption("<< &Add");
    cmdSave.at(4080, 120, 1440, 375).caption("&Save").hidden();
    cmdEditReqs.at(4080, 600, 1440, 615).caption("&Edit Reqs").hidden();
    cmdRemove.at(4080, 1320, 1440, 375).caption(">> &Remove");
    cmdClose.at(4080, 3975, 1440, 375).caption("&Close");
    Label1.at(120, 4500, 5400, 255)
        .caption("Select List to Manage")
        .font("MS Sans Serif", 8.25, true)
        .centred();
    cmbList.at(120, 4800, 5400, 315).sorted();

    cmbList.Click = [this] { cmbList_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdRemove.Click = [this] { cmdRemove_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdEditReqs.Click = [this] { cmdEditReqs_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// List management takes the opener's mode for the number of the list it shows first, and keeps the number of
// the list chosen since in the same place; the two names the openers hand over are those lists' numbers.
static_assert(static_cast<int>(AccountListMode::ListsFirstList) == kFirstList);
static_assert(static_cast<int>(AccountListMode::ListsFinanceCategories) == kFinanceCategoriesList);

int frmLists::ListNumber() {
    return static_cast<int>(shared().AccountListMode);
}

const ManagedList& frmLists::Shown() const {
    const int number = std::clamp(ListNumber(), kFirstList, kListCount);
    return lists_[static_cast<std::size_t>(number - 1)];
}

// --- opening ---

void frmLists::Form_Load() {
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    lists_ = ManagedLists(shared().SpareField);
    for (const ManagedList& list : lists_) {
        cmbList.AddItem(list.title);
    }
    steps.step([this] { cmbList_Click(); });
    ReportErrorEncountered(steps);
}

// --- choosing a list ---

// The list whose title the chooser shows, the first in number order; none at opening, when nothing was chosen
// yet (an empty spare-field title does not take the opener's place).
std::optional<int> frmLists::ChosenList() const {
    const std::string text = cmbList.Text();
    if (text.empty() && cmbList.ListIndex() < 0) {
        return std::nullopt;
    }
    const auto found = std::find_if(lists_.begin(), lists_.end(),
                                    [&text](const ManagedList& list) { return list.title == text; });
    if (found == lists_.end()) {
        return std::nullopt;
    }
    return found->number;
}

// List 15 only opens its window: the list shown, and the number Add relies on, stay as they were.
void frmLists::cmbList_Click() {
    runtime::CarryOn steps;
    const std::optional<int> chosen = ChosenList();
    if (chosen == kPermissionSlipList) {
        steps.step([] { showWhenRegistered("frmPermInfoSection", forms::vbModal); });
        ReportErrorEncountered(steps);
        return;
    }
    cmdEditReqs.SetVisible(false);
    if (ShowsAddressDefaults()) {
        steps.step([this] { LeaveRecordView(); });
    }
    if (chosen) {
        shared().AccountListMode = static_cast<AccountListMode>(*chosen);
    }
    steps.step([this] {
        if (Shown().number == kAddressDefaultsList) {
            ShowAddressDefaults();
        } else {
            ShowList(Shown());
        }
    });
    ReportErrorEncountered(steps);
}

void frmLists::ShowList(const ManagedList& list) {
    dcList.SetRecordSource(list.source);
    dcList.Refresh();
    lstList.ReFill();
    cmdEditReqs.SetVisible(list.editReqs);
    if (list.number == kFirstList || list.number == kFinanceCategoriesList) {
        cmbList.SetText(list.title);
    }
}

// The one row of defaults, made empty at once when there is none.
void frmLists::ShowAddressDefaults() {
    lstList.SetRowSource(nullptr);  // the defaults have no names to list
    dcList.SetRecordSource(Shown().source);
    dcList.Refresh();
    for (forms::TextBox* box : {&City, &State, &ZipCode, &AreaCode}) {
        box->SetDataSource(dcList);
        box->SetDataField(box->Name());
    }
    forms::DataRecordset& defaults = dcList.Recordset();
    if (defaults.isBOF() && defaults.isEOF()) {
        defaults.AddNew();
        defaults.Update();
    }
    defaults.MoveFirst();
    SetRecordViewShown(true);
}

// Defaults typed and not saved are dropped: only Save stores them.
void frmLists::LeaveRecordView() {
    dcList.UpdateControls();
    for (forms::TextBox* box : {&City, &State, &ZipCode, &AreaCode}) {
        box->SetDataField("");
        box->SetDataSource(nullptr);
    }
    lstList.SetRowSource(&dcList);
    SetRecordViewShown(false);
}

void frmLists::SetRecordViewShown(bool shown) {
    for (forms::Control* listView :
         std::initializer_list<forms::Control*>{&lstList, &Text1, &cmdAdd, &cmdRemove}) {
        listView->SetVisible(!shown);
    }
    for (forms::Control* recordView : std::initializer_list<forms::Control*>{
             &cmdSave, &lblCity, &City, &lblState, &State, &lblZipCode, &ZipCode, &lblAreaCode, &AreaCode}) {
        recordView->SetVisible(shown);
    }
}

// --- Add and Remove ---

void frmLists::cmdAdd_Click() {
    runtime::CarryOn steps;
    const std::string name = Text1.Text();
    if (name.empty()) {
        Ask("You must enter a value.", forms::vbOKCancel, "Error Box");
    } else {
        steps.step([this, &name] { AddEntry(name); });
    }
    steps.step([this] { Text1.SetText(""); });
    ReportErrorEncountered(steps);
}

void frmLists::AddEntry(const std::string& name) {
    forms::DataRecordset& entries = dcList.Recordset();
    entries.FindFirst(NameCriterion(name));
    if (!entries.NoMatch()) {
        Ask("Entry Already Exists", forms::vbOKCancel, "Entry Exists");
        return;
    }
    std::optional<int> id;
    if (const std::optional<AwardKind> catalogue = Shown().catalogue) {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        id = NextCatalogueId(database, *catalogue);
        database.Close();
    }
    entries.AddNew();
    if (id) {
        entries.Fields("ID").setValue(*id);
    }
    entries.Fields("Name").setValue(name);
    entries.Update();
    ReadListAgain();
}

void frmLists::ReadListAgain() {
    dcList.Refresh();
    lstList.ReFill();
}

void frmLists::cmdRemove_Click() {
    if (lstList.Text().empty()) {
        return;
    }
    if (Ask("Are You Sure?", forms::vbYesNo, "Delete Record") != forms::vbYes) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([this] { RemoveSelectedEntry(); });
    ReportErrorEncountered(steps);
}

// The list shows the rows in their order, so the selected entry is the n-th row of its name: that row goes,
// never an earlier one of the same name.
void frmLists::RemoveSelectedEntry() {
    const std::string name = lstList.Text();
    int earlierOfTheName = 0;
    for (int i = 0; i < lstList.ListIndex(); ++i) {
        earlierOfTheName += runtime::equalsNoCase(lstList.List(i), name) ? 1 : 0;
    }
    forms::DataRecordset& entries = dcList.Recordset();
    entries.FindFirst(NameCriterion(name));
    for (int i = 0; i < earlierOfTheName && !entries.NoMatch(); ++i) {
        entries.FindNext(NameCriterion(name));
    }
    if (entries.NoMatch()) {
        return;
    }
    entries.Delete();
    ReadListAgain();
}

// --- the address defaults ---

void frmLists::cmdSave_Click() {
    runtime::CarryOn steps;
    steps.step([this] { dcList.UpdateRecord(); });
    ReportErrorEncountered(steps);
}

// --- requirement texts ---

void frmLists::cmdEditReqs_Click() {
    const std::optional<AwardKind> catalogue = Shown().catalogue;
    if (!catalogue || !Shown().editReqs) {
        return;
    }
    SharedState& state = shared();
    state.ReqBadgeType = BadgeType(*catalogue);
    state.ReqCatalogueMode = ReqCatalogueMode::CatalogueTexts;
    state.ReqAwardName = lstList.Text();
    if (!state.ReqAwardName.empty()) {
        runtime::CarryOn quietly;
        quietly.step([] { forms::Forms::Show("frmReqs", forms::vbModal); });
    }
    state.ReqCatalogueMode = ReqCatalogueMode::None;
}

// --- closing ---

void frmLists::cmdClose_Click() {
    runtime::CarryOn quietly;
    quietly.step([] { RefreshLedgerCategories(); });
    Unload();
}

// Closing reports nothing: a size that cannot be stored is passed over. Defaults typed and not saved are
// dropped, as when another list is chosen.
void frmLists::Form_Unload(int& /*Cancel*/) {
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
    if (ShowsAddressDefaults()) {
        quietly.step([this] { dcList.UpdateControls(); });
    }
}

}  // namespace quill
