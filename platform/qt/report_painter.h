#pragma once
// Draws the pages of a laid-out report with QPainter - in the preview, on the printer and into PDF files - at
// their true size: the layout's points are the painter's units.
#include <QString>

#include "platform/report/document.h"

class QPainter;

namespace report {

// Draws one page. The painter's coordinates must be points with the origin at the paper's top left (scale a
// device painter by its dots per inch / 72 first).
void paintPage(QPainter& painter, const Page& page);

// Writes every page to a PDF file on US Letter paper without margins, at 100 %. Returns false when the file
// cannot be written.
bool writePdf(const Document& document, const QString& file, const QString& title);

}  // namespace report
