#pragma once
// The program's main window. Every other window is reached from its menus, and closing it ends the program.
// It also holds what the rest of the program shares: the report control on which every report runs, the help
// dialog through which every Help item shows quilry.hlp, and the status labels over the background picture
// that the upkeep commands use for their progress.
#include <string>

#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/resizer.h"
#include "platform/report/report.h"
#include "window_kit/main_window_controls.h"

namespace quill {

class frmMainMenu : public forms::Form, public MainWindowControls {
  public:
    frmMainMenu();

    report::Report& ReportControl() override { return Report; }
    forms::CommonDialog& HelpControl() override { return HelpDialog; }

    // --- menus ---
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};

    forms::MenuItem Scout{this, "Scout", "&Scout Records"};
    forms::MenuItem SAdd{&Scout, "SAdd", "&Add/Modify"};
    forms::MenuItem SGlobal{&Scout, "SGlobal", "&Global Update"};
    forms::MenuItem SQuery{&Scout, "SQuery", "&Query"};
    forms::MenuItem SReports{&Scout, "SReports", "&Reports"};

    forms::MenuItem Adult{this, "Adult", "&Adult Records"};
    forms::MenuItem AAdd{&Adult, "AAdd", "&Add/Modify"};
    forms::MenuItem AGlobal{&Adult, "AGlobal", "&Global Update"};
    forms::MenuItem AQuery{&Adult, "AQuery", "&Query"};
    forms::MenuItem AReports{&Adult, "AReports", "&Reports"};

    forms::MenuItem Reports{this, "Reports", "&Reports"};
    forms::MenuItem Tryitlist{&Reports, "Tryitlist", "Try-It List"};
    forms::MenuItem tryitwr{&Tryitlist, "tryitwr", "With Requirements"};
    forms::MenuItem tryitwor{&Tryitlist, "tryitwor", "Without Requirements"};
    forms::MenuItem pblist{&Reports, "pblist", "Proficiency Badge List"};
    forms::MenuItem badgewr{&pblist, "badgewr", "With Requirements"};
    forms::MenuItem badgewor{&pblist, "badgewor", "Without Requirements"};
    forms::MenuItem ipp{&Reports, "ipp", "Interest Project Patch"};
    forms::MenuItem patchwr{&ipp, "patchwr", "With Requirements"};
    forms::MenuItem patchwor{&ipp, "patchwor", "Without Requirements"};
    forms::MenuItem notepadrpt{&Reports, "notepadrpt", "Notepad"};

    forms::MenuItem Finance{this, "Finance", "F&inance"};
    forms::MenuItem FinSelect{&Finance, "FinSelect", "&Select Account"};
    forms::MenuItem FinMaint{&Finance, "FinMaint", "&Account Maintenance"};
    forms::MenuItem Category{&Finance, "Category", "&Category Maintenance"};

    forms::MenuItem Calendar{this, "Calendar", "&Calendar"};

    forms::MenuItem Utilities{this, "Utilities", "&Utilities"};
    forms::MenuItem SelTroop{&Utilities, "SelTroop", "&Select Troop"};
    forms::MenuItem TroopMaintenance{&Utilities, "TroopMaintenance", "&Troop Maintenance"};
    forms::MenuItem Compact{&Utilities, "Compact", "&Compact Database"};
    forms::MenuItem Import{&Utilities, "Import", "&Import Records"};
    forms::MenuItem Export{&Utilities, "Export", "&Export Records"};
    forms::MenuItem BackupRestore{&Utilities, "BackupRestore", "&Backup/Restore"};
    forms::MenuItem List{&Utilities, "List", "&List Management"};
    forms::MenuItem EraseUnawarded{&Utilities, "EraseUnawarded", "E&rase Unawarded Badge Marks"};
    forms::MenuItem MoreConfiguration{&Utilities, "MoreConfiguration", "&Miscellaneous Configuration"};

    forms::MenuItem OtherModules{this, "OtherModules", "&Other Modules"};
    forms::MenuItem Fundraiser{&OtherModules, "Fundraiser", "&Fundraiser"};
    forms::MenuItem Inventory{&OtherModules, "Inventory", "&Inventory"};
    forms::MenuItem Library{&OtherModules, "Library", "&Library"};
    forms::MenuItem notepad{&OtherModules, "notepad", "&Notepad"};
    forms::MenuItem TroopInfo{&OtherModules, "TroopInfo", "&Troop Information"};
    forms::MenuItem Sep1{&OtherModules, "Sep1", "-"};

    forms::MenuItem Help{this, "Help", "&Help"};
    // "F1" only reads in the caption: no key is bound to the item.
    forms::MenuItem Contents{&Help, "Contents", "&Contents                    F1"};
    forms::MenuItem About{&Help, "About", "&About Quillery"};

    // --- controls ---
    report::Report Report;  // every report of the program runs here
    forms::CommonDialog HelpDialog{this, "HelpDialog"};
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Image Image1{this, "Image1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Exit_Click();
    void SAdd_Click();
    void SGlobal_Click();
    void SQuery_Click();
    void SReports_Click();
    void AAdd_Click();
    void AGlobal_Click();
    void AQuery_Click();
    void AReports_Click();
    void tryitwr_Click();
    void tryitwor_Click();
    void badgewr_Click();
    void badgewor_Click();
    void patchwr_Click();
    void patchwor_Click();
    void notepadrpt_Click();
    void FinSelect_Click();
    void FinMaint_Click();
    void Category_Click();
    void Calendar_Click();
    void SelTroop_Click();
    void TroopMaintenance_Click();
    void Compact_Click();
    void Import_Click();
    void Export_Click();
    void BackupRestore_Click();
    void List_Click();
    void EraseUnawarded_Click();
    void MoreConfiguration_Click();
    void Fundraiser_Click();
    void Inventory_Click();
    void Library_Click();
    void notepad_Click();
    void TroopInfo_Click();
    void Contents_Click();
    void About_Click();

    // --- services of the window ---
    // The background picture named by a setting: "" clears it; an existing file replaces it; a file that is
    // missing or no picture leaves the picture shown.
    void ApplyBackgroundPicture(const std::string& file);
    // The report preview's geometry from the settings ReportHeight, ReportWidth, ReportTop, ReportLeft.
    void ApplyReportGeometry();

  private:
    void wireMenus();
    void RunCatalogueReport(const std::string& templateFile);
};

}  // namespace quill
