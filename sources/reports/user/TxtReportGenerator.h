#pragma once

#include "ReportsUserGenerator.h"

#include <QtCore/QTextStream>

class QMimeData;

namespace Reports {

// Writes the user report as plain text: the head lines, the legend of the flag letters, then the
// table with every column as wide as its widest text and columns one space apart; headers given
// as HTML are written as plain text.
class TxtReportGenerator : public ReportsUserGenerator
{
    Q_OBJECT

public:
    using ReportsUserGenerator::ReportsUserGenerator;

    // False when the run was cancelled (the stream then holds the rows written so far).
    bool writeText(QTextStream& stream);
    // The text as plain text mime data; null when cancelled.
    QMimeData* createMime();

    // A header text of HTML markup as plain text on one line.
    static QString plainText(const QString& html);
};

} // namespace Reports
