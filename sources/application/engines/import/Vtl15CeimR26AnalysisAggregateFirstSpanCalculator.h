#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The length of the first record of an earlier-generation analysis file's aggregate table, which
// has no record before it to measure from: the distance of its first two row times times the
// rows a record takes. Importer thread only.
class Vtl15CeimR26AnalysisAggregateFirstSpanCalculator
{
public:
    explicit Vtl15CeimR26AnalysisAggregateFirstSpanCalculator(qint32 rowsPerRecord);
    virtual ~Vtl15CeimR26AnalysisAggregateFirstSpanCalculator();

    void add(Vtl15CmtDateTime time);
    // Exactly two times collected.
    bool isComplete() const { return m_times.size() == 2; }
    // (second - first) x rows per record; 0 with a warning for other than two times or a second
    // time not after the first, 0 for a negative row count.
    Vtl15CmtDateTimeSpan span() const;

private:
    qint32 m_rowsPerRecord = 0;
    QVector<Vtl15CmtDateTime> m_times;
};

} // namespace Vtl15
