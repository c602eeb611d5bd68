// Every window class of the program, and the demo windows that hold every control kind, rendered as Qt
// windows: each control a widget at its place with its caption; a PNG of each window lands in
// <build>/tests/qt/screens for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/program.h"
#include "platform/forms/text_box.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/tab_rows.h"
#include "platform/runtime/error.h"
#include "tests/qt/qt_test_support.h"

namespace qttest {
namespace {

std::string expectedCaption(const forms::Control& control) {
    switch (control.Kind()) {
        case forms::ControlKind::Label:
            return static_cast<const forms::Label&>(control).Caption();
        case forms::ControlKind::CommandButton:
            return static_cast<const forms::CommandButton&>(control).Caption();
        case forms::ControlKind::CheckBox:
            return static_cast<const forms::CheckBox&>(control).Caption();
        case forms::ControlKind::OptionButton:
            return static_cast<const forms::OptionButton&>(control).Caption();
        case forms::ControlKind::Frame:
            return static_cast<const forms::Frame&>(control).Caption();
        default:
            return {};
    }
}

// The caption as a person reads it: line breaks as typed, without the access key's "&".
std::string readable(const std::string& caption) {
    return qtui::fromQt(qtui::withoutAccessKey(qtui::withLineFeeds(caption)));
}

// The bottom of a tab control's strip of captions: the tab bar, or the rows of tabs that stand in for it.
int stripBottom(const QWidget& tabControl) {
    for (const QWidget* child : tabControl.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(&tabControl) && (qobject_cast<const QTabBar*>(child) != nullptr ||
                                                dynamic_cast<const qtui::TabRows*>(child) != nullptr)) {
            return child->geometry().bottom();
        }
    }
    return 0;
}

// A control shown within its window (or its frame or tab page), so a person can see and reach all of it. A
// pixel over is let pass: twips rounded to pixels.
bool liesInside(const QWidget& widget) {
    const QRect room = widget.parentWidget()->rect().adjusted(-1, -1, 1, 1);
    return room.contains(widget.geometry());
}

void checkControls(qtui::QtBackend& qt, forms::Form& form) {
    for (forms::Control* control : form.Controls()) {
        SCOPED_TRACE(control->describe());
        QWidget* widget = qt.widgetOf(*control);
        if (!control->VisibleAtRunTime()) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(),
                  qtui::pxRect({control->Left(), control->Top(), control->Width(), control->Height()}));
        EXPECT_EQ(widget->isVisibleTo(qt.windowOf(form)), control->IsSeen());
        if (control->IsSeen()) {
            EXPECT_TRUE(liesInside(*widget))
                << "at " << widget->geometry().x() << "," << widget->geometry().y() << " " << widget->width()
                << "x" << widget->height() << " in " << widget->parentWidget()->width() << "x"
                << widget->parentWidget()->height();
        }
        if (const std::string caption = expectedCaption(*control); !caption.empty()) {
            EXPECT_EQ(shownCaption(*widget), readable(caption));
        }
        if (control->ContainerPage() >= 0 && control->IsSeen()) {
            EXPECT_GT(widget->geometry().top(), stripBottom(*widget->parentWidget()))
                << "under the tab captions";
        }
        if (control->Kind() == forms::ControlKind::TabControl) {
            if (const auto* bar = widget->findChild<QTabBar*>(); bar != nullptr && bar->isVisibleTo(widget)) {
                EXPECT_LE(bar->sizeHint().width(), bar->width()) << "captions behind scroll arrows";
            }
        }
        if (control->Kind() == forms::ControlKind::DBGrid && control->IsSeen()) {
            const auto* table = widget->findChild<QTableWidget*>();
            ASSERT_NE(table, nullptr);
            EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width())
                << "columns past the edge";
        }
        if (control->Kind() == forms::ControlKind::TextBox) {
            const auto& box = static_cast<const forms::TextBox&>(*control);
            if (!box.MultiLine()) {
                EXPECT_EQ(shownCaption(*widget), box.Text());
            }
        }
    }
}

// While it lives, a message box or modal window that a window's load brings up is answered or closed, so
// rendering goes on.
class DialogDismisser {
  public:
    DialogDismisser() {
        QObject::connect(&poll_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->defaultButton()->click();
            } else if (modal != nullptr) {
                modal->close();
            }
        });
        poll_.start(20);
    }

  private:
    QTimer poll_;
};

void renderWindow(const std::string& className) {
    SCOPED_TRACE(className);
    QtSandbox sandbox;
    QImage(32, 32, QImage::Format_RGB888)
        .save(qtui::toQt(sandbox.sandbox().file("demo.bmp").string()), "BMP");
    ASSERT_TRUE(forms::Forms::IsRegistered(className)) << "its library is not linked into the test";
    forms::Form* form = nullptr;
    try {
        forms::runUserAction([&] {
            // As in the program, the title window has measured the screen before any other window loads.
            if (forms::Forms::IsRegistered("frmTitleScreen")) {
                forms::Forms::Get("frmTitleScreen");
            }
            form = &forms::Forms::Get(className);
            form->Show();
        });
    } catch (const runtime::RuntimeError& error) {
        FAIL() << "showing it raised " << error.number() << " " << error.description();
    }
    if (form == nullptr || !form->IsLoaded()) {
        return;  // it closed itself (a window that needs an owner's state to show)
    }
    QApplication::processEvents();
    qtui::FormWindow* window = sandbox.qt().windowOf(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(qtui::fromQt(window->windowTitle()), form->Caption());
    checkControls(sandbox.qt(), *form);
    EXPECT_TRUE(savePicture(*window, className));
}

TEST(QtWindows, EveryWindowClassBecomesAQtWindowWithEachControlAtItsPlace) {
    application();
    const DialogDismisser dismisser;
    // Every registered window: the demo windows and the program's, which are all linked in (every window
    // class the sources name is registered here: windows_by_name_test sees to that).
    for (const std::string& className : forms::Forms::RegisteredNames()) {
        renderWindow(className);
    }
}

}  // namespace
}  // namespace qttest
