/*
 * Builds the whole HTML page in memory and, when asked, writes it to a file. The public calls get
 * the page from pageText() and mark the run finished afterwards, so pageText() can be used without
 * ending the run. An empty page is the sign of a cancelled run, which writePage() answers with
 * false before it opens the target file.
 */
#include "HtmlReportGenerator.h"

#include "SaveFileCommit.h"

#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

namespace Reports {

namespace {

// One header line of the additional data: shown when its state is set.
struct HeaderField
{
    // Pointers to the getters of ReportAdditionalData, so that one loop serves all the fields; the
    // object is supplied at the call.
    QString (ReportAdditionalData::*title)() const;
    QString (ReportAdditionalData::*value)() const;
    bool (ReportAdditionalData::*state)() const;
};

// The order here is the order of the printed lines.
const HeaderField kHeaderFields[] = {
    {&ReportAdditionalData::placeTitle, &ReportAdditionalData::place,
     &ReportAdditionalData::placeState},
    {&ReportAdditionalData::objectTitle, &ReportAdditionalData::object,
     &ReportAdditionalData::objectState},
    {&ReportAdditionalData::reasonTitle, &ReportAdditionalData::reason,
     &ReportAdditionalData::reasonState},
    {&ReportAdditionalData::authorTitle, &ReportAdditionalData::author,
     &ReportAdditionalData::authorState},
    {&ReportAdditionalData::gpsCoordinateTitle, &ReportAdditionalData::gpsCoordinate,
     &ReportAdditionalData::gpsCoordinateState},
    {&ReportAdditionalData::noteTitle, &ReportAdditionalData::note,
     &ReportAdditionalData::noteState},
};

} // namespace

QString HtmlReportGenerator::html(const ReportAdditionalData& additionalData)
{
    const QString page = pageText(additionalData);
    setFinished();
    return page;
}

QStringList HtmlReportGenerator::headerDataLines(const ReportAdditionalData& additionalData)
{
    QStringList lines;
    for (const HeaderField& field : kHeaderFields) {
        // The parentheses around the member access are needed, as a call binds tighter than the .*
        // operator.
        if ((additionalData.*field.state)())
            lines << ReportAdditionalData::shownTitle((additionalData.*field.title)())
                    + QLatin1Char(' ') + (additionalData.*field.value)();
    }
    return lines;
}

QString HtmlReportGenerator::pageText(const ReportAdditionalData& additionalData)
{
    // The text is collected in a string, so a cancel part way leaves nothing behind on disk.
    const ITableData& data = table();
    QString page;
    QTextStream out(&page);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
        << user().title().toHtmlEscaped() << "</title></head><body>\n";
    for (const QString& line : headerDataLines(additionalData))
        out << "<p>" << line.toHtmlEscaped() << "</p>\n";
    for (const QString& line : headLines())
        out << "<p>" << line.toHtmlEscaped() << "</p>\n";
    // The HTML form gives an aggregated row's flags and time in its first column.
    const WrittenColumns written = writtenColumns(data.columnCount(1), 1);
    for (const QString& line : legendLines(written))
        out << "<p>" << line.toHtmlEscaped() << "</p>\n";
    const int rows = data.rowCount();
    const int columns = written.count();
    out << "<table border=\"1\" cellspacing=\"0\">\n<tr>";
    for (int column = 0; column < columns; ++column) {
        // The table's headers are HTML already; the writer's own are plain text.
        const QString header = writtenHeader(written, column);
        // Escaping a header that is HTML already would show its tags as text, while an unescaped
        // plain one could be read as markup.
        out << "<th>" << (column < written.own ? header.toHtmlEscaped() : header) << "</th>";
    }
    out << "</tr>\n";
    for (int row = 0; row < rows; ++row) {
        out << "<tr>";
        for (const QString& cell : writtenRow(written, row))
            out << "<td>" << cell.toHtmlEscaped() << "</td>";
        out << "</tr>\n";
        // Reports the row as done and asks whether to go on; a partly built page is dropped, as
        // callers take an empty string for a cancel.
        if (!rowDone(row))
            return QString();
    }
    out << "</table>\n</body></html>\n";
    out.flush();
    return page;
}

bool HtmlReportGenerator::writeHtml(const QString& fileName,
                                    const ReportAdditionalData& additionalData)
{
    // The finished flag is set after the file is written, so whoever waits for it does not find
    // the run finished while the file is still being replaced.
    const bool written = writePage(fileName, pageText(additionalData));
    setFinished();
    return written;
}

bool HtmlReportGenerator::writePage(const QString& fileName, const QString& page)
{
    if (page.isEmpty())
        return false;
    // Text goes to a temporary file first; leaving without a commit keeps the existing target as
    // it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << page;
    // Flushed before the status is read, as an error may show up when the buffered text reaches
    // the file.
    stream.flush();
    return stream.status() == QTextStream::Ok && Vtl15::commitWhole(file);
}

} // namespace Reports
