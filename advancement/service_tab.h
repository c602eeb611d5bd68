#pragma once
// One tab of the service and activities window: a scout's rows of one dated history table, shown in a grid
// on a hidden data control in date order, the Add and Remove buttons under the grid and the entry boxes below
// them. The window holds nine of these, each told by a ServiceTabSpec (service_tabs.h).
//
// Add checks the date box and the tab's own entry, works out every value for its column and only then starts
// the row: a value that fails adds nothing, keeps every box as typed and is reported. After a stored row the
// rows are read again in date order and the boxes are reset (the date box to today). Remove asks "Are You
// Sure?" and deletes the grid's current row.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/label.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace quill {

struct ServiceTabSpec;

class ServiceTab {
  public:
    ServiceTab(forms::Form* window, forms::TabControl& tabs, int page, const ServiceTabSpec& spec);

    // --- controls (named by the tab's description) ---
    forms::DataControl rows;
    forms::DBGrid grid;
    forms::CommandButton add;
    forms::CommandButton remove;
    forms::Label dateLabel;
    forms::DateCombo date;
    // The entry box that writes the field.
    forms::TextBox& box(std::string_view field);

    // --- steps of the window's handlers ---
    // The data control reads the scout's rows, ordered by date.
    void SelectScoutRows(const std::string& scoutIdText);
    // The grid takes changes in place; Add and Remove are enabled.
    void OpenEditing();
    void Add(const std::string& scoutIdText);
    void Remove();

  private:
    void LayOut(forms::TabControl& tabs, int page);
    bool EntriesAccepted();
    void ResetEntries();

    const ServiceTabSpec& spec_;
    std::vector<std::unique_ptr<forms::Label>> labels_;  // one per entry, in the description's order
    std::vector<std::unique_ptr<forms::TextBox>> boxes_;
};

}  // namespace quill
