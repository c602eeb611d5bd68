/*
 * Implements the query builder. The constructor lays out and wires the controls, and Form_Load, or
 * activation with a changed kind, runs openForRequest, which copies QueryMode and QueryForReport
 * into Kind and ForReport and clears the condition list and combo boxes. Picking an item asks the
 * condition rules for its quantifiers and values; Add turns the three choices into SQL through
 * buildCondition and keeps it in QueryConditions. Run assembles the statement into the shared
 * state, then either hands it back to the opener or opens frmQueryResults, and handingOver_
 * decides which QueryOutcome the opener sees.
 */
#include "query/frmQuery.h"

#include <string>
#include <vector>

#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "query/condition_rules.h"
#include "query/query_condition.h"
#include "query/query_kinds.h"
#include "query/query_statement.h"
#include "query/value_lists.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmQuery);

namespace {

std::string titleOf(QueryMode kind) {
    switch (kind) {
        case query::ScoutQuery:
            return "Query - Scout";
        case query::AdultQuery:
            return "Query - Adult";
        case query::TroopInformationQuery:
            return "Query - Troop";
        case query::FinanceQuery:
            return "Query - Finance";
        case query::GiveScoutQuery:
            return "Query - Fundraiser - Give (to Scout)";
        case query::GiveStockQuery:
            return "Query - Fundraiser - Give (to Stock)";
        case query::ReceiveScoutQuery:
            return "Query - Fundraiser - Receive (from Scout)";
        case query::FundraiserConditionQuery:
            return "Query - Fundraiser";
        default:
            return "Query";
    }
}

bool queriesPeople(QueryMode kind) {
    return kind == query::ScoutQuery || kind == query::AdultQuery;
}

bool queriesAccountRecords(QueryMode kind) {
    // Relies on QueryMode's order: every kind whose value lies from FinanceQuery to
    // FundraiserConditionQuery counts as an account kind.
    return kind >= query::FinanceQuery && kind <= query::FundraiserConditionQuery;
}

// The report window's "All Troops" box, when the report window is open and has one.
bool reportWindowListsAllTroops() {
    // The report window counts only if it is already loaded; the box is matched by name and
    // checked to be a check box before the cast, so a same-named control of another kind gives
    // false.
    forms::Form* reports = forms::Forms::Find("frmReports");
    if (reports == nullptr) {
        return false;
    }
    for (const forms::Control* control : reports->Controls()) {
        if (control->Name() == "chkAll" && control->Kind() == forms::ControlKind::CheckBox) {
            return static_cast<const forms::CheckBox*>(control)->Value() == forms::vbChecked;
        }
    }
    return false;
}

void fill(forms::ComboBox& box, const std::vector<std::string>& entries) {
    // Appends without clearing; callers clear the box first when it must hold only these entries.
    for (const std::string& entry : entries) {
        box.AddItem(entry);
    }
}

}  // namespace

