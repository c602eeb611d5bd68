/*
 * Resolves the file against the current folder and hands the playing to the backend.
 */
#include "platform/forms/sound.h"

#include "platform/forms/ui_backend.h"
#include "platform/runtime/files.h"

namespace forms {

void PlaySound(const std::string& file) {
    backend().playSound(runtime::resolveInCurrentFolder(file));
}

}  // namespace forms
