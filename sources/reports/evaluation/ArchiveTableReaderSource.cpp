#include "ArchiveTableReaderSource.h"

#include "AggregateTableReaders.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IeaArchiver.h"

namespace Reports {
namespace {

constexpr int kUnsupportedAnalyzerPoint = 0;
constexpr int kStandardPoint = 1;
constexpr int kFastStreamWithStandardPoint = 3;

// The columns as the archive's schemas name them: a quantity without harmonic order is stored
// with order 0, while the evaluation asks for it without one (-1), which no stored column
// equals.
QVector<Vtl15::Vtl15CmgValueTypeWithUnit>
storedColumns(const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns)
{
    QVector<Vtl15::Vtl15CmgValueTypeWithUnit> stored;
    stored.reserve(columns.size());
    for (const Vtl15::Vtl15CmgValueTypeWithUnit& column : columns) {
        Vtl15::Vtl15CmgValueType type = column.valueType();
        if (!type.showsHarmonicOrder()
            && type.harmonicOrder() == Vtl15::Vtl15CmgValueType::kNoHarmonicOrder)
            type.setHarmonicOrder(0);
        stored.append(Vtl15::Vtl15CmgValueTypeWithUnit(type, column.averaging(), column.unit()));
    }
    return stored;
}

} // namespace

ArchiveTableReaderSource::ArchiveTableReaderSource(
    const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
    const Vtl15::Vtl15IestAnalyzerCatalogue& catalogue,
    const QSharedPointer<Vtl15::RamSortingCache>& readerContext)
    : m_archive(archive)
    , m_catalogue(catalogue)
    , m_readerContext(readerContext)
{
}

int ArchiveTableReaderSource::schemaPoint() const
{
    if (!m_archive
        || !Vtl15::Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(*m_archive, m_catalogue))
        return kUnsupportedAnalyzerPoint;
    const Vtl15::Vtl15CestGeneralPresentationProvider provider(*m_archive);
    const Vtl15::Vtl15CpsGeneral& general = provider.general();
    return general.isNormMicroinstallations() || general.isNormIeee519()
        ? kFastStreamWithStandardPoint
        : kStandardPoint;
}

std::unique_ptr<Vtl15::Vtl15IestTableReader>
ArchiveTableReaderSource::create(quint8 averaging,
                                 const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
                                 const Vtl15::Vtl15CmtDateTimeRange& period,
                                 double loadCurrentFirst, double loadCurrentSecond) const
{
    if (!m_archive)
        return nullptr;
    const Vtl15::Vtl15CestSchemaProvider schema(*m_archive, schemaPoint());
    if (!schema.a1Schema())
        return nullptr;
    const Vtl15::Vtl15CmstA1Files files(schema.a1Schema()->columns());
    return Vtl15::createTableReader(
        *m_archive, Vtl15::ColumnAveraging{Vtl15::Averaging(averaging), false}, files.files(),
        storedColumns(columns), period, 0, loadCurrentFirst, loadCurrentSecond, m_readerContext);
}

bool ArchiveTableReaderSource::offersMeasureType(quint8 measureType) const
{
    if (!m_archive)
        return false;
    const Vtl15::Vtl15CestSchemaProvider schema(*m_archive, schemaPoint());
    return schema.a1Schema() && schema.a1Schema()->isAvailable(measureType);
}

} // namespace Reports
