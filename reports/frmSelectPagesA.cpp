/*
 * Configures the adult information book on the shared page-choice window: nine sections in a
 * single column, its own choices file and template, and no extra parameters or work table. The
 * last parameter index is 30 because nine sections use indices 0 to 8 and 22 to 30.
 */
#include "reports/frmSelectPagesA.h"

#include "platform/forms/forms_registry.h"

namespace quill {

QUILL_REGISTER_FORM(frmSelectPagesA);

frmSelectPagesA::frmSelectPagesA()
    : PageChoiceWindow(
          "frmSelectPagesA",
          {.caption = "Adult Information Report",
           .sections = {"Personal/Vehicle Information", "Medical/Miscellaneous Information",
                        "Positions Held Information", "Troop History Information", "Award Information",
                        "Training Information", "Group/Project Information", "Event Information", "Notepad"},
           .sectionsPerColumn = 9,
           .insideWidth = 4560,
           .insideHeight = 5250,
           .choicesFile = "pagesa.ini",
           .templateFile = "adultper.rpt",
           .waitLabel = "Label4",
           .lastParameterIndex = 30}) {}

}  // namespace quill
