/*
 * Keeps one SharedState, built on first call; reset overwrites it whole.
 */
#include "window_kit/shared_state.h"

namespace quill {

SharedState& shared() {
    static SharedState state;
    return state;
}

void resetSharedState() {
    shared() = SharedState{};
}

}  // namespace quill
