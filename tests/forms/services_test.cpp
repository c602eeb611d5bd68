/*
 * Tests the program's UI services against the sandbox's scripted UI: message boxes, the common
 * file and help dialogs, sounds, the mouse pointer, DoEvents, form printing, picture loading and
 * report previews. Each test first queues answers or failures on sandbox.ui(), then calls the
 * service, then reads back what the sandbox recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/picture.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/forms/sound.h"
#include "platform/report/report.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "tests/support/error_number.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;

using testsupport::errorOf;

// A form holding a single common dialog, used by the dialog tests.
class frmFiles : public forms::Form {
  public:
    forms::CommonDialog CMDialog1{this, "CMDialog1"};
    frmFiles() : Form("frmFiles") {}
};

class Services : public ::testing::Test {
  protected:
    // Each test gets a fresh sandbox, whose ui() both scripts the answers and records the requests
    // made.
    testsupport::Sandbox sandbox;
};

TEST_F(Services, MessageBoxStylesAreSplitIntoButtonsIconAndDefaultButton) {
    struct Case {
        int style;
        int buttons;
        int icon;
        int defaultButton;
    };
    // Styles are sums of parts: 4 + 32 + 256 splits into buttons 4, icon 32 and default button 2,
    // while a style with no default-button part gives 1.
    for (const Case& c :
         {Case{0, 0, 0, 1}, Case{1, 1, 0, 1}, Case{4 + 32 + 256, 4, 32, 2}, Case{3 + 48, 3, 48, 1}}) {
        const forms::MessageBoxRequest box = forms::messageBoxRequest("x", c.style, "");
        EXPECT_EQ(box.buttons, c.buttons) << c.style;
        EXPECT_EQ(box.icon, c.icon) << c.style;
        EXPECT_EQ(box.defaultButton, c.defaultButton) << c.style;
        // An empty title argument gives the program's own title.
        EXPECT_EQ(box.title, "Quillery");
    }
}

TEST_F(Services, BoxesAreAnsweredFromTheScriptElseByTheirFirstButton) {
    sandbox.ui().expectBox("Are You Sure?", "Delete", forms::vbNo);
    // Only this box is scripted; the two after it get their first button, which is Yes for vbYesNo
    // and OK for vbOKCancel.
    EXPECT_EQ(forms::MsgBox("Are You Sure?", forms::vbYesNo, "Delete"), forms::vbNo);
    EXPECT_EQ(forms::MsgBox("Overwrite existing file?",
                            forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2),
              forms::vbYes);
    EXPECT_EQ(forms::MsgBox("Error Encountered - 5", forms::vbOKCancel, "Error"), forms::vbOK);
    ASSERT_EQ(sandbox.ui().boxes().size(), 3u);
    // The second box, asked without a title, is recorded with the program's title.
    EXPECT_EQ(sandbox.ui().boxes()[1].title, "Quillery");
}

TEST_F(Services, FileDialogsKeepTheirNameAndReportCancelOnlyWhenAsked) {
    auto& w = Forms::Get<frmFiles>();
    w.CMDialog1.SetFilter("All Files (*.*)|*.*|Backup Files (*.mdb)|*.mdb|");
    w.CMDialog1.SetFilterIndex(2);
    w.CMDialog1.SetDialogTitle("Select File");
    // Three answers are queued and taken in order: the name goes to ShowOpen, the first cancel to
    // ShowSave, and the second cancel to the SetAction below.
    sandbox.ui().answerFileDialog("/backups/troop.mdb");
    sandbox.ui().cancelFileDialog();
    sandbox.ui().cancelFileDialog();
    w.CMDialog1.ShowOpen();
    w.CMDialog1.ShowSave();
    // A cancelled save leaves the name chosen before it in place.
    EXPECT_EQ(w.CMDialog1.FileName(), "/backups/troop.mdb");
    w.CMDialog1.SetCancelError(true);
    // With CancelError set, a cancel raises 32755 instead of returning quietly.
    EXPECT_EQ(errorOf([&] { w.CMDialog1.SetAction(forms::cdlOpen); }), 32755);
    const auto& asked = sandbox.ui().fileDialogs();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].filterIndex, 2);
    EXPECT_EQ(asked[0].title, "Select File");
    EXPECT_EQ(asked[1].kind, forms::FileDialogKind::Save);
    // The save dialog is opened carrying the name left by the open dialog.
    EXPECT_EQ(asked[1].fileName, "/backups/troop.mdb");
}

TEST_F(Services, HelpSoundPointerPrintingAndPendingEventsAreRecorded) {
    auto& w = Forms::Get<frmFiles>();
    w.CMDialog1.SetHelpFile("quilry.hlp");
    w.CMDialog1.SetHelpCommand(forms::cdlHelpContents);
    w.CMDialog1.SetAction(forms::cdlHelp);
    ASSERT_EQ(sandbox.ui().helpShown().size(), 1u);
    // cdlHelpContents reaches the UI as command 3.
    EXPECT_EQ(sandbox.ui().helpShown()[0].second, 3);

    forms::PlaySound("alarm.wav");
    ASSERT_EQ(sandbox.ui().soundsPlayed().size(), 1u);
    // A bare sound name is resolved in the current folder.
    EXPECT_EQ(sandbox.ui().soundsPlayed()[0].parent_path(), runtime::currentFolder());

    forms::Screen::SetMousePointer(forms::vbHourglass);
    EXPECT_EQ(sandbox.ui().mousePointer(), 11);
    EXPECT_DOUBLE_EQ(forms::Screen::Width(), 12000);

    bool clicked = false;
    sandbox.ui().atNextDoEvents([&] { clicked = true; });
    // The queued action runs during a DoEvents call, and the count records both calls.
    forms::DoEvents();
    forms::DoEvents();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(sandbox.ui().doEventsCount(), 2);

    w.PrintForm();
    sandbox.ui().failPrinting(482);
    // After failPrinting, the next print raises 482 and is not recorded, so the list holds the
    // first print alone.
    EXPECT_EQ(errorOf([&] { w.PrintForm(); }), 482);
    EXPECT_EQ(sandbox.ui().printedForms(), (std::vector<std::string>{"frmFiles"}));
}

TEST_F(Services, PicturesLoadFromBitmapAndIconFilesOnly) {
    std::string bitmap = "BM";
    bitmap.resize(54, '\0');
    // Only the signature, the info header size, the width and the height are set; every other byte
    // stays zero.
    bitmap[14] = 40;  // info header size
    bitmap[18] = 32;  // width
    bitmap[22] = 16;  // height
    runtime::writeWholeFile("Picture1.BMP", bitmap);
    runtime::writeWholeFile("notes.txt", "not a picture");
    // The name differs in case from the written file and still loads.
    const forms::Picture picture = forms::LoadPicture("picture1.bmp");
    EXPECT_EQ(picture.Format(), forms::PictureFormat::Bitmap);
    EXPECT_EQ(picture.WidthPx(), 32);
    EXPECT_EQ(picture.HeightPx(), 16);
    // An empty name gives an empty picture, a missing file raises 53, and a file of another kind
    // raises 481.
    EXPECT_TRUE(forms::LoadPicture("").IsEmpty());
    EXPECT_EQ(errorOf([] { forms::LoadPicture("missing.bmp"); }), 53);
    EXPECT_EQ(errorOf([] { forms::LoadPicture("notes.txt"); }), 481);
}

TEST_F(Services, ReportRunsReachTheSandboxsPreviewRecord) {
    report::Report control;
    control.SetReportFileName("notepad.rpt");
    // Action 1 runs the report into the sandbox's preview record, carrying the file name set
    // before.
    control.SetAction(1);
    ASSERT_EQ(sandbox.ui().previews().size(), 1u);
    EXPECT_EQ(sandbox.ui().previews()[0].settings.fileName, "notepad.rpt");
}

}  // namespace
