/*
 * Implements the notepad window. Menu clicks are dispatched by item index. File commands go
 * through chooseFile, which runs the common dialog and makes the program's folder current again,
 * and then through the free functions OpenTextFile and SaveTextFile. Those functions reach the
 * window through the forms registry and turn bare names into files in the program's folder with
 * documentPath. EditorFileName is the state that Form_Load, the File menu and OpenTextFile share:
 * while it reads "Untitled", Save acts as Save As. Form_Load reads EditorStartMode to decide
 * between an empty document and notes.txt.
 */
#include "shell/frmEditor.h"

#include <algorithm>
#include <filesystem>

#include "platform/forms/clipboard.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/geometry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "window_kit/ask.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmEditor);

namespace {

constexpr const char* kNotesFile = "notes.txt";
constexpr const char* kUntitled = "Untitled";
constexpr const char* kTitlePrefix = "Text Editor: ";
constexpr const char* kFileFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Batch Files (*.bat)|*.bat";

// The values follow the order of the mnuFileItem captions, where index 4 is the "-" separator;
// that is why Exit is 5, and a click reported for 4 falls to the default case.
enum FileItem { New = 0, Open = 1, Save = 2, SaveAs = 3, Exit = 5 };
enum EditItem { Cut = 0, Copy = 1, Paste = 2 };

// The program's folder holds the notepad's own documents: a bare name is found there (without regard to
// letter case), so the notepad never needs another folder current. Dialog choices are full paths.
std::filesystem::path documentPath(const std::string& name) {
    // A name with any folder part, such as a path from the dialog, is used exactly as given.
    if (std::filesystem::path(name).has_parent_path()) {
        return name;
    }
    return runtime::resolveNoCase(shared().ProgramPath, name);
}

// Index 0 gives red, 1 gives green and any other index gives blue, following the Red, Green, Blue
// order that both colour menus share.
long pureColour(int index) {
    switch (index) {
        case 0:
            return forms::RGB(255, 0, 0);
        case 1:
            return forms::RGB(0, 255, 0);
        default:
            return forms::RGB(0, 0, 255);
    }
}

}  // namespace

frmEditor::frmEditor() : Form("frmEditor") {
    SetCaption("Text Editor: Untitled");
    designSize(7200, 4290);
    txtEdit.at(0, 0, 7080, 3585).multiLine(forms::vbBoth).font("MS Sans Serif", 9.75, true);
    // Cancel in the dialog then arrives as the RuntimeError that chooseFile catches, so the choice
    // stays empty.
    CMDialog1.cancelError();
    mnuEditItem(Cut).shortcut(forms::ShortcutKey::CtrlX);
    mnuEditItem(Copy).shortcut(forms::ShortcutKey::CtrlC);
    mnuEditItem(Paste).shortcut(forms::ShortcutKey::CtrlV);
    // The check mark starts on 12; mnuFontSizesItem_Click moves it.
    mnuFontSizesItem(0).checked();

    mnuEdit.Click = [this] { mnuEdit_Click(); };
    mnuFileItem.Click = [this](int Index) { mnuFileItem_Click(Index); };
    mnuEditItem.Click = [this](int Index) { mnuEditItem_Click(Index); };
    mnuBackColorItem.Click = [this](int Index) { mnuBackColorItem_Click(Index); };
    mnuForeColorItem.Click = [this](int Index) { mnuForeColorItem_Click(Index); };
    mnuFontSizesItem.Click = [this](int Index) { mnuFontSizesItem_Click(Index); };
}

void frmEditor::Form_Load() {
    // Pinned to the top-left corner so that the width and height Form_Resize gives the box cover
    // the whole inside of the window.
    txtEdit.SetLeft(0);
    txtEdit.SetTop(0);
    sizeWindowOnLoad(*this);
    // An untitled start keeps the empty text and the caption set in the constructor.
    if (shared().EditorStartMode == EditorStartMode::Untitled) {
        EditorFileName = kUntitled;
        return;
    }
    if (runtime::fileExists(documentPath(kNotesFile))) {
        OpenTextFile(kNotesFile);
    } else {
        // The first Save creates it.
        EditorFileName = kNotesFile;
        // This is the same title OpenTextFile would set, so a later OpenTextFile("notes.txt")
        // finds the title already naming the file and does not read it.
        SetCaption(std::string(kTitlePrefix) + kNotesFile);
    }
}

void frmEditor::Form_Resize() {
    // std::max keeps the box from being given a size below zero.
    txtEdit.SetWidth(std::max(0.0, ScaleWidth()));
    txtEdit.SetHeight(std::max(0.0, ScaleHeight()));
}

// Cancel is never set, so closing the notepad is never refused here.
void frmEditor::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    EditorQueryUnload(UnloadMode);
}

std::optional<std::string> frmEditor::chooseFile(void (forms::CommonDialog::*show)()) {
    std::optional<std::string> chosen;
    try {
        CMDialog1.SetFilter(kFileFilter);
        CMDialog1.SetFilterIndex(2);
        (CMDialog1.*show)();
        // This line is reached only when the dialog returns normally, so after a Cancel the result
        // stays empty.
        chosen = CMDialog1.FileName();
    } catch (const runtime::RuntimeError&) {
        // Cancel (32755) or a dialog that failed: the command ends silently.
    }
    // The folder is reset even after a Cancel, because browsing may have changed the current
    // folder. If the reset fails, the choice is dropped so that no file is read or written while
    // another folder is current.
    try {
        runtime::setCurrentFolder(shared().ProgramPath);
    } catch (const runtime::RuntimeError&) {
        chosen.reset();
    }
    return chosen;
}

