#pragma once

#include "Vtl15IestRowReader.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

namespace Vtl15 {

// A merged row over several rows whose stored rows repeat with their nominal spans: positions
// and counts are worked out from the spans over one cycle (the least common multiple of the
// spans), without reading the time stamps. Coinciding time stamps count once, the rows being
// assumed to start together. The inner rows are not owned and must outlive the row; one thread.
class Vtl15CestTallyDateTimeRow final : public Vtl15IestRowReader
{
public:
    // Builds the cycle and counts the rows; the inner rows are opened and closed for that.
    Vtl15CestTallyDateTimeRow(Vtl15CmtDateTimeSpan nominalSpan,
                              const QVector<Vtl15IestRowReader*>& rows);

    qint64 storedSize() const override { return 0; }
    // Opens (closes) every inner row; the first failing status at once.
    Status open() override;
    Status close() override;
    // Both position on the row at index "rows up to t" and, when that row lies after t, on the
    // one before it; past the end on the last row.
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekIndex(quint32 index) override;
    Vtl15CmtDateTime previous() override;
    Vtl15CmtDateTime next() override;
    Vtl15CmtDateTime advance() override;
    qint64 currentIndex() const override { return m_index; }
    Vtl15CmtDateTime current() const override { return m_currentTime; }
    Vtl15CmtDateTimeSpan currentSpan() const override;
    // Inclusion and exclusion over the inner rows' counts.
    qint64 countInRange(const Vtl15CmtDateTimeRange& range) const override;
    quint8 rowFlag() const override;
    QString className() const override;

    // Rows of the whole recording, counted at construction.
    qint64 totalRows() const { return m_total; }
    // Entries of one cycle.
    int cycleEntries() const { return m_pattern.size(); }

private:
    struct Entry
    {
        quint64 offsetNs = 0;
        QVector<Vtl15IestRowReader*> rows;
    };

    void buildPattern();
    void startAtFirstRow();
    Vtl15CmtDateTime seekCounted(Vtl15CmtDateTime t);

    Vtl15IestRowReader* m_current = nullptr;
    Vtl15CmtDateTime m_currentTime;
    QVector<Vtl15IestRowReader*> m_rows;
    QHash<Vtl15IestRowReader*, qint64> m_perCycle;
    QVector<Entry> m_pattern;
    quint64 m_cycleNs = 0;
    qint64 m_index = -1;
    qint64 m_total = 0;
};

} // namespace Vtl15
