#pragma once
// File open and save dialogs with the filter, filter index, title and start name the window set. Neither
// insists on a file that exists, asks about overwriting or adds an extension.
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/forms/ui_backend.h"

namespace qtui {

// "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|" as Qt name filters. Each keeps its description as shown;
// the patterns go in a last bracket Qt reads (and hides), ";" separates patterns and "*.*" matches every
// name.
QStringList nameFilters(const std::string& filter);

// The full path chosen, or nothing on Cancel.
std::optional<std::string> runFileDialog(const forms::FileDialogRequest& request, QWidget* parent);

}  // namespace qtui
