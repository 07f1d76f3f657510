#pragma once

#include "RamSortingCache.h"
#include "ReportsTableReaderSource.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"

#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {
class Vtl15CestSchemaProvider;
class Vtl15IeaArchiver;
class Vtl15IestAnalyzerCatalogue;
} // namespace Vtl15

namespace Reports {

// The table readers of an opened recording's archive: over the A1 schema of point 0 when the
// archive's analyzer is not supported, else of point 3 for a micro-installation or IEEE 519 norm
// recording and of point 1 for every other one. Keeps the archive and the reader context alive.
// The recording's settings and schema are read once, at construction: a norm report opens
// hundreds of readers, and decoding the settings for each of them took longer than reading
// their rows. Every reader is still made fresh.
class ArchiveTableReaderSource final : public ReportsTableReaderSource
{
public:
    ArchiveTableReaderSource(const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
                             const Vtl15::Vtl15IestAnalyzerCatalogue& catalogue,
                             const QSharedPointer<Vtl15::RamSortingCache>& readerContext);
    ~ArchiveTableReaderSource() override;

    std::unique_ptr<Vtl15::Vtl15IestTableReader>
    create(quint8 averaging, const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
           const Vtl15::Vtl15CmtDateTimeRange& period, double loadCurrentFirst,
           double loadCurrentSecond) const override;
    bool offersMeasureType(quint8 measureType) const override;
    bool keepsColumn(const Vtl15::Vtl15CmgValueTypeWithUnit& column) const override;
    bool isFirmwareCurrent() const override { return m_firmwareCurrent; }

    // The schema point of the archive's recording (0, 1 or 3).
    int schemaPoint() const { return m_schemaPoint; }

private:
    QSharedPointer<Vtl15::Vtl15IeaArchiver> m_archive;
    QSharedPointer<Vtl15::RamSortingCache> m_readerContext;
    int m_schemaPoint = 0;
    bool m_firmwareCurrent = true;
    // Null without an archive; its A1 schema is null when the point has none.
    std::unique_ptr<Vtl15::Vtl15CestSchemaProvider> m_schema;
    Vtl15::Vtl15CestAggregateA1TableReaderFactory::ColumnList m_files;
};

} // namespace Reports
