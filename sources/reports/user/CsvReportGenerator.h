#pragma once

#include "ReportsUserGenerator.h"

namespace Reports {

// Writes the user report as CSV files: a header line and one line per row, cells in the text
// delimiter when they hold it, the separator or a line break; an aggregated table's flags and
// time go into the writer's own flags, date and time columns, flag values as letters. Split rows
// or columns give several files named "<base>_<n>.<suffix>", each with the leading columns and the
// header line. The files carry no report head, so that they open as plain tables.
class CsvReportGenerator : public ReportsUserGenerator
{
    Q_OBJECT

public:
    using ReportsUserGenerator::ReportsUserGenerator;

    // False when a file cannot be written or the run was cancelled; a file is only replaced once
    // it is complete.
    bool writeCsv(const QString& baseName, const QString& directoryPath, const QString& suffix,
                  bool splitRows, int rowsPerFile, bool splitColumns, int columnsPerFile,
                  const QString& textDelimiter, const QString& separator);

    // The cell as CSV writes it.
    static QString quoted(const QString& text, const QString& textDelimiter,
                          const QString& separator);
};

} // namespace Reports
