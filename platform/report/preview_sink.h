#pragma once
// Where a finished run goes: the backend that shows the preview window (Qt) or records the run (tests). The
// report layer knows no window system; a backend registers itself here.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/report/document.h"

namespace report {

// The report control's settings at the moment the run started.
struct RunSettings {
    std::string fileName;
    std::string formula;
    std::map<int, std::string> sortFields;       // the indexes that were not empty
    std::map<int, std::string> parameterFields;  // the indexes that were not empty
    std::string windowTitle;                     // as set on the control ("" when none is set)
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Preview {
    std::shared_ptr<const Document> document;  // never changes once made
    std::string title;                         // the window's title
    int left = 0;                              // screen pixels
    int top = 0;
    int width = 0;
    int height = 0;
    RunSettings settings;
    std::size_t rowsSelected = 0;  // rows of the main source the selection formula chose
};

class PreviewSink {
  public:
    virtual ~PreviewSink() = default;
    // Shows the preview and returns; the preview stays open on its own.
    virtual void showPreview(const Preview& preview) = 0;
};

// The backend that shows previews; nullptr when none is registered.
void setPreviewSink(PreviewSink* sink);
PreviewSink* previewSink();

}  // namespace report
