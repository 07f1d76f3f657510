#include "PdfReportGenerator.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>

namespace Reports {

bool PdfReportGenerator::print(QPrinter& printer, const QString& logoPath,
                               const QString& temporaryPath,
                               const ReportAdditionalData& additionalData)
{
    Q_UNUSED(temporaryPath)
    QString page = pageText(additionalData);
    if (page.isEmpty()) {
        setFinished();
        return false;
    }
    if (!logoPath.isEmpty() && QFileInfo(logoPath).isFile()) {
        const QString logo = QStringLiteral("<p><img src=\"%1\"></p>\n")
                                 .arg(QUrl::fromLocalFile(logoPath).toString().toHtmlEscaped());
        page.replace(QStringLiteral("<body>\n"), QStringLiteral("<body>\n") + logo);
    }
    QTextDocument document;
    document.setHtml(page);
    document.print(&printer);
    setFinished();
    return printer.printerState() != QPrinter::Error;
}

} // namespace Reports
