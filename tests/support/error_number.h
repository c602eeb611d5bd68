#pragma once
// The error number a step raises, for tests that compare it with the number a window would show. Header only,
// so the tests of the lower layers use it without the sandbox library.
#include "platform/runtime/error.h"

namespace testsupport {

// The number of the RuntimeError the work raises, 0 when it raises none.
template <class Work>
int errorOf(Work&& work) {
    try {
        work();
    } catch (const runtime::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testsupport
