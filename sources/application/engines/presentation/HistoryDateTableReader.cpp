/*
 * Builds a reader over the A1 table of one schema variant by asking for the schema's presentation
 * columns, each at its own averaging, in the table of all averagings.
 */
#include "HistoryDateTableReader.h"

#include "RamSortingCache.h"
#include "Vtl15Averaging.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

std::unique_ptr<Vtl15IestTableReader> historyDateTableReader(const Vtl15IeaArchiver& archive,
                                                             int variant,
                                                             const Vtl15CmtDateTimeRange& range,
                                                             int option)
{
    Q_UNUSED(option)
    const Vtl15CestSchemaProvider schema(archive, variant);
    if (!schema.a1Schema()) {
        qWarning() << "No aggregated data schema for the history dates, variant" << variant;
        return nullptr;
    }
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    QVector<Vtl15CmgValueTypeWithUnit> requests;
    // The pair holds the value type and its averaging, so a request keeps the averaging the schema
    // gives the column, not the table's Averaging_All.
    for (const auto& column : schema.a1Schema()->presentationValueTypes())
        requests.append(Vtl15CmgValueTypeWithUnit(column.first, Averaging(column.second), 0));
    // No reference currents are passed (both are invalidDouble), and the sorting cache is a new
    // one made for this reader.
    return Vtl15CestAggregateA1TableReaderFactory::create(
        archive, Averaging_All, files.files(), requests, range, invalidDouble(), invalidDouble(),
        QSharedPointer<RamSortingCache>::create(), schema.settings());
}

} // namespace Vtl15