void frmEditor::mnuFileItem_Click(int Index) {
    // Save on an untitled document becomes Save As, so "Untitled" is never written as a file name;
    // for example, Index 2 with EditorFileName "Untitled" gives command 3.
    const int command = (Index == Save && EditorFileName == kUntitled) ? SaveAs : Index;
    switch (command) {
        case New:
            txtEdit.SetText("");
            // New clears the text without asking about unsaved changes.
            EditorFileName = kUntitled;
            SetCaption(std::string(kTitlePrefix) + kUntitled);
            break;
        case Open:
            if (const auto chosen = chooseFile(&forms::CommonDialog::ShowOpen)) {
                OpenTextFile(*chosen);
            }
            break;
        case Save:
            SaveTextFile(EditorFileName);
            break;
        case SaveAs:
            if (const auto chosen = chooseFile(&forms::CommonDialog::ShowSave)) {
                // The new name becomes Save's target before the write, so it stays even when the
                // user refuses to overwrite or the write fails.
                EditorFileName = *chosen;
                SaveTextFile(*chosen);
            }
            break;
        case Exit:
            Unload();
            break;
        default:
            break;
    }
}

void frmEditor::mnuEdit_Click() {
    // This runs each time the Edit menu opens: Cut and Copy are enabled only when text is
    // selected, and Paste is always enabled.
    const bool selected = txtEdit.SelLength() > 0;
    mnuEditItem(Cut).SetEnabled(selected);
    mnuEditItem(Copy).SetEnabled(selected);
    mnuEditItem(Paste).SetEnabled(true);
}

void frmEditor::mnuEditItem_Click(int Index) {
    switch (Index) {
        case Cut:
            // The clipboard is cleared first so that none of its earlier contents stay beside the
            // new text.
            forms::Clipboard::Clear();
            forms::Clipboard::SetText(txtEdit.SelText());
            txtEdit.SetSelText("");
            break;
        case Copy:
            forms::Clipboard::Clear();
            forms::Clipboard::SetText(txtEdit.SelText());
            break;
        case Paste:
            // The pasted text replaces the selection, or goes in at the caret when nothing is
            // selected.
            txtEdit.SetSelText(forms::Clipboard::GetText());
            break;
        default:
            break;
    }
}

void frmEditor::mnuBackColorItem_Click(int Index) {
    txtEdit.SetBackColor(pureColour(Index));
}

void frmEditor::mnuForeColorItem_Click(int Index) {
    txtEdit.SetForeColor(pureColour(Index));
}

// The Settings item then reads "&Font Size" (the first ten characters of its design caption), a blank and
// the size chosen.
void frmEditor::mnuFontSizesItem_Click(int Index) {
    forms::MenuItem& chosen = mnuFontSizesItem(Index);
    // Index 0 gives 12 points and any other index gives 24, matching the captions "12" and "24".
    txtEdit.SetFontSize(Index == 0 ? 12 : 24);
    for (int i = mnuFontSizesItem.LBound(); i <= mnuFontSizesItem.UBound(); ++i) {
        // Only the chosen size keeps a check mark.
        mnuFontSizesItem(i).SetChecked(i == Index);
    }
    forms::MenuItem& sizes = mnuSettingsItem(1);
    // Choosing 24 turns "&Font Sizes" into "&Font Size 24". Because only the first ten characters
    // are kept, choosing 12 afterwards gives "&Font Size 12" rather than adding a second size.
    sizes.SetCaption(runtime::Left(sizes.Caption(), 10) + " " + chosen.Caption());
}

void OpenTextFile(const std::string& FileName) {
    // As a free function, it reaches the notepad through the forms registry.
    frmEditor& editor = forms::Forms::Get<frmEditor>();
    // For example, "notes.txt" gives the title "Text Editor: notes.txt".
    const std::string title = kTitlePrefix + FileName;
    if (editor.Caption() == title) {
        // Already the open document: not read again, even when its text was changed since.
        editor.EditorFileName = FileName;
        return;
    }
    try {
        const std::string text = runtime::readWholeFile(documentPath(FileName));
        editor.txtEdit.SetText(text);
        editor.SetCaption(title);
        editor.EditorFileName = FileName;
    } catch (const runtime::RuntimeError&) {
        // The notepad's file errors leave MsgAnswer as it was.
        forms::MsgBox("Error encountered while trying to open file, please retry.",
                      forms::vbOKOnly + forms::vbExclamation, "Text Editor");
    }
}

void SaveTextFile(const std::string& FileName) {
    const frmEditor& editor = forms::Forms::Get<frmEditor>();
    // A bare name is resolved in the program's folder, the same way OpenTextFile resolves it.
    const std::filesystem::path file = documentPath(FileName);
    if (runtime::fileExists(file)) {
        if (Ask("Overwrite existing file?", forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) !=
            forms::vbYes) {
            return;
        }
    }
    try {
        runtime::writeWholeFile(file, editor.txtEdit.Text() + "\r\n");
    } catch (const runtime::RuntimeError&) {
        // The notepad's file errors leave MsgAnswer as it was.
        forms::MsgBox("Error occurred while trying to close file, please retry.",
                      forms::vbOKOnly + forms::vbExclamation);
    }
}

void EditorQueryUnload(int UnloadMode) {
    // Any other unload mode, such as an unload started by code, returns without doing anything.
    if (UnloadMode != forms::vbFormControlMenu && UnloadMode != forms::vbAppTaskManager) {
        return;
    }
    // Find yields null when no notepad is loaded, and nothing is unloaded then.
    if (frmEditor* editor = forms::Forms::Find<frmEditor>()) {
        editor->Unload();
    }
}

}  // namespace quill
