/*
 * Declares the window as nine ServiceTab members, each built from the matching entry of
 * ServiceTabSpecs and placed on the same page of SSTab1, plus reference members that give each
 * tab's controls the names the handlers use. Members are initialized in declaration order, so
 * SSTab1 comes before the tabs that take it, and the references come after the tabs whose controls
 * and boxes they bind. The Add and Remove handlers only forward to their tab, passing ScoutIdText
 * to Add, and Tabs() lists the tabs for the loops in Form_Load and EnableSubRecordEditing.
 */
#pragma once
// The service and activities window: nine dated histories of one scout (her Cadette and Senior service hours,
// training and leadership, her events, camps and hikes), each on its own tab over its own table. It opens
// modally over the scout window for the scout that window shows, and is editable only while EditMode is on:
// opened in edit mode, or after Enter or Ctrl+E typed anywhere in it. Closing turns EditMode off again unless
// it was on when the window opened.
#include <array>
#include <string>

#include "advancement/service_tab.h"
#include "advancement/service_tabs.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/resizer.h"
#include "platform/forms/tab_control.h"

namespace quill {

// Holds only ScoutIdText of its own; whether it can edit comes from EditMode in the shared state,
// which it reads at load and on each Enter or Ctrl+E.
class frmScoutService : public forms::Form {
  public:
    frmScoutService();

    // --- window state ---
    // The scout's ID as the scout window's ID box held it when this window loaded.
    std::string ScoutIdText;

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    // Declared before the tabs because each tab's constructor places its controls on one of its
    // pages.
    forms::TabControl SSTab1{this, "SSTab1"};
    // Page number and spec index are the same number, 0 to 8, and match the order of Tabs(), so
    // the caption the constructor sets on each page names that page's contents.
    ServiceTab CadSvc{this, SSTab1, 0, ServiceTabSpecs()[0]};
    ServiceTab CadTraining{this, SSTab1, 1, ServiceTabSpecs()[1]};
    ServiceTab CadLeadership{this, SSTab1, 2, ServiceTabSpecs()[2]};
    ServiceTab SenSvc{this, SSTab1, 3, ServiceTabSpecs()[3]};
    ServiceTab SenTraining{this, SSTab1, 4, ServiceTabSpecs()[4]};
    ServiceTab SenLeadership{this, SSTab1, 5, ServiceTabSpecs()[5]};
    ServiceTab Events{this, SSTab1, 6, ServiceTabSpecs()[6]};
    ServiceTab Camp{this, SSTab1, 7, ServiceTabSpecs()[7]};
    ServiceTab Hiking{this, SSTab1, 8, ServiceTabSpecs()[8]};
    forms::CommandButton cmdClose{this, "cmdClose"};

    // The controls of each tab by their own names.
    forms::DataControl& dcCadSvcHours = CadSvc.rows;
    forms::DBGrid& grdCadSvcHours = CadSvc.grid;
    forms::CommandButton& cmdAddCadSvc = CadSvc.add;
    forms::CommandButton& cmdRemoveCadSvc = CadSvc.remove;
    forms::DateCombo& txtCadSvcDate = CadSvc.date;
    // box raises an invalid-procedure-call error when no entry of the tab writes the named field,
    // so every name here must be a field of that tab's spec; "Hours", "Type" and "UsedTowards" are
    // the three fields hoursTab gives.
    forms::TextBox& txtCadSvcHours = CadSvc.box("Hours");
    forms::TextBox& txtCadSvcType = CadSvc.box("Type");
    forms::TextBox& txtCadSvcUsedTowards = CadSvc.box("UsedTowards");

    forms::DataControl& dcCadTraining = CadTraining.rows;
    forms::DBGrid& grdCadTraining = CadTraining.grid;
    forms::CommandButton& cmdAddCadTraining = CadTraining.add;
    forms::CommandButton& cmdRemoveCadTraining = CadTraining.remove;
    forms::DateCombo& txtCadTrainingDate = CadTraining.date;
    forms::TextBox& txtCadTrainingHours = CadTraining.box("Hours");
    forms::TextBox& txtCadTrainingType = CadTraining.box("Type");
    forms::TextBox& txtCadTrainingUsedTowards = CadTraining.box("UsedTowards");

    forms::DataControl& dcCadLeadership = CadLeadership.rows;
    forms::DBGrid& grdCadLeadership = CadLeadership.grid;
    forms::CommandButton& cmdAddCadLeadership = CadLeadership.add;
    forms::CommandButton& cmdRemoveCadLeadership = CadLeadership.remove;
    forms::DateCombo& txtCadLeadershipDate = CadLeadership.date;
    forms::TextBox& txtCadLeadershipHours = CadLeadership.box("Hours");
    forms::TextBox& txtCadLeadershipType = CadLeadership.box("Type");
    forms::TextBox& txtCadLeadershipUsedTowards = CadLeadership.box("UsedTowards");

    forms::DataControl& dcSenSvcHours = SenSvc.rows;
    forms::DBGrid& grdSenSvcHours = SenSvc.grid;
    forms::CommandButton& cmdAddSenSvc = SenSvc.add;
    forms::CommandButton& cmdRemoveSenSvc = SenSvc.remove;
    forms::DateCombo& txtSenSvcDate = SenSvc.date;
    forms::TextBox& txtSenSvcHours = SenSvc.box("Hours");
    forms::TextBox& txtSenSvcType = SenSvc.box("Type");
    forms::TextBox& txtSenSvcUsedTowards = SenSvc.box("UsedTowards");

