#pragma once

#include "ReportsUserGenerator.h"

namespace Reports {

// Writes the user report as an HTML page: the header data, the head lines and the legend of the
// flag letters above one table of the rows. The HTML table data gives its headers as HTML; every
// other text is escaped.
class HtmlReportGenerator : public ReportsUserGenerator
{
    Q_OBJECT

public:
    using ReportsUserGenerator::ReportsUserGenerator;

    // The page; empty when the run was cancelled.
    QString html(const ReportAdditionalData& additionalData);
    // False when the file cannot be written or the run was cancelled; the file is only replaced
    // once complete.
    bool writeHtml(const QString& fileName, const ReportAdditionalData& additionalData);

protected:
    // The page without marking the run finished; empty when cancelled.
    QString pageText(const ReportAdditionalData& additionalData);
    // The lines of the header data items whose state is set ("title value"), plain text.
    static QStringList headerDataLines(const ReportAdditionalData& additionalData);

private:
    static bool writePage(const QString& fileName, const QString& page);
};

} // namespace Reports
