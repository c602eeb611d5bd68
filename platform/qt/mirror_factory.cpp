/*
 * Chooses and builds the Qt mirror for a control model from its Kind, casting the control to the
 * matching model class. Text boxes are split by MultiLine into a multi-line or a single-line
 * mirror. Data-bound combos and lists share the combo and list mirrors, and the timer is built
 * without a parent widget. Three kinds get no mirror and yield nullptr, as does any value the
 * switch does not name.
 */
#include "platform/qt/mirror_factory.h"

#include "platform/qt/button_mirrors.h"
#include "platform/qt/combo_box_mirror.h"
#include "platform/qt/data_control_mirror.h"
#include "platform/qt/date_combo_mirror.h"
#include "platform/qt/frame_mirror.h"
#include "platform/qt/grid_mirror.h"
#include "platform/qt/label_mirror.h"
#include "platform/qt/list_box_mirror.h"
#include "platform/qt/month_view_mirror.h"
#include "platform/qt/picture_mirrors.h"
#include "platform/qt/tab_control_mirror.h"
#include "platform/qt/text_box_mirror.h"
#include "platform/qt/timer_mirror.h"
#include "platform/qt/year_view_mirror.h"

namespace qtui {

std::unique_ptr<ControlMirror> makeMirror(forms::Control& control, QWidget* parent) {
    using forms::ControlKind;
    // Each static_cast relies on Kind() matching the control's real class.
    switch (control.Kind()) {
        case ControlKind::Label:
            return std::make_unique<LabelMirror>(static_cast<forms::Label&>(control), parent);
        case ControlKind::TextBox: {
            auto& box = static_cast<forms::TextBox&>(control);
            if (box.MultiLine()) {
                return std::make_unique<MultiLineTextBoxMirror>(box, parent);
            }
            return std::make_unique<LineTextBoxMirror>(box, parent);
        }
        case ControlKind::CommandButton:
            return std::make_unique<CommandButtonMirror>(static_cast<forms::CommandButton&>(control), parent);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxMirror>(static_cast<forms::CheckBox&>(control), parent);
        case ControlKind::OptionButton:
            return std::make_unique<OptionButtonMirror>(static_cast<forms::OptionButton&>(control), parent);
        case ControlKind::Frame:
            return std::make_unique<FrameMirror>(static_cast<forms::Frame&>(control), parent);
        case ControlKind::ComboBox:
        case ControlKind::DBCombo:
            // DBCombo and DBList are cast to ComboBox and ListBox, so their models must derive
            // from those classes.
            return std::make_unique<ComboBoxMirror>(static_cast<forms::ComboBox&>(control), parent);
        case ControlKind::ListBox:
        case ControlKind::DBList:
            return std::make_unique<ListBoxMirror>(static_cast<forms::ListBox&>(control), parent);
        case ControlKind::PictureBox:
            return std::make_unique<PictureBoxMirror>(static_cast<forms::PictureBox&>(control), parent);
        case ControlKind::Image:
            return std::make_unique<ImageMirror>(static_cast<forms::Image&>(control), parent);
        case ControlKind::Timer:
            // The timer mirror is built from the model alone, without the parent.
            return std::make_unique<TimerMirror>(static_cast<forms::TimerControl&>(control));
        case ControlKind::TabControl:
            return std::make_unique<TabControlMirror>(static_cast<forms::TabControl&>(control), parent);
        case ControlKind::DataControl:
            return std::make_unique<DataControlMirror>(static_cast<forms::DataControl&>(control), parent);
        case ControlKind::DBGrid:
            return std::make_unique<GridMirror>(static_cast<forms::DBGrid&>(control), parent);
        case ControlKind::DateCombo:
            return std::make_unique<DateComboMirror>(static_cast<forms::DateCombo&>(control), parent);
        case ControlKind::MonthView:
            return std::make_unique<MonthViewMirror>(static_cast<forms::MonthView&>(control), parent);
        case ControlKind::YearView:
            return std::make_unique<YearViewMirror>(static_cast<forms::YearView&>(control), parent);
        // These kinds get no mirror here; callers receive nullptr and must handle it. Listing
        // every kind without a default lets the compiler warn when a new kind is left out.
        case ControlKind::CommonDialog:
        case ControlKind::Resizer:
        case ControlKind::MultimediaControl:
            break;
    }
    return nullptr;
}

}  // namespace qtui