    forms::DataControl& dcSenTraining = SenTraining.rows;
    forms::DBGrid& grdSenTraining = SenTraining.grid;
    forms::CommandButton& cmdAddSenTraining = SenTraining.add;
    forms::CommandButton& cmdRemoveSenTraining = SenTraining.remove;
    forms::DateCombo& txtSenTrainingDate = SenTraining.date;
    forms::TextBox& txtSenTrainingHours = SenTraining.box("Hours");
    forms::TextBox& txtSenTrainingType = SenTraining.box("Type");
    forms::TextBox& txtSenTrainingUsedTowards = SenTraining.box("UsedTowards");

    forms::DataControl& dcSenLeadership = SenLeadership.rows;
    forms::DBGrid& grdSenLeadership = SenLeadership.grid;
    forms::CommandButton& cmdAddSenLeadership = SenLeadership.add;
    forms::CommandButton& cmdRemoveSenLeadership = SenLeadership.remove;
    forms::DateCombo& txtSenLeadershipDate = SenLeadership.date;
    forms::TextBox& txtSenLeadershipHours = SenLeadership.box("Hours");
    forms::TextBox& txtSenLeadershipType = SenLeadership.box("Type");
    forms::TextBox& txtSenLeadershipUsedTowards = SenLeadership.box("UsedTowards");

    forms::DataControl& dcEvents = Events.rows;
    forms::DBGrid& grdEvents = Events.grid;
    forms::CommandButton& cmdAddEvent = Events.add;
    forms::CommandButton& cmdRemoveEvent = Events.remove;
    forms::DateCombo& txtEventDate = Events.date;
    // The events tab has only this one entry, and it is refused when empty.
    forms::TextBox& txtEventName = Events.box("Name");

    forms::DataControl& dcCamp = Camp.rows;
    forms::DBGrid& grdCamp = Camp.grid;
    forms::CommandButton& cmdAddCamp = Camp.add;
    forms::CommandButton& cmdRemoveCamp = Camp.remove;
    forms::DateCombo& txtCampDate = Camp.date;
    forms::TextBox& txtCampName = Camp.box("Name");
    // Days is the free-text measure outingTab gives the camping tab; no check is made on it.
    forms::TextBox& txtCampDays = Camp.box("Days");
    forms::TextBox& txtCampComments = Camp.box("Comments");

    forms::DataControl& dcHiking = Hiking.rows;
    forms::DBGrid& grdHiking = Hiking.grid;
    forms::CommandButton& cmdAddHiking = Hiking.add;
    forms::CommandButton& cmdRemoveHiking = Hiking.remove;
    forms::DateCombo& txtHikingDate = Hiking.date;
    forms::TextBox& txtHikingName = Hiking.box("Name");
    // Distance is the hiking tab's measure, free text with no check.
    forms::TextBox& txtHikingDistance = Hiking.box("Distance");
    forms::TextBox& txtHikingComments = Hiking.box("Comments");

    // --- handlers ---
    void Form_Load() override;
    // Switches EditMode on when Enter or Ctrl+E arrive; any other key changes nothing.
    void Form_KeyPress(int& KeyAscii) override;
    // Stores the window size and resets EditMode when this window switched it on; it never cancels
    // the close.
    void Form_Unload(int& Cancel) override;
    void cmdClose_Click();
    // Each Add handler passes the ID read at load, so a new row is written for that scout.
    void cmdAddCadSvc_Click() { CadSvc.Add(ScoutIdText); }
    void cmdAddCadTraining_Click() { CadTraining.Add(ScoutIdText); }
    void cmdAddCadLeadership_Click() { CadLeadership.Add(ScoutIdText); }
    void cmdAddSenSvc_Click() { SenSvc.Add(ScoutIdText); }
    void cmdAddSenTraining_Click() { SenTraining.Add(ScoutIdText); }
    void cmdAddSenLeadership_Click() { SenLeadership.Add(ScoutIdText); }
    void cmdAddEvent_Click() { Events.Add(ScoutIdText); }
    void cmdAddCamp_Click() { Camp.Add(ScoutIdText); }
    void cmdAddHiking_Click() { Hiking.Add(ScoutIdText); }
    // Remove needs no scout ID: it deletes the grid's current row, and the grid shows only the
    // rows selected for this scout.
    void cmdRemoveCadSvc_Click() { CadSvc.Remove(); }
    void cmdRemoveCadTraining_Click() { CadTraining.Remove(); }
    void cmdRemoveCadLeadership_Click() { CadLeadership.Remove(); }
    void cmdRemoveSenSvc_Click() { SenSvc.Remove(); }
    void cmdRemoveSenTraining_Click() { SenTraining.Remove(); }
    void cmdRemoveSenLeadership_Click() { SenLeadership.Remove(); }
    void cmdRemoveEvent_Click() { Events.Remove(); }
    void cmdRemoveCamp_Click() { Camp.Remove(); }
    void cmdRemoveHiking_Click() { Hiking.Remove(); }

    // Shared by Form_Load and Form_KeyPress; it does nothing while EditMode is off.
    void EnableSubRecordEditing();

    // The nine tabs in tab order.
    std::array<ServiceTab*, kServiceTabCount> Tabs() {
        // Tab pointers in page order, 0 to 8; the list must name exactly kServiceTabCount tabs to
        // fill the array.
        return {&CadSvc,        &CadTraining, &CadLeadership, &SenSvc, &SenTraining,
                &SenLeadership, &Events,      &Camp,          &Hiking};
    }

  private:
    // Sets the caption and ScoutIdText; must run before any tab selects its rows.
    void TakeScout();
};

}  // namespace quill
