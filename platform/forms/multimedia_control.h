#pragma once
// The multimedia control of the alarm window: set at design to a device and a file, never driven. It keeps
// the window's member list complete; sound goes through PlaySound.
#include <string>

#include "platform/forms/control.h"

namespace forms {

class MultimediaControl : public Designed<MultimediaControl> {
  public:
    MultimediaControl(Form* form, std::string name)
        : Designed<MultimediaControl>(form, ControlKind::MultimediaControl, std::move(name)) {}

    const std::string& DeviceType() const { return deviceType_; }
    const std::string& FileName() const { return fileName_; }
    bool VisibleAtRunTime() const override { return false; }

    MultimediaControl& device(std::string deviceType, std::string fileName) {
        deviceType_ = std::move(deviceType);
        fileName_ = std::move(fileName);
        return *this;
    }

  private:
    std::string deviceType_;
    std::string fileName_;
};

}  // namespace forms
