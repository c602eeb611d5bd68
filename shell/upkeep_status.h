#pragma once
// The main window's status display, on which Compact Database and Erase Unawarded Badge Marks show their
// progress: the large text Label1, the smaller Label2 and the background picture Image1 they cover.
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace quill {

struct UpkeepStatus {
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Image& Image1;
};

}  // namespace quill
