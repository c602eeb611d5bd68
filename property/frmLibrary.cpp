/*
 * Registers the library window: the shared lending design over the Library table, with no line
 * between the name and the condition, so the window adds no controls of its own.
 */
#include "property/frmLibrary.h"

#include "platform/forms/forms_registry.h"

namespace quill {

QUILL_REGISTER_FORM(frmLibrary);

namespace {

constexpr LendingRegister kLibrary{.window = "frmLibrary",
                                   .title = "Library",
                                   .table = "Library",
                                   .rowsName = "dcLibrary",
                                   .nameBox = "BookName",
                                   .nameLabel = "Title:",
                                   .reportMode = ReportMode::Library,
                                   .historyFile = "librahis.txt",
                                   .linesBelowName = 0};

}  // namespace

// All layout and behaviour come from LendingWindow through kLibrary.
frmLibrary::frmLibrary() : LendingWindow(kLibrary) {}

}  // namespace quill
