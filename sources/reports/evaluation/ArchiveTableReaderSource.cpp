#include "ArchiveTableReaderSource.h"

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

int schemaPointOf(const Vtl15::Vtl15IeaArchiver& archive,
                  const Vtl15::Vtl15IestAnalyzerCatalogue& catalogue)
{
    if (!Vtl15::Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue))
        return kUnsupportedAnalyzerPoint;
    const Vtl15::Vtl15CestGeneralPresentationProvider provider(archive);
    const Vtl15::Vtl15CpsGeneral& general = provider.general();
    return general.isNormMicroinstallations() || general.isNormIeee519()
        ? kFastStreamWithStandardPoint
        : kStandardPoint;
}

} // namespace

ArchiveTableReaderSource::ArchiveTableReaderSource(
    const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
    const Vtl15::Vtl15IestAnalyzerCatalogue& catalogue,
    const QSharedPointer<Vtl15::RamSortingCache>& readerContext)
    : m_archive(archive)
    , m_readerContext(readerContext)
{
    if (!m_archive)
        return;
    m_schemaPoint = schemaPointOf(*m_archive, catalogue);
    m_firmwareCurrent =
        Vtl15::Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(*m_archive, catalogue);
    m_schema = std::make_unique<Vtl15::Vtl15CestSchemaProvider>(*m_archive, m_schemaPoint);
    if (m_schema->a1Schema())
        m_files = Vtl15::Vtl15CmstA1Files(m_schema->a1Schema()->columns()).files();
}

ArchiveTableReaderSource::~ArchiveTableReaderSource() = default;

std::unique_ptr<Vtl15::Vtl15IestTableReader>
ArchiveTableReaderSource::create(quint8 averaging,
                                 const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
                                 const Vtl15::Vtl15CmtDateTimeRange& period,
                                 double loadCurrentFirst, double loadCurrentSecond) const
{
    if (!m_schema || !m_schema->a1Schema())
        return nullptr;
    // The evaluation asks for every quantity a norm evaluates; a recording keeps those its
    // configuration registered. A quantity it does not keep has no table, which is no fault of
    // the recording's entries (the factory warns of a table it cannot attach).
    for (const Vtl15::Vtl15CmgValueTypeWithUnit& column : columns) {
        if (!keepsColumn(column))
            return nullptr;
    }
    const QVector<Vtl15::Vtl15CmgValueTypeWithUnit> stored = storedColumns(columns);
    // The plain A1 reader over the recording's settings, as the analysis views make it.
    return Vtl15::Vtl15CestAggregateA1TableReaderFactory::create(
        *m_archive, Vtl15::Averaging(averaging), m_files, stored, period, loadCurrentFirst,
        loadCurrentSecond, m_readerContext, m_schema->settings());
}

bool ArchiveTableReaderSource::keepsColumn(const Vtl15::Vtl15CmgValueTypeWithUnit& column) const
{
    return m_schema && m_schema->a1Schema()
        && Vtl15::Vtl15CestAggregateA1TableReaderFactory::serves(m_files,
                                                                 storedColumns({column}).first());
}

bool ArchiveTableReaderSource::offersMeasureType(quint8 measureType) const
{
    return m_schema && m_schema->a1Schema() && m_schema->a1Schema()->isAvailable(measureType);
}

} // namespace Reports
