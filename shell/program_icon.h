#pragma once
// The program's small emblem, drawn in code so that the About window needs no file beside the program: a
// quill on a teal disc, on the About window's grey.
#include "platform/forms/picture.h"

namespace quill {

forms::Picture ProgramIcon();

}  // namespace quill
