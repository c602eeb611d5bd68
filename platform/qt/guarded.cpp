/*
 * Runs an action and turns each exception it catches into a message: a program end is swallowed, a
 * run-time error shows its number and description, and any other standard exception shows its
 * what() text, each in a critical box with the default title.
 */
#include "platform/qt/guarded.h"

#include <QMessageBox>
#include <exception>
#include <string>

#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/qt/qt_convert.h"
#include "platform/runtime/error.h"

namespace qtui {
namespace {

void showUncaught(const std::string& prompt) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(forms::DefaultMessageTitle), toQt(prompt),
                    QMessageBox::Ok);
    // Plain text, so the error text is shown exactly as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const forms::ProgramEnded&) {
        // End() ran outside a user action (the start window's load); the windows are closed already.
    } catch (const runtime::RuntimeError& error) {
        showUncaught("Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.description());
    } catch (const std::exception& error) {
        showUncaught(std::string("Run-time error:\n\n") + error.what());
    }
}

}  // namespace qtui
