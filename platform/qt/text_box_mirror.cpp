/*
 * Mirrors a text box model onto a QLineEdit or, for several lines, a QPlainTextEdit. Edits and
 * caret moves go to the model through fromUser, text first and then the selection. A selection is
 * sent only when the widget's text equals the model's. Model changes come back through update,
 * which touches the widget only where it differs. Positions cross between the two through
 * modelPosition and qtPosition, and multi-line text converts between the model's CR LF and the
 * widget's LF.
 */
#include "platform/qt/text_box_mirror.h"

#include <QTextCursor>

#include "platform/forms/text_editing.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/text_positions.h"

namespace qtui {

// --- one line ---

LineTextBoxMirror::LineTextBoxMirror(forms::TextBox& box, QWidget* parent)
    : ControlMirror(box, new QLineEdit(parent)), box_(box), view_(static_cast<QLineEdit*>(widget())) {
    // textEdited fires for typing but not for setText, so text set from the model does not come
    // back as an edit.
    QObject::connect(view_, &QLineEdit::textEdited, context(), [this](const QString& text) {
        fromUser([&] { box_.userEdited(fromQt(text)); });
        // The selection is sent after the text, so a caret moved by typing reaches the model once
        // the model holds the new text.
        sendSelection();
    });
    QObject::connect(view_, &QLineEdit::selectionChanged, context(), [this] { sendSelection(); });
    QObject::connect(view_, &QLineEdit::cursorPositionChanged, context(), [this] { sendSelection(); });
}

// Qt may move the caret before it reports the new text: a caret in a text the model does not hold yet waits
// for the text, or the model would clamp it to the old text and push it back.
void LineTextBoxMirror::sendSelection() {
    if (!live() || syncing()) {
        return;
    }
    const QString text = view_->text();
    if (fromQt(text) != box_.Text()) {
        return;
    }
    // Without a selection, the caret stands for an empty selection at its position.
    const int start = view_->hasSelectedText() ? view_->selectionStart() : view_->cursorPosition();
    const int end = view_->hasSelectedText() ? view_->selectionEnd() : start;
    const int modelStart = modelPosition(text, start, false);
    const int modelLength = modelPosition(text, end, false) - modelStart;
    if (modelStart != box_.SelStart() || modelLength != box_.SelLength()) {
        fromUser([&] { box_.userSelect(modelStart, modelLength); });
    }
}

void LineTextBoxMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Text:
            // Text is set only when it differs, since setText moves the caret and drops the
            // selection.
            if (fromQt(view_->text()) != box_.Text()) {
                view_->setText(toQt(box_.Text()));
            }
            break;
        case forms::Prop::Locked:
            view_->setReadOnly(box_.Locked());
            break;
        case forms::Prop::MaxLength:
            view_->setMaxLength(box_.MaxLength() > 0 ? box_.MaxLength() : 32767);
            break;
        case forms::Prop::TextSelection: {
            const QString text = view_->text();
            const int start = qtPosition(text, box_.SelStart(), false);
            const int end = qtPosition(text, box_.SelStart() + box_.SelLength(), false);
            // A selection the widget already shows keeps its direction: Shift+Left goes on growing it.
            const int shownStart =
                view_->hasSelectedText() ? view_->selectionStart() : view_->cursorPosition();
            const int shownEnd = view_->hasSelectedText() ? view_->selectionEnd() : shownStart;
            if (shownStart != start || shownEnd != end) {
                view_->setSelection(start, end - start);
            }
            break;
        }
        default:
            break;
    }
}

// --- several lines ---

MultiLineTextBoxMirror::MultiLineTextBoxMirror(forms::TextBox& box, QWidget* parent)
    : ControlMirror(box, new QPlainTextEdit(parent)),
      box_(box),
      view_(static_cast<QPlainTextEdit*>(widget())) {
    // Horizontal or both bars turn wrapping off. Any other setting leaves the bars off and wraps
    // text at the widget's width.
    const int bars = box.ScrollBars();
    const bool horizontal = bars == forms::vbHorizontal || bars == forms::vbBoth;
    const bool vertical = bars == forms::vbVertical || bars == forms::vbBoth;
    view_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on instead of typing a tab character.
    view_->setTabChangesFocus(true);
    QObject::connect(view_, &QPlainTextEdit::textChanged, context(), [this] { sendText(); });
    QObject::connect(view_, &QPlainTextEdit::selectionChanged, context(), [this] { sendSelection(); });
    QObject::connect(view_, &QPlainTextEdit::cursorPositionChanged, context(), [this] { sendSelection(); });
}

// Typing past MaxLength is undone: the box keeps what the model holds.
void MultiLineTextBoxMirror::sendText() {
    if (!live() || syncing()) {
        return;
    }
    const std::string text = withCrLf(view_->toPlainText());
    const forms::EditableText edited{text};
    const forms::EditableText before{box_.Text()};
    // Only growth past the limit is refused. A text already over the limit that gets shorter still
    // reaches the model.
    if (box_.MaxLength() > 0 && edited.length() > box_.MaxLength() && edited.length() > before.length()) {
        // The guard is held while the model's text is put back, and the caret returns to its old
        // position, clamped to the restored text's length.
        const Syncing restoring(*this);
        const int caret = view_->textCursor().position();
        view_->setPlainText(withLineFeeds(box_.Text()));
        QTextCursor cursor = view_->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(view_->toPlainText().size())));
        view_->setTextCursor(cursor);
        return;
    }
    fromUser([&] { box_.userEdited(text); });
    sendSelection();
}

void MultiLineTextBoxMirror::sendSelection() {
    if (!live() || syncing()) {
        return;
    }
    const QString text = view_->toPlainText();
    if (withCrLf(text) != box_.Text()) {
        return;  // the caret waits for its text, as in a one-line box
    }
    const QTextCursor cursor = view_->textCursor();
    const int modelStart = modelPosition(text, cursor.selectionStart(), true);
    const int modelLength = modelPosition(text, cursor.selectionEnd(), true) - modelStart;
    if (modelStart != box_.SelStart() || modelLength != box_.SelLength()) {
        fromUser([&] { box_.userSelect(modelStart, modelLength); });
    }
}

void MultiLineTextBoxMirror::update(forms::Prop prop) {
    switch (prop) {
        case forms::Prop::Text:
            if (withCrLf(view_->toPlainText()) != box_.Text()) {
                view_->setPlainText(withLineFeeds(box_.Text()));
            }
            break;
        case forms::Prop::Locked:
            view_->setReadOnly(box_.Locked());
            break;
        case forms::Prop::TextSelection: {
            const QString text = view_->toPlainText();
            const int start = qtPosition(text, box_.SelStart(), true);
            const int end = qtPosition(text, box_.SelStart() + box_.SelLength(), true);
            QTextCursor cursor = view_->textCursor();
            if (cursor.selectionStart() == start && cursor.selectionEnd() == end) {
                break;  // shown already: the selection keeps its direction
            }
            // Placing the anchor first and then moving with KeepAnchor selects from start to end,
            // leaving the caret at the end.
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            view_->setTextCursor(cursor);
            break;
        }
        default:
            break;
    }
}

}  // namespace qtui
