#pragma once
// The adult information book's choices: 9 sections in one column, defaults in pagesa.ini, printed through
// adultper.rpt.
#include "reports/page_choice_window.h"

namespace quill {

class frmSelectPagesA : public PageChoiceWindow {
  public:
    frmSelectPagesA();
};

}  // namespace quill
