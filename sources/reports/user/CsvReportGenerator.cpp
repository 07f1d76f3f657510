/*
 * Writes the user report as one CSV file or as a grid of files, cutting the rows into blocks and
 * the value columns into groups. Each file repeats the fixed leading columns and the header line,
 * and goes through a QSaveFile that is committed after its last row. The first failure or a cancel
 * ends both loops; parts committed earlier stay on disk. The run is marked finished on success and
 * on failure alike.
 */
#include "CsvReportGenerator.h"

#include "SaveFileCommit.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QVector>

#include <algorithm>
#include <functional>

namespace Reports {

QString CsvReportGenerator::quoted(const QString& text, const QString& textDelimiter,
                                   const QString& separator)
{
    // Without a text delimiter nothing can be enclosed, so the text goes out as it is.
    const bool needsDelimiter = !textDelimiter.isEmpty()
        && (text.contains(textDelimiter) || (!separator.isEmpty() && text.contains(separator))
            || text.contains(QLatin1Char('\n')));
    if (!needsDelimiter)
        return text;
    QString inner = text;
    // Delimiters inside are doubled before the outer pair is added, so the outer pair stays
    // single: with " as delimiter, a"b becomes "a""b".
    inner.replace(textDelimiter, textDelimiter + textDelimiter);
    return textDelimiter + inner + textDelimiter;
}

bool CsvReportGenerator::writeCsv(const QString& baseName, const QString& directoryPath,
                                  const QString& suffix, bool splitRows, int rowsPerFile,
                                  bool splitColumns, int columnsPerFile,
                                  const QString& textDelimiter, const QString& separator)
{
    const ITableData& data = table();
    const int rows = data.rowCount();
    // The raw form gives an aggregated row's flags and time in its first column.
    const WrittenColumns written = writtenColumns(data.columnCount(0), 1);
    const int columns = written.count();
    const int fixed = std::min(written.fixed, columns);
    const int valueColumns = columns - fixed;
    // Without a split the step is the whole count, at least 1 so that the divisions below hold for
    // an empty table.
    const int rowStep = splitRows && rowsPerFile > 0 ? rowsPerFile : std::max(rows, 1);
    const int columnStep =
        splitColumns && columnsPerFile > 0 ? columnsPerFile : std::max(valueColumns, 1);
    // Rounds up: 250 rows at 100 per file give (250 + 99) / 100 = 3 files. No rows still give one
    // file with the header line.
    const int rowParts = std::max(1, (rows + rowStep - 1) / rowStep);
    const int columnParts = std::max(1, (valueColumns + columnStep - 1) / columnStep);
    const bool several = rowParts * columnParts > 1;
    const QDir directory(directoryPath);
    int part = 0;
    int rowsWritten = 0;
    bool ok = true;
    for (int rowPart = 0; ok && rowPart < rowParts; ++rowPart) {
        for (int columnPart = 0; ok && columnPart < columnParts; ++columnPart) {
            ++part;
            const QString name =
                several ? QStringLiteral("%1_%2").arg(baseName).arg(part) : baseName;
            QSaveFile file(
                directory.filePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                ok = false;
                break;
            }
            QTextStream stream(&file);
            stream.setCodec("UTF-8");
            QVector<int> shown;
            for (int column = 0; column < fixed; ++column)
                shown << column;
            // With 2 fixed columns, 8 value columns and 3 per file, the parts start at columns 2,
            // 5 and 8; the last one holds just 8 and 9.
            const int firstValue = fixed + columnPart * columnStep;
            for (int column = firstValue; column < std::min(columns, firstValue + columnStep);
                 ++column)
                shown << column;
            auto writeLine = [&](const std::function<QString(int)>& text) {
                QStringList cells;
                for (int column : shown)
                    cells << quoted(text(column), textDelimiter, separator);
                stream << cells.join(separator) << '\n';
            };
            writeLine([&](int column) { return writtenHeader(written, column); });
            const int firstRow = rowPart * rowStep;
            for (int row = firstRow; row < std::min(rows, firstRow + rowStep); ++row) {
                const QStringList cells = writtenRow(written, row);
                writeLine([&](int column) { return cells.at(column); });
                if (!shouldContinue()) {
                    ok = false;
                    break;
                }
                // Every column part goes through all the rows again, so the full amount of work is
                // rows times column parts.
                const int total = rows * columnParts;
                setProgressValue(total > 0 ? double(++rowsWritten) / double(total) : 1.0);
            }
            // The stream buffers its text, so a write error may first show in the status after
            // this flush.
            stream.flush();
            ok = ok && stream.status() == QTextStream::Ok && Vtl15::commitWhole(file);
        }
    }
    setFinished();
    return ok;
}

} // namespace Reports
