// The notepad: its default document notes.txt in the program's folder, the file commands with their dialogs,
// the overwrite question and the save format, the Edit and Settings menus, and closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/forms/forms_registry.h"
#include "platform/forms/geometry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "shell/frmEditor.h"
#include "window_kit/settings_file.h"
#include "window_kit/shared_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using quill::frmEditor;

constexpr const char* kOverwrite = "Overwrite existing file?";
constexpr const char* kOpenError = "Error encountered while trying to open file, please retry.";
constexpr const char* kSaveError = "Error occurred while trying to close file, please retry.";

// Each test gets a second folder, elsewhere, so it can check which folder is current.
class NotepadTest : public shelltest::ShellTest {
  protected:
    NotepadTest() {
        quill::setDefaultSettings(quill::shared());  // ProgramPath: the sandbox folder
        elsewhere = sandbox.file("elsewhere");
        std::filesystem::create_directory(elsewhere);
    }

    // The start mode is set before Show because the editor reads it when it opens.
    frmEditor& openNotepad(quill::EditorStartMode startMode = quill::EditorStartMode::NotesFile) {
        quill::shared().EditorStartMode = startMode;
        forms::Forms::Show("frmEditor");
        return forms::Forms::Get<frmEditor>();
    }

    void writeText(const std::filesystem::path& file, const std::string& text) {
        runtime::writeWholeFile(file, text);
    }
    static std::string textOf(const std::filesystem::path& file) { return runtime::readWholeFile(file); }
    std::filesystem::path programFolder() const { return quill::shared().ProgramPath; }

    std::filesystem::path elsewhere;
};

TEST_F(NotepadTest, WithoutNotesFileStartsEmptyAndTheFirstSaveCreatesItWithOneLineEnd) {
    frmEditor& editor = openNotepad();
    EXPECT_EQ(editor.Caption(), "Text Editor: notes.txt");
    EXPECT_EQ(editor.txtEdit.Text(), "");
    EXPECT_EQ(editor.EditorFileName, "notes.txt");

    editor.txtEdit.userType("Bring cookies");
    // mnuFileItem(2) is Save. No overwrite question is asked, since notes.txt does not exist yet.
    editor.mnuFileItem(2).userClick();
    EXPECT_TRUE(ui().boxes().empty());
    // Exactly one CR LF is added after the text.
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "Bring cookies\r\n");
}

TEST_F(NotepadTest, NotesFileIsReadWholeFromTheProgramFolderWhateverFolderIsCurrent) {
    writeText(sandbox.file("notes.txt"), "line one\r\nline two");
    runtime::setCurrentFolder(elsewhere);
    frmEditor& editor = openNotepad();
    // The file is read whole, including a last line that has no line end.
    EXPECT_EQ(editor.txtEdit.Text(), "line one\r\nline two");
    EXPECT_EQ(editor.Caption(), "Text Editor: notes.txt");
    // The notepad opens its document by path; it does not make another folder current.
    EXPECT_EQ(runtime::currentFolder(), elsewhere);
}

TEST_F(NotepadTest, EachSaveAsksBeforeOverwritingAndAddsOneLineEnd) {
    writeText(sandbox.file("notes.txt"), "agenda");
    frmEditor& editor = openNotepad();

    ui().expectBox(kOverwrite, "Quillery", forms::vbNo);
    editor.mnuFileItem(2).userClick();
    const forms::MessageBoxRequest& question = ui().boxes().back();
    // The question offers Yes and No and defaults to the second button, No.
    EXPECT_EQ(question.buttons, forms::vbYesNo);
    EXPECT_EQ(question.icon, forms::vbQuestion);
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(quill::shared().MsgAnswer, forms::vbNo);
    // No leaves the file untouched and still without a line end.
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "agenda");

    ui().expectBox(kOverwrite, "Quillery", forms::vbYes);
    editor.mnuFileItem(2).userClick();
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "agenda\r\n");

    // Saved, opened again and saved without edits: one more line end each time.
    editor.Unload();
    frmEditor& again = openNotepad();
    ui().expectBox(kOverwrite, "Quillery", forms::vbYes);
    again.mnuFileItem(2).userClick();
    // The reopened text keeps the earlier line end, and the save adds another one.
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "agenda\r\n\r\n");
}

