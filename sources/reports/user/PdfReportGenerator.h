#pragma once

#include "HtmlReportGenerator.h"

class QPrinter;

namespace Reports {

// Prints the user report's HTML page onto a printer (a PDF file or a real printer), the logo of
// the header data above it.
class PdfReportGenerator : public HtmlReportGenerator
{
    Q_OBJECT

public:
    using HtmlReportGenerator::HtmlReportGenerator;

    // False when the run was cancelled or nothing could be printed.
    bool print(QPrinter& printer, const QString& logoPath, const QString& temporaryPath,
               const ReportAdditionalData& additionalData);
};

} // namespace Reports
