/*
 * Keeps the installed backend in the program state and hands it on to the handling of uncommitted
 * writes.
 */
#include "platform/forms/ui_backend.h"

#include <stdexcept>

#include "platform/forms/program_state.h"
#include "platform/forms/uncommitted_writes.h"

namespace forms {

UiBackend& backend() {
    UiBackend* installed = detail::program().backend;
    if (installed == nullptr) {
        throw std::logic_error("no window backend installed (forms::setBackend)");
    }
    return *installed;
}

void setBackend(UiBackend* backend) {
    detail::program().backend = backend;
    // With nullptr the uncommitted-write handling is reset to empty.
    askAboutUncommittedWritesThrough(backend);
}

}  // namespace forms
