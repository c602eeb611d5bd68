#pragma once
// What both programs do at start: the Qt application and backend, the program's own folder as the working
// folder (everything is opened there by bare name), the data file kept connected while the program runs, the
// start window, and the event loop until the program ends.
#include <QApplication>
#include <string>

#include "platform/db/file_kept_connected.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/program.h"
#include "platform/qt/guarded.h"
#include "platform/qt/qt_backend.h"
#include "platform/runtime/files.h"

inline int runProgram(int argc, char** argv, const std::string& startWindow) {
    QApplication application(argc, argv);
    qtui::QtBackend backend;
    backend.install();
    runtime::setCurrentFolder(QCoreApplication::applicationDirPath().toStdString());
    const db::FileKeptConnected dataFile("QUILRY.MDB");
    qtui::guarded([&] { forms::runUserAction([&] { forms::Forms::Show(startWindow); }); });
    const bool started = forms::ProgramHasEnded() || !forms::Forms::Loaded().empty();
    if (started) {
        backend.run();
    }
    // The windows let go of the files they hold while a box can still be shown, and the data file right
    // after: writes that cannot be committed then are asked about rather than given up unseen at exit.
    forms::resetProgram();
    return started ? 0 : 1;  // no window: the start failed
}