frmQuery::frmQuery() : Form("frmQuery") {
    SetCaption("Query");
    // The bottom row of buttons ends at 4575: the design height is the inside of the window.
    designClientSize(7830, 4635);
    Label1.at(240, 240, 2535, 255).caption("Query On").centred();
    Label2.at(3000, 240, 2055, 255).caption("Quantifier").centred();
    Label3.at(5280, 240, 2535, 255).caption("Value").centred();
    cmbQueryOn.sorted().at(240, 600, 2535, 315).tab(0);
    cmbQuantifier.items({"=", "<>"}).at(3000, 600, 2055, 315).tab(1);
    cmbValue.sorted().at(5280, 600, 2535, 315).tab(2);
    // The date box lies exactly over cmbValue and starts hidden; the handlers show one and hide
    // the other, depending on whether the picked item takes a date.
    dteValue.at(5280, 600, 2535, 375).hidden().tab(3);
    cmdAdd.at(240, 1080, 7575, 615).caption("\\/ &Add \\/").tab(4);
    lstQuery.sorted().at(240, 1800, 7575, 1620).tab(5);
    cmdRunQuery.at(240, 3480, 7575, 615).caption("&Run Query").tab(6);
    cmdClear.at(240, 4200, 1095, 375).caption("C&lear").tab(7);
    chkAll.at(3240, 4200, 1335, 375).caption("All &Troops").tab(8);
    cmdClose.at(6480, 4200, 1335, 375).caption("&Close").tab(9);

    cmbQueryOn.Click = [this] { cmbqueryon_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdClear.Click = [this] { cmdClear_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdRunQuery.Click = [this] { cmdRunQuery_Click(); };
}

void frmQuery::Form_Load() {
    runtime::CarryOn steps;
    // Sizing runs as a CarryOn step, so its failure is held and reported only after the window has
    // been set up for the request.
    steps.step([this] { sizeWindowOnLoad(*this); });
    openForRequest();
    ReportErrorEncountered(steps);
}

// A modeless opener asking for another kind while the builder is open shows it again: it then serves that
// kind from the start rather than mixing the conditions of two kinds.
void frmQuery::Form_Activate() {
    const SharedState& state = shared();
    if (!IsModal() && !state.QueryForReport && state.QueryMode != Kind) {
        openForRequest();
    }
}

void frmQuery::Form_Unload(int& /*Cancel*/) {
    // While handing over, the opener's QueryOutcome of 0 is left alone; any other close, including
    // Close and a Run with no conditions for an opener, marks it 1.
    if (!handingOver_) {
        shared().QueryOutcome = 1;
    }
    runtime::CarryOn steps;
    steps.step([this] { storeWindowSizeOnUnload(*this); });
}

void frmQuery::cmbqueryon_Click() {
    runtime::CarryOn steps;
    cmbValue.Clear();
    cmbQuantifier.Clear();
    cmbValue.SetVisible(true);
    dteValue.SetVisible(false);
    // A rule comes back only for an item of this kind; for unknown or typed text, the quantifiers
    // fall back to = and <> and the value list stays empty.
    const auto rule = query::findConditionRule(Kind, cmbQueryOn.Text(), shared().SpareField);
    fill(cmbQuantifier, rule ? query::quantifiersOf(*rule) : std::vector<std::string>{"=", "<>"});
    if (rule && query::takesDate(*rule)) {
        cmbValue.SetVisible(false);
        dteValue.SetVisible(true);
    } else if (rule) {
        // The value list depends on All Troops and the active account, and its reading runs as a
        // step, so a failure is reported rather than escaping the handler.
        steps.step([&] {
            fill(cmbValue, query::readValueList(Kind, *rule, chkAll.Value() == forms::vbChecked,
                                                shared().ActiveAccount));
        });
    }
    ReportErrorEncountered(steps);
}

void frmQuery::cmdAdd_Click() {
    if (cmbQueryOn.Text().empty() || cmbQuantifier.Text().empty()) {
        return;
    }
    const query::ConditionChoice choice{cmbQueryOn.Text(), cmbQuantifier.Text(), cmbValue.Text(),
                                        dteValue.Text()};
    // A choice buildCondition cannot express, such as a date that does not parse, adds nothing and
    // shows no message, yet the inputs below are still cleared.
    if (const auto condition = query::buildCondition(Kind, choice, shared().SpareField)) {
        QueryConditions.add(condition->sql);
        lstQuery.AddItem(condition->line);
        if (QueryConditions.isFull()) {
            cmdAdd.SetEnabled(false);
        }
    }
    lstQuery.Refresh();
    cmbQueryOn.SetText("");
    cmbQuantifier.SetText("");
    cmbValue.SetText("");
}

void frmQuery::cmdClear_Click() {
    QueryConditions.clear();
    lstQuery.Clear();
    cmdAdd.SetEnabled(true);
}

void frmQuery::cmdClose_Click() {
    Unload();
}

void frmQuery::cmdRunQuery_Click() {
    SharedState& state = shared();
    std::vector<std::string> lines;
    // The lines come from the list as shown, sorted, while the SQL conditions keep their added
    // order, so assembleQuery gets the two in different orders.
    for (int i = 0; i < lstQuery.ListCount(); ++i) {
        lines.push_back(lstQuery.List(i));
    }
    const query::QueryFilters filters{state.InactivePrint, chkAll.Value() == forms::vbChecked,
                                      state.CurrentTroop, state.ActiveAccount};
    const query::QueryStatement statement =
        query::assembleQuery(Kind, QueryConditions.conditions(), lines, filters);
    state.QuerySQL = statement.sql;
    state.QueryDescription = statement.description;
    // For itself, only the kinds from ScoutQuery to TroopInformationQuery in QueryMode's order
    // open the results window; other kinds just leave the statement in QuerySQL.
    if (ForReport) {
        handOver();
    } else if (Kind >= query::ScoutQuery && Kind <= query::TroopInformationQuery) {
        runForItself();
    }
}

void frmQuery::openForRequest() {
    SharedState& state = shared();
    // The request is copied, so later changes to the shared values affect this builder only when
    // Form_Activate sees a different kind; emptying QuerySQL means a close without a run leaves no
    // statement behind.
    Kind = state.QueryMode;
    ForReport = state.QueryForReport;
    state.QuerySQL.clear();
    SetCaption(titleOf(Kind));
    showItemsOfKind();
    setUpAllBox();
    QueryConditions.clear();
    lstQuery.Clear();
    cmdAdd.SetEnabled(true);
    cmbQuantifier.Clear();
    fill(cmbQuantifier, {"=", "<>"});
    cmbValue.Clear();
    cmbValue.SetVisible(true);
    dteValue.SetVisible(false);
}

void frmQuery::showItemsOfKind() {
    cmbQueryOn.Clear();
    fill(cmbQueryOn, query::itemsOf(Kind, shared().SpareField));
}

void frmQuery::setUpAllBox() {
    chkAll.SetVisible(Kind != query::TroopInformationQuery);
    chkAll.SetCaption(queriesAccountRecords(Kind) ? "All Accounts" : "All &Troops");
    // Example: a bare fundraiser condition always starts ticked; a scout or adult query for a
    // report copies the report window's All Troops box; every other case starts unticked.
    const bool ticked = Kind == query::FundraiserConditionQuery ||
                        (queriesPeople(Kind) && ForReport && reportWindowListsAllTroops());
    chkAll.SetValue(ticked ? forms::vbChecked : forms::vbUnchecked);
}

void frmQuery::runForItself() {
    if (QueryConditions.count() == 0) {
        forms::MsgBox("No criteria was entered. Query Cancelled.", forms::vbOKOnly, "Query Message");
        return;
    }
    // QueryMode is set back to this builder's kind because frmQueryResults reads it to choose the
    // ORDER BY.
    shared().QueryMode = Kind;
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmQueryResults", forms::vbModal); });
    ReportErrorEncountered(steps);
}

// The opener runs the statement once the builder has closed with QueryOutcome still 0; without a condition
// there is nothing to run, and the builder closes as Close does.
void frmQuery::handOver() {
    if (QueryConditions.count() == 0) {
        forms::MsgBox("No criteria was entered. Query Cancelled.", forms::vbOKOnly, "Query Message");
    } else {
        // The flag keeps Form_Unload from overwriting QueryOutcome, so the opener sees the 0 it
        // set.
        handingOver_ = true;
    }
    Unload();
}

}  // namespace quill
