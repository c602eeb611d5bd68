/*
 * Mirrors a combo box on a QComboBox subclass that marks the activation Qt sends while the box
 * loses the focus. Edits in the line edit go to userEdited and picks from the list go to userPick,
 * both through fromUser; after an activation the mirror re-reads Text from the model. Changes to
 * the entries are held back and shown later by showHeldBack, which also restores the current entry
 * and text.
 */
#include "platform/qt/combo_box_mirror.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/qt_convert.h"

namespace qtui {

// Qt takes a typed text that matches an entry for a pick when the box loses the focus; a person only picks
// from the list (or with the arrow keys), so that one is told apart.
class ComboWidget : public QComboBox {
  public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}
    bool finishingEdit() const { return finishingEdit_; }

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        // The flag is on only while Qt handles the focus-out, so an activated signal raised inside
        // it is known not to be a pick.
        finishingEdit_ = true;
        QComboBox::focusOutEvent(event);
        finishingEdit_ = false;
    }

  private:
    bool finishingEdit_ = false;
};

ComboBoxMirror::ComboBoxMirror(forms::ComboBox& combo, QWidget* parent)
    : ControlMirror(combo, new ComboWidget(parent)),
      combo_(combo),
      view_(static_cast<ComboWidget*>(widget())) {
    // The drop-down list style is not editable and has no line edit; the other styles accept typed
    // text.
    view_->setEditable(combo.Style() != forms::vbComboDropdownList);
    // Typed text never adds an entry to the list; the entries come from the model only.
    view_->setInsertPolicy(QComboBox::NoInsert);
    view_->setMaxVisibleItems(12);
    if (QLineEdit* line = view_->lineEdit()) {
        // Without a completer Qt does not fill in typed text from the entries, so the text stays
        // what was typed.
        view_->setCompleter(nullptr);
        // textEdited fires only for typing, not for setEditText, so showing the model's text is
        // not taken for an edit.
        QObject::connect(line, &QLineEdit::textEdited, context(),
                         [this](const QString& text) { fromUser([&] { combo_.userEdited(fromQt(text)); }); });
    }
    QObject::connect(view_, &QComboBox::activated, context(), [this](int index) {
        if (!view_->finishingEdit()) {
            fromUser([&] { combo_.userPick(index); });
        }
        if (live()) {
            // Puts the model's text and entry back into the widget after Qt changed them itself.
            changed(forms::Prop::Text);
        }
    });
}

void ComboBoxMirror::showHeldBack() {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(combo_.ListCount()));
    for (int i = 0; i < combo_.ListCount(); ++i) {
        entries.push_back(combo_.List(i));
    }
    shown_.show(*view_, std::move(entries));
    // Once the entries are shown, the current entry and text are shown as well, since they were
    // skipped while held back.
    showCurrent();
}

void ComboBoxMirror::showCurrent() {
    // Set only when they differ, so while a person types, the same text is not put back into the
    // line edit, where setEditText would move the caret.
    if (view_->currentIndex() != combo_.ListIndex()) {
        view_->setCurrentIndex(combo_.ListIndex());
    }
    if (view_->isEditable() && fromQt(view_->currentText()) != combo_.Text()) {
        view_->setEditText(toQt(combo_.Text()));
    }
}

void ComboBoxMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Items:
            // While the entries are held back, ListIndex and Text changes wait for showHeldBack,
            // because the index might not exist in the widget yet.
            holdBack();
            break;
        case forms::Prop::ListIndex:
        case forms::Prop::Text:
            if (!heldBack()) {
                showCurrent();
            }
            break;
        default:
            break;
    }
}

}  // namespace qtui
