#pragma once

#include "ReportsUserGenerator.h"

namespace Reports {

// Writes the user report as CSV files: a header line and one line per row, cells in the text
// delimiter when they hold it, the separator or a line break. Split rows or columns give several
// files named "<base>_<n>.<suffix>", each with the leading columns and the header line.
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
