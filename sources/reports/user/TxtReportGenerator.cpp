#include "TxtReportGenerator.h"

#include <QtCore/QMimeData>

#include <algorithm>
#include <functional>
#include <vector>

namespace Reports {

namespace {

constexpr char kColumnGap = ' ';

} // namespace

bool TxtReportGenerator::writeText(QTextStream& stream)
{
    const ITableData& data = table();
    const int rows = data.rowCount();
    const int columns = data.columnCount(0);
    std::vector<int> widths(size_t(std::max(columns, 0)), 0);
    for (int column = 0; column < columns; ++column)
        widths[size_t(column)] = data.headerText(column).size();
    for (int row = 0; row < rows; ++row) {
        if (!shouldContinue()) {
            setFinished();
            return false;
        }
        for (int column = 0; column < columns; ++column)
            widths[size_t(column)] =
                std::max(widths[size_t(column)], data.cellText(row, column).size());
    }
    for (const QString& line : headLines())
        stream << line << '\n';
    stream << '\n';
    auto writeLine = [&](const std::function<QString(int)>& text) {
        QString line;
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                line += QLatin1Char(kColumnGap);
            line += text(column).leftJustified(widths[size_t(column)]);
        }
        while (line.endsWith(QLatin1Char(kColumnGap)))
            line.chop(1);
        stream << line << '\n';
    };
    writeLine([&](int column) { return data.headerText(column); });
    bool completed = true;
    for (int row = 0; row < rows; ++row) {
        writeLine([&](int column) { return data.cellText(row, column); });
        if (!rowDone(row)) {
            completed = row + 1 == rows;
            break;
        }
    }
    stream.flush();
    setFinished();
    return completed;
}

QMimeData* TxtReportGenerator::createMime()
{
    QString text;
    QTextStream stream(&text);
    if (!writeText(stream))
        return nullptr;
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

} // namespace Reports
