/*
 * Declares Label, a control whose caption, alignment, border and word wrap are plain fields. Each
 * Set method changes one field and then notifies with the matching Prop. The lower-case design
 * setters such as caption and centred only change the field and return the label, so they can be
 * chained.
 */
#pragma once
// Label: a caption, aligned, optionally bordered and word-wrapped. Its "&" key focuses the next control.
#include <string>

#include "platform/forms/control.h"

namespace forms {

// Values for SetAlignment; centred and rightAligned set the last two. SetAlignment stores any int
// without checking it.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

class Label : public Designed<Label> {
  public:
    Label(Form* form, std::string name, int index = -1)
        : Designed<Label>(form, ControlKind::Label, std::move(name), index) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) {
        caption_ = caption;
        notify(Prop::Caption);
    }
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment) {
        alignment_ = alignment;
        notify(Prop::Alignment);
    }
    // BorderStyle and WordWrap have no Set method: only the design setters bordered and wordWrap
    // change them.
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line
    bool WordWrap() const { return wordWrap_; }

    // The caption goes out as it stands, "&" included, to whatever looks up access keys.
    std::string accessCaption() const override { return caption_; }

    // The design setters call no notify, unlike the Set methods.
    Label& caption(std::string caption) {
        caption_ = std::move(caption);
        return *this;
    }
    Label& centred() {
        alignment_ = vbCenter;
        return *this;
    }
    Label& rightAligned() {
        alignment_ = vbRightJustify;
        return *this;
    }
    Label& bordered() {
        borderStyle_ = 1;
        return *this;
    }
    Label& wordWrap() {
        wordWrap_ = true;
        return *this;
    }

  private:
    std::string caption_;
    int alignment_ = vbLeftJustify;
    int borderStyle_ = 0;
    bool wordWrap_ = false;
};

}  // namespace forms
