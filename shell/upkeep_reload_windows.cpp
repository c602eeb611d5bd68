/*
 * Refreshes each opened data control of every loaded window and skips the controls that never
 * opened a source.
 */
#include "shell/upkeep_reload_windows.h"

#include "platform/forms/data_control.h"

namespace quill {

void ReopenDataControlsOfLoadedWindows() {
    forms::forEachDataControlOfLoadedWindows([](forms::DataControl& rows) {
        if (rows.IsOpen()) {
            rows.Refresh();
        }
    });
}

}  // namespace quill
