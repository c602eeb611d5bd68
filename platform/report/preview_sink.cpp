/*
 * Keeps one registered backend in a file-level pointer; registering again replaces it.
 */
#include "platform/report/preview_sink.h"

namespace report {

namespace {

PreviewSink* registered = nullptr;

}  // namespace

void setPreviewSink(PreviewSink* sink) {
    registered = sink;
}

PreviewSink* previewSink() {
    return registered;
}

}  // namespace report
