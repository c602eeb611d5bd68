#pragma once
// The library window: the troop's lending library, one book at a time, with its lending fields; returned
// loans go into librahis.txt. The lending design it shares with the inventory window is LendingWindow.
#include "property/lending_window.h"

namespace quill {

class frmLibrary : public LendingWindow {
  public:
    frmLibrary();

    // --- controls of this register (the shared ones under their own names) ---
    forms::TextBox& BookName = ItemName;
    forms::DataControl& dcLibrary = Rows;
};

}  // namespace quill
