#pragma once
// Every report of the program runs on the report control of its main window, and every Help, Contents
// opens the help through the main window's common dialog. The kit and the subsystems reach those two
// controls through this face of the main window, so they need neither the main window's class nor the
// shell's library.
namespace forms {
class CommonDialog;
}
namespace report {
class Report;
}

namespace quill {

class MainWindowControls {
  public:
    virtual report::Report& ReportControl() = 0;
    virtual forms::CommonDialog& HelpControl() = 0;

  protected:
    ~MainWindowControls() = default;
};

// The main window's controls; the main window is loaded (not shown) when it is not loaded yet.
MainWindowControls& MainWindow();

}  // namespace quill
