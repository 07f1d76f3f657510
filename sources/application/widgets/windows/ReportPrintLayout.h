#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtPrintSupport/QPrinter>

#include <functional>

class QTextDocument;

namespace Vtl15 {

// The printed page of the report windows: a report is laid out on a page whose printable width
// (the paper less the left and right margins) is a fixed number of layout units, whatever the
// printer's resolution and margins, and printed to the printer or to a PDF file.

// The paper size of the printer scaled so that its printable width is layoutWidth units; empty
// when the margins leave no printable width.
QSizeF reportLayoutSize(const QPrinter& printer, double layoutWidth);

// Lays the document out on the printer's page at layoutWidth units of printable width and prints
// it; false (nothing printed) when the margins leave no printable width.
bool printAtLayoutWidth(QTextDocument& document, QPrinter& printer, double layoutWidth);

// A PDF printer of the mode on a scratch file is handed to print; the file at path is replaced
// only by the whole printed PDF. False when print returns false or the file cannot be written.
bool writePrintedPdf(const QString& path, QPrinter::PrinterMode mode,
                     const std::function<bool(QPrinter& printer)>& print);

} // namespace Vtl15