TEST_F(NotepadTest, OpenReadsTheChosenFileAndPutsTheProgramFolderBack) {
    const std::filesystem::path minutes = elsewhere / "minutes.txt";
    writeText(minutes, "met on Tuesday");
    frmEditor& editor = openNotepad();

    // The dialog leaves elsewhere current. Open must make the program folder current again.
    ui().answerFileDialog(minutes.string(), elsewhere);
    editor.mnuFileItem(1).userClick();
    const forms::FileDialogRequest& dialog = ui().fileDialogs().back();
    EXPECT_EQ(dialog.kind, forms::FileDialogKind::Open);
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Batch Files (*.bat)|*.bat");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(runtime::currentFolder(), programFolder());
    EXPECT_EQ(editor.txtEdit.Text(), "met on Tuesday");
    // After Open, the title shows the full path of the chosen file.
    EXPECT_EQ(editor.Caption(), "Text Editor: " + minutes.string());

    // The file whose name the title shows is not read again, even after changes.
    editor.txtEdit.userSelect(14, 0);
    editor.txtEdit.userType(" and Friday");
    writeText(minutes, "changed on disk");
    // Opening the file named in the title again is ignored, so the edits survive the change on
    // disk.
    ui().answerFileDialog(minutes.string());
    editor.mnuFileItem(1).userClick();
    EXPECT_EQ(editor.txtEdit.Text(), "met on Tuesday and Friday");

    ui().expectBox(kOverwrite, "Quillery", forms::vbYes);
    editor.mnuFileItem(2).userClick();
    EXPECT_EQ(textOf(minutes), "met on Tuesday and Friday\r\n");
}

TEST_F(NotepadTest, AFailedOpenKeepsTheDocumentAndTheFileItSavesTo) {
    writeText(sandbox.file("notes.txt"), "keep me");
    frmEditor& editor = openNotepad();
    // Position 7 is the end of "keep me".
    editor.txtEdit.userSelect(7, 0);
    editor.txtEdit.userType(" please");

    // A folder chosen as a file cannot be read.
    ui().answerFileDialog(elsewhere.string());
    ui().expectBox(kOpenError, "Text Editor", forms::vbOK);
    editor.mnuFileItem(1).userClick();
    EXPECT_EQ(ui().boxes().back().icon, forms::vbExclamation);
    EXPECT_EQ(editor.txtEdit.Text(), "keep me please");
    EXPECT_EQ(editor.Caption(), "Text Editor: notes.txt");
    EXPECT_EQ(editor.EditorFileName, "notes.txt");

    // Save still writes the shown text to the file it came from.
    ui().expectBox(kOverwrite, "Quillery", forms::vbYes);
    editor.mnuFileItem(2).userClick();
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "keep me please\r\n");
}

TEST_F(NotepadTest, CancelledDialogsChangeNothingButTheFolderGoesBack) {
    frmEditor& editor = openNotepad();
    editor.txtEdit.userType("draft");
    // Open and Save As are both cancelled with elsewhere current. Neither changes the text, the
    // document name or the disk.
    ui().cancelFileDialog(elsewhere);
    editor.mnuFileItem(1).userClick();
    ui().cancelFileDialog(elsewhere);
    editor.mnuFileItem(3).userClick();

    EXPECT_EQ(runtime::currentFolder(), programFolder());
    EXPECT_EQ(editor.txtEdit.Text(), "draft");
    EXPECT_EQ(editor.EditorFileName, "notes.txt");
    EXPECT_TRUE(ui().boxes().empty());
    EXPECT_FALSE(runtime::fileExists(sandbox.file("notes.txt")));
}

TEST_F(NotepadTest, NewDocumentSavesThroughSaveAsAndLaterSavesGoToTheChosenFile) {
    writeText(sandbox.file("notes.txt"), "old notes");
    frmEditor& editor = openNotepad();
    // mnuFileItem(0) is New. It clears the text and titles the document Untitled.
    editor.mnuFileItem(0).userClick();
    EXPECT_EQ(editor.txtEdit.Text(), "");
    EXPECT_EQ(editor.Caption(), "Text Editor: Untitled");

    const std::filesystem::path packing = elsewhere / "packing.txt";
    editor.txtEdit.userType("tent");
    ui().answerFileDialog(packing.string(), elsewhere);
    // An Untitled document's Save goes through a Save dialog instead of the overwrite question.
    editor.mnuFileItem(2).userClick();
    EXPECT_EQ(ui().fileDialogs().back().kind, forms::FileDialogKind::Save);
    EXPECT_EQ(textOf(packing), "tent\r\n");
    EXPECT_EQ(editor.Caption(), "Text Editor: Untitled");  // saving does not retitle
    EXPECT_EQ(runtime::currentFolder(), programFolder());

    editor.txtEdit.userType(" and poles");
    // The chosen file is now the document's file. Later saves ask to overwrite it and leave
    // notes.txt alone.
    ui().expectBox(kOverwrite, "Quillery", forms::vbYes);
    editor.mnuFileItem(2).userClick();
    EXPECT_EQ(textOf(packing), "tent and poles\r\n");
    EXPECT_EQ(textOf(sandbox.file("notes.txt")), "old notes");
}

TEST_F(NotepadTest, AFailedSaveKeepsTheTextForAnotherTry) {
    frmEditor& editor = openNotepad();
    editor.txtEdit.userType("unsaved");
    // The target folder does not exist, so Save As (item 3) cannot write the file.
    ui().answerFileDialog((sandbox.folder() / "no such folder" / "x.txt").string());
    ui().expectBox(kSaveError, "Quillery", forms::vbOK);
    editor.mnuFileItem(3).userClick();
    EXPECT_EQ(ui().boxes().back().icon, forms::vbExclamation);
    EXPECT_EQ(editor.txtEdit.Text(), "unsaved");
}

