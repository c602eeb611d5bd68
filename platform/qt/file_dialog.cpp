/*
 * Turns a forms file-dialog request into a modal Qt file dialog and returns the chosen path.
 * nameFilters converts the pipe-separated description and pattern pairs into Qt filter strings.
 * runFileDialog sets the mode, filters, start folder and start name, then runs the dialog.
 */
#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/qt_convert.h"
#include "platform/runtime/files.h"

namespace qtui {

QStringList nameFilters(const std::string& filter) {
    QStringList parts = toQt(filter).split(QLatin1Char('|'));
    // A trailing "|" leaves an empty last part; dropping it keeps the pairs aligned, e.g. "Text
    // (*.txt)|*.txt|" splits into three parts, then two.
    if (!parts.isEmpty() && parts.back().isEmpty()) {
        parts.removeLast();
    }
    QStringList filters;
    // Walks description and pattern pairs; a lone last description without patterns is skipped, so
    // "A|*.a|B" yields one filter.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[at + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            // E.g. "Text Files (*.txt)" with "*.txt; *.log" becomes "Text Files (*.txt) (*.txt
            // *.log)", and Qt reads only the last bracket.
            patterns << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
        }
        filters << parts[at] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

std::optional<std::string> runFileDialog(const forms::FileDialogRequest& request, QWidget* parent) {
    QFileDialog dialog(parent, toQt(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(request.kind == forms::FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                                     : QFileDialog::AcceptSave);
    // No window asks for a file that exists already: a backup, an export or a note may go to a new one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1; values below 1 pick the first filter and values past the end
        // pick the last, e.g. 5 with two filters picks the second.
        const auto index = static_cast<qsizetype>(std::max(1, request.filterIndex) - 1);
        dialog.selectNameFilter(filters[std::min(index, filters.size() - 1)]);
    }
    const QString current = toQt(runtime::currentFolder().string());
    if (request.fileName.empty()) {
        dialog.setDirectory(current);
    } else {
        // A relative name resolves against the current folder; an absolute one keeps its own
        // folder.
        const QFileInfo start(QDir(current), toQt(request.fileName));
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    // A rejected dialog and an empty selection both count as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Native separators give backslashes on Windows.
    return fromQt(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

}  // namespace qtui
