#pragma once

#include "RamSortingCache.h"
#include "ReportsTableReaderSource.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {
class Vtl15IeaArchiver;
class Vtl15IestAnalyzerCatalogue;
} // namespace Vtl15

namespace Reports {

// The table readers of an opened recording's archive: over the A1 schema of point 0 when the
// archive's analyzer is not supported, else of point 3 for a micro-installation or IEEE 519 norm
// recording and of point 1 for every other one. Keeps the archive and the reader context alive;
// the analyzer catalogue must outlive the source.
class ArchiveTableReaderSource final : public ReportsTableReaderSource
{
public:
    ArchiveTableReaderSource(const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
                             const Vtl15::Vtl15IestAnalyzerCatalogue& catalogue,
                             const QSharedPointer<Vtl15::RamSortingCache>& readerContext);

    std::unique_ptr<Vtl15::Vtl15IestTableReader>
    create(quint8 averaging, const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
           const Vtl15::Vtl15CmtDateTimeRange& period, double loadCurrentFirst,
           double loadCurrentSecond) const override;
    bool offersMeasureType(quint8 measureType) const override;

    // The schema point of the archive's recording (0, 1 or 3).
    int schemaPoint() const;

private:
    QSharedPointer<Vtl15::Vtl15IeaArchiver> m_archive;
    const Vtl15::Vtl15IestAnalyzerCatalogue& m_catalogue;
    QSharedPointer<Vtl15::RamSortingCache> m_readerContext;
};

} // namespace Reports