TEST_F(NotepadTest, AnyOtherStartModeBeginsUntitledAndEmpty) {
    writeText(sandbox.file("notes.txt"), "not read");
    frmEditor& editor = openNotepad(quill::EditorStartMode::Untitled);
    EXPECT_EQ(editor.txtEdit.Text(), "");
    EXPECT_EQ(editor.Caption(), "Text Editor: Untitled");
    EXPECT_EQ(editor.EditorFileName, "Untitled");
}

TEST_F(NotepadTest, EditMenuEnablesCutAndCopyOnlyWithASelection) {
    frmEditor& editor = openNotepad();
    // With no selection, Cut and Copy are disabled and Paste is enabled.
    editor.txtEdit.userType("Hello troop");
    editor.mnuEdit.userClick();
    EXPECT_FALSE(editor.mnuEditItem(0).Enabled());
    EXPECT_FALSE(editor.mnuEditItem(1).Enabled());
    EXPECT_TRUE(editor.mnuEditItem(2).Enabled());

    // A person opens the menu with text selected, then chooses Cut.
    editor.txtEdit.userSelect(0, 6);
    editor.mnuEdit.userClick();
    editor.mnuEditItem(0).userClick();
    EXPECT_EQ(ui().clipboardText(), "Hello ");
    EXPECT_EQ(editor.txtEdit.Text(), "troop");

    editor.txtEdit.userSelect(0, 5);
    // Ctrl+C copies the selection and leaves the text unchanged.
    editor.userShortcut(forms::ShortcutKey::CtrlC);
    EXPECT_EQ(ui().clipboardText(), "troop");
    EXPECT_EQ(editor.txtEdit.Text(), "troop");

    // Paste replaces the selection; an empty clipboard inserts nothing.
    ui().setClipboardText("Brownie ");
    // An empty selection at the start makes Paste an insert at the front.
    editor.txtEdit.userSelect(0, 0);
    editor.mnuEditItem(2).userClick();
    EXPECT_EQ(editor.txtEdit.Text(), "Brownie troop");
    ui().setClipboardText("");
    editor.mnuEditItem(2).userClick();
    EXPECT_EQ(editor.txtEdit.Text(), "Brownie troop");
}

TEST_F(NotepadTest, SettingsSetPureColoursAndMoveTheSizeMark) {
    frmEditor& editor = openNotepad();
    EXPECT_EQ(editor.txtEdit.FontSize(), 9.75);
    // The first size item starts checked even though the text uses 9.75.
    EXPECT_TRUE(editor.mnuFontSizesItem(0).Checked());

    // Background item 2 is blue and foreground item 0 is red, each a pure RGB value.
    editor.mnuBackColorItem(2).userClick();
    editor.mnuForeColorItem(0).userClick();
    EXPECT_EQ(editor.txtEdit.BackColor(), forms::RGB(0, 0, 255));
    EXPECT_EQ(editor.txtEdit.ForeColor(), forms::RGB(255, 0, 0));

    editor.mnuFontSizesItem(1).userClick();
    EXPECT_EQ(editor.txtEdit.FontSize(), 24);
    EXPECT_TRUE(editor.mnuFontSizesItem(1).Checked());
    EXPECT_FALSE(editor.mnuFontSizesItem(0).Checked());
    EXPECT_EQ(editor.mnuSettingsItem(1).Caption(), "&Font Size 24");
    // Size item 0 sets 12, not the design size of 9.75. The Settings caption names the size last
    // chosen.
    editor.mnuFontSizesItem(0).userClick();
    EXPECT_EQ(editor.mnuSettingsItem(1).Caption(), "&Font Size 12");

    // Each opening starts from the design look.
    editor.mnuFileItem(5).userClick();
    frmEditor& again = openNotepad();
    EXPECT_EQ(again.txtEdit.FontSize(), 9.75);
    EXPECT_EQ(again.mnuSettingsItem(1).Caption(), "&Font Sizes");
}

TEST_F(NotepadTest, TheTextFillsTheWindowAndTheCloseBoxClosesWithoutAQuestion) {
    frmEditor& editor = openNotepad();
    // After a resize the text box is given the whole inner area of the window.
    editor.userResize(9000, 6000);
    EXPECT_EQ(editor.txtEdit.Width(), editor.ScaleWidth());
    EXPECT_EQ(editor.txtEdit.Height(), editor.ScaleHeight());

    editor.txtEdit.userType("lost");
    // Closing by the close box asks nothing, even with unsaved text.
    editor.userClose();
    EXPECT_EQ(forms::Forms::Find<frmEditor>(), nullptr);
    EXPECT_TRUE(ui().boxes().empty());
}

}  // namespace
