/*
 * Scales a report's page to a fixed printable width, prints the document on it and writes printed
 * PDFs by way of a scratch file.
 */
#include "ReportPrintLayout.h"

#include "SaveFileCommit.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>

namespace Vtl15 {

namespace {

constexpr double kPointsPerInch = 72.0;

} // namespace

QSizeF reportLayoutSize(const QPrinter& printer, double layoutWidth)
{
    const QMarginsF points = printer.pageLayout().margins(QPageLayout::Point);
    const double pixelsPerPoint = printer.resolution() / kPointsPerInch;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // Margins come in points and the paper in device pixels, hence the conversion. At 144 dpi a
    // point is 2 pixels: paper 1000 wide with margins of 50 points each leaves 800, and a
    // layoutWidth of 400 gives the factor 0.5 and a page 500 wide.
    const double printable = paper.width() - (points.left() + points.right()) * pixelsPerPoint;
    if (printable <= 0)
        return QSizeF();
    const double factor = layoutWidth / printable;
    return QSizeF(paper.width() * factor, paper.height() * factor);
}

bool printAtLayoutWidth(QTextDocument& document, QPrinter& printer, double layoutWidth)
{
    const QSizeF size = reportLayoutSize(printer, layoutWidth);
    if (size.isEmpty())
        return false;
    // The size has to be set before print, which pages the document by it. It stays set on the
    // document afterwards.
    document.setPageSize(size);
    document.print(&printer);
    return true;
}

bool writePrintedPdf(const QString& path, QPrinter::PrinterMode mode,
                     const std::function<bool(QPrinter& printer)>& print)
{
    // The printer writes into a scratch file; the chosen file is replaced only by a whole PDF.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString scratchPath = scratch.filePath(QStringLiteral("report.pdf"));
    {
        // The inner block ends the printer's life before the scratch file is read, so that the PDF
        // is finished and closed by then.
        QPrinter printer(mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(scratchPath);
        if (!print(printer))
            return false;
    }
    QFile written(scratchPath);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // After a short write commitWhole is not called, and the QSaveFile drops its data when
    // destroyed, leaving the file at path as it was.
    return file.write(bytes) == bytes.size() && commitWhole(file);
}

} // namespace Vtl15
