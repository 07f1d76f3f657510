#include "AggregateTableReaders.h"

#include "Vtl15AveragingSpan.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestAggregatedTableReaderDecorator.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// Whether the merged-period reader has rows to merge: the choice's rows are longer than the
// shortest rows the schema stores, and the schema stores no rows of the choice's averaging (those
// are read as stored, whichever of their columns a view asks for).
bool mergesStoredRows(const Vtl15CestSchemaProvider& schema, const Vtl15SmstAveragingChoice& choice,
                      const QVector<QPair<Vtl15CmgValueType, quint8>>& available)
{
    quint8 stored = Averaging_Undefined;
    for (const auto& entry : available)
        stored = std::min(stored, entry.second);
    if (stored == Averaging_Undefined)
        return true;
    const quint8 frequency = schema.settings().nominalFrequencyCode();
    if (averagingSpan(frequency, Averaging(choice.averaging())).nanoseconds()
        <= averagingSpan(frequency, Averaging(stored)).nanoseconds())
        return false;
    return std::none_of(available.cbegin(), available.cend(),
                        [&choice](const QPair<Vtl15CmgValueType, quint8>& entry) {
                            return entry.second == choice.averaging();
                        });
}

std::unique_ptr<Vtl15IestTableReader>
decoratedReader(const Vtl15IeaArchiver& archive, const Vtl15CestSchemaProvider& schema,
                const Vtl15SmstAveragingChoice& choice,
                const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                const Vtl15CmtDateTimeRange& range, double first, double second,
                const QSharedPointer<RamSortingCache>& cache)
{
    Vtl15CestAggregatedTableReaderDecorator::Source source;
    if (schema.a1Schema()) {
        source.columns = Vtl15CmstA1Files(schema.a1Schema()->columns()).files();
        source.available = schema.a1Schema()->valueTypes();
    }
    // Stored rows of the averaging asked for are the rows asked for: the plain reader gives
    // them, where the merged-period reader would refuse to attach and the columns asked for (the
    // currents under the minimum-current rule) would be lost.
    if (!mergesStoredRows(schema, choice, source.available))
        return Vtl15CestAggregateA1TableReaderFactory::create(
            archive, Averaging(choice.averaging()), columns, requests, range, first, second, cache,
            schema.settings());
    source.mainsType = schema.general().mainsType();
    source.thdMode = schema.point().additional().thdCalculation();
    source.passivePowerMethod = schema.general().passivePowerMethod();
    // The periods are those of the set that holds the columns' rows.
    const int setCode = columns.isEmpty() ? 0 : columns.first().column.a1Kind();
    auto decorator = std::make_unique<Vtl15CestAggregatedTableReaderDecorator>(
        requests, setCode, Averaging(choice.averaging()), source, archive, range, cache,
        schema.settings());
    if (decorator->attach() != Status_Ok) {
        qWarning() << "Can't attach a table reader";
        return nullptr;
    }
    return decorator;
}

} // namespace

std::unique_ptr<Vtl15IestTableReader>
createTableReader(const Vtl15IeaArchiver& archive, const Vtl15SmstAveragingChoice& choice,
                  const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                  const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                  const Vtl15CmtDateTimeRange& range, int averagingKind, double first,
                  double second, const QSharedPointer<RamSortingCache>& cache)
{
    if (choice.decorated())
        return decoratedReader(archive, Vtl15CestSchemaProvider(archive, averagingKind), choice,
                               columns, requests, range, first, second, cache);
    Vtl15CpsMeasurementPoint point;
    const Vtl15CestPointPresentationProvider provider(archive, point);
    const Vtl15CestA1SchemaSettingsAdapter settings(point);
    return Vtl15CestAggregateA1TableReaderFactory::create(archive, Averaging(choice.averaging()),
                                                          columns, requests, range, first, second,
                                                          cache, settings);
}

std::unique_ptr<Vtl15IestTableReader>
createTableReader(const Vtl15IeaArchiver& archive, const Vtl15CestSchemaProvider& schema,
                  const Vtl15SmstAveragingChoice& choice,
                  const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                  const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                  const Vtl15CmtDateTimeRange& range, double first, double second,
                  const QSharedPointer<RamSortingCache>& cache)
{
    if (choice.decorated())
        return decoratedReader(archive, schema, choice, columns, requests, range, first, second,
                               cache);
    return Vtl15CestAggregateA1TableReaderFactory::create(archive, Averaging(choice.averaging()),
                                                          columns, requests, range, first, second,
                                                          cache, schema.settings());
}

ColumnAveraging columnAveraging(const Vtl15CestSchemaProvider& schema,
                                const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                const ColumnAveraging& base)
{
    // The rule the point's A1 schema holds, from the same recorded setting.
    Vtl15CestMinimumCurrentRule rule;
    rule.setChecked(schema.settings().isMinimumCurrentEnabled());
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        const ColumnAveraging choice = rule.columnDataType(column.valueType(), base);
        if (choice.decorated())
            return choice;
    }
    return ColumnAveraging(base.averaging(), false);
}

} // namespace Vtl15
