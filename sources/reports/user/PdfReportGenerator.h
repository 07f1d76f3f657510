#pragma once

#include "HtmlReportGenerator.h"

class QPagedPaintDevice;
class QPrinter;

namespace Reports {

// Prints the user report onto paged devices (a PDF file or a real printer): the logo, the header
// data, the head lines and the flag legend on the first page, then the table laid out once and
// cut into pages: as many rows as a page holds and as many columns as fit its width, the header
// row and the leading fixed columns repeated on every page. The rows of a page go on as many
// pages as their columns need before the next rows follow. Every row and column of the HTML
// form is printed; a cell wider than its column wraps inside it.
class PdfReportGenerator : public HtmlReportGenerator
{
    Q_OBJECT

public:
    using HtmlReportGenerator::HtmlReportGenerator;

    // False when the run was cancelled or nothing could be printed. A printer that writes a PDF
    // file gets the file only once the whole report is in it: a cancelled or failed run leaves an
    // earlier file as it was. A real printer's job is aborted when the run is cancelled.
    bool print(QPrinter& printer, const QString& logoPath, const QString& temporaryPath,
               const ReportAdditionalData& additionalData);
    // Paints the report onto the device from its current page on, without marking the run
    // finished. False when cancelled or when the device cannot be painted on.
    bool printPages(QPagedPaintDevice& device, const QString& logoPath,
                    const ReportAdditionalData& additionalData);
};

} // namespace Reports
