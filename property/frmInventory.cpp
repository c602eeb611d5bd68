/*
 * Builds the inventory window on the shared lending design, leaving one line below the item name
 * for the value. Value is the bound box for editing, and dispValue is a locked box over the same
 * spot that shows the value in currency form. ValueShown shows one of the two according to the
 * mode, and Value_Change keeps dispValue in step.
 */
#include "property/frmInventory.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/format.h"

namespace quill {

QUILL_REGISTER_FORM(frmInventory);

namespace {

constexpr LendingRegister kInventory{.window = "frmInventory",
                                     .title = "Inventory",
                                     .table = "Inventory",
                                     .rowsName = "dcInventory",
                                     .nameBox = "TroopName",
                                     .nameLabel = "Item:",
                                     .reportMode = ReportMode::Inventory,
                                     .historyFile = "inventhi.txt",
                                     .linesBelowName = 1};

}  // namespace

frmInventory::frmInventory() : LendingWindow(kInventory) {
    // LineTop(1) is the line that linesBelowName = 1 leaves free; tab 1 slots between the name (0)
    // and the condition (2).
    const int top = LineTop(1);
    Label3.at(120, top + 30, 1215, 255).caption("Value:");
    Value.at(1380, top, 1500, 285).maxLength(10).bind(dcInventory, "Value").hidden().tab(1);
    dispValue.at(1380, top, 1500, 285).locked().noTabStop();
    Value.Change = [this] { Value_Change(); };
}

void frmInventory::Value_Change() {
    // Each change of Value's text reformats the currency text that dispValue shows.
    dispValue.SetText(runtime::Format(runtime::Variant(Value.Text()), "Currency"));
}

void frmInventory::ValueShown(bool editing) {
    Value.SetVisible(editing);
    dispValue.SetVisible(!editing);
}

}  // namespace quill
