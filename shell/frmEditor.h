#pragma once
// The notepad: a small plain-text editor holding one document, with File, Edit and Settings menus. Its
// default document is notes.txt in the program's folder. Opened modeless from the main window (which sets
// EditorStartMode to NotesFile first); showing it again only brings it forward.
#include <optional>
#include <string>

#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"

namespace quill {

class frmEditor : public forms::Form {
  public:
    frmEditor();

    // --- menus ---
    forms::MenuItem mnuFile{this, "mnuFile", "&File"};
    forms::MenuArray mnuFileItem{
        &mnuFile, "mnuFileItem", {"&New", "&Open...", "&Save", "Save &As...", "-", "E&xit"}};
    forms::MenuItem mnuEdit{this, "mnuEdit", "&Edit"};
    forms::MenuArray mnuEditItem{&mnuEdit, "mnuEditItem", {"Cu&t", "C&opy", "&Paste"}};
    forms::MenuItem mnuSettings{this, "mnuSettings", "&Settings"};
    forms::MenuArray mnuSettingsItem{&mnuSettings, "mnuSettingsItem", {"&Colors", "&Font Sizes"}};
    forms::MenuArray mnuColorsItem{&mnuSettingsItem(0), "mnuColorsItem", {"&BackColor", "&ForeColor"}};
    forms::MenuArray mnuBackColorItem{&mnuColorsItem(0), "mnuBackColorItem", {"&Red", "&Green", "&Blue"}};
    forms::MenuArray mnuForeColorItem{&mnuColorsItem(1), "mnuForeColorItem", {"&Red", "&Green", "&Blue"}};
    forms::MenuArray mnuFontSizesItem{&mnuSettingsItem(1), "mnuFontSizesItem", {"12", "24"}};

    // --- controls ---
    forms::TextBox txtEdit{this, "txtEdit"};  // the document; fills the window's inside
    forms::CommonDialog CMDialog1{this, "CMDialog1"};

    // The file Save writes to: "notes.txt" (in the program's folder), "Untitled" for a document without a
    // file yet, or the full path chosen in a file dialog.
    std::string EditorFileName = "Untitled";

    // --- handlers ---
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void mnuEdit_Click();
    void mnuFileItem_Click(int Index);
    void mnuEditItem_Click(int Index);
    void mnuBackColorItem_Click(int Index);
    void mnuForeColorItem_Click(int Index);
    void mnuFontSizesItem_Click(int Index);

  private:
    // Shows the Open or Save As dialog; the chosen full path, or nothing after Cancel or a failure. The
    // program's folder is current again afterwards.
    std::optional<std::string> chooseFile(void (forms::CommonDialog::*show)());
};

// Loads a file into the notepad unless its title already names that file. Only a file read whole becomes the
// document: on a failure "Error encountered while trying to open file, please retry." and the text, the title
// and EditorFileName stay as they were. A name without a folder means a file in the program's folder.
void OpenTextFile(const std::string& FileName);

// Writes the notepad's whole text followed by one CR LF to a file, asking "Overwrite existing file?" first
// when it exists; a failure shows "Error occurred while trying to close file, please retry.". Changes neither
// the title nor EditorFileName.
void SaveTextFile(const std::string& FileName);

// A request to close the notepad: from its close box (0) or from outside the program (3) it unloads the
// window at once; otherwise the unloading already under way goes on. Never refuses.
void EditorQueryUnload(int UnloadMode);

}  // namespace quill
