#pragma once
// A test's own world: a fresh temporary working folder holding a newly built delivered QUILRY.MDB and the
// delivered files (templates, pictures, help, sound), made the current folder; fresh program state (every
// window forgotten, reset hooks run); the headless backend installed for windows and report previews.
// Everything is put back when it ends.
//     testsupport::Sandbox sandbox;
//     sandbox.ui().answerBox(forms::vbYes);
#include <filesystem>

#include "platform/runtime/date.h"
#include "tests/support/current_folder.h"
#include "tests/support/headless_backend.h"
#include "tests/support/temporary_folder.h"

namespace testsupport {

class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    HeadlessBackend& ui() { return backend_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path file(const std::string& name) const { return folder_.file(name); }
    // The day the program takes for today while this sandbox lives.
    void setToday(runtime::Date day) { runtime::Date::setToday(day); }

  private:
    TemporaryFolder folder_;
    CurrentFolder current_;
    HeadlessBackend backend_;
};

}  // namespace testsupport
