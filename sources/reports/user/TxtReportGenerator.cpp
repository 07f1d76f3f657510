/*
 * Lays a report table out as aligned plain text in two passes over the rows. The first pass only
 * measures column widths, since the header line already needs the final ones; the second fetches
 * each row again and writes it. Both passes stop when the run is cancelled, but only the second
 * moves the progress. The clipboard form runs the same writer into a string.
 */
#include "TxtReportGenerator.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextDocumentFragment>

#include <algorithm>
#include <vector>

namespace Reports {

namespace {

constexpr char kColumnGap = ' ';
// The text form gives an aggregated row's flags and time in its first two columns.
constexpr int kJoinedColumns = 2;

} // namespace

bool TxtReportGenerator::writeText(QTextStream& stream)
{
    const ITableData& data = table();
    const int rows = data.rowCount();
    const WrittenColumns written = writtenColumns(data.columnCount(0), kJoinedColumns);
    const int columns = written.count();
    QStringList header;
    std::vector<int> widths(size_t(std::max(columns, 0)), 0);
    for (int column = 0; column < columns; ++column) {
        header << plainText(writtenHeader(written, column));
        widths[size_t(column)] = header.last().size();
    }
    for (int row = 0; row < rows; ++row) {
        // A cancel while measuring leaves the stream untouched, as nothing is written before this
        // loop ends.
        if (!shouldContinue()) {
            setFinished();
            return false;
        }
        const QStringList cells = writtenRow(written, row);
        for (int column = 0; column < columns; ++column)
            widths[size_t(column)] = std::max(widths[size_t(column)], cells.at(column).size());
    }
    for (const QString& line : headLines())
        stream << line << '\n';
    stream << '\n';
    const QStringList legend = legendLines(written);
    for (const QString& line : legend)
        stream << line << '\n';
    if (!legend.isEmpty())
        stream << '\n';
    auto writeLine = [&](const QStringList& cells) {
        QString line;
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                line += QLatin1Char(kColumnGap);
            line += cells.at(column).leftJustified(widths[size_t(column)]);
        }
        // Drops the last column's padding and the gaps left by empty cells at the end of the row.
        while (line.endsWith(QLatin1Char(kColumnGap)))
            line.chop(1);
        stream << line << '\n';
    };
    writeLine(header);
    bool completed = true;
    for (int row = 0; row < rows; ++row) {
        writeLine(writtenRow(written, row));
        if (!rowDone(row)) {
            // A cancel noticed after the last row still counts as complete: with 5 rows, stopping
            // at row 4 gives true, at row 3 false.
            completed = row + 1 == rows;
            break;
        }
    }
    stream.flush();
    setFinished();
    return completed;
}

QString TxtReportGenerator::plainText(const QString& html)
{
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html;
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // A line break in the markup would otherwise split the header line and spoil its measured
    // width.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QMimeData* TxtReportGenerator::createMime()
{
    QString text;
    QTextStream stream(&text);
    // Text cut short by a cancel is dropped, not handed out.
    if (!writeText(stream))
        return nullptr;
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

} // namespace Reports
