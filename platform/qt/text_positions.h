#pragma once
// Caret positions between the model and Qt: the model counts characters (code points) of its text, where a
// multi-line box breaks lines with CR LF; Qt counts UTF-16 units of a text broken with LF.
#include <QString>

namespace qtui {

int modelPosition(const QString& qtText, int qtPosition, bool crLfLines);
int qtPosition(const QString& qtText, int modelPosition, bool crLfLines);

}  // namespace qtui
