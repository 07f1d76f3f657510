/*
 * Answers questions about a schema by walking its columns; the column list is fetched afresh on
 * each call and no state is kept between calls.
 */
#include "SchemaQueries.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// The averaging answered when no column matches: half period.
constexpr quint8 kFallbackAveraging = 1;

} // namespace

QSet<quint8> availableMeasureTypes(const Vtl15IestASchema& schema)
{
    QSet<quint8> measureTypes;
    // The named copy keeps the list alive through the loop, as the record that schema.columns()
    // returns is a temporary ending with this statement.
    const auto columns = schema.columns().columns();
    for (const Vtl15SmstColumnDescription& column : columns) {
        const quint8 measureType = quint8(column.valueType().measureType());
        // The set is asked first, which spares another availability check for a type already
        // accepted.
        if (!measureTypes.contains(measureType) && schema.isAvailable(measureType))
            measureTypes.insert(measureType);
    }
    return measureTypes;
}

QVector<quint8> columnAveragings(const Vtl15IestASchema& schema)
{
    QVector<quint8> averagings;
    const auto columns = schema.columns().columns();
    for (const Vtl15SmstColumnDescription& column : columns) {
        if (!averagings.contains(column.averaging()))
            averagings.append(column.averaging());
    }
    std::sort(averagings.begin(), averagings.end());
    return averagings;
}

QVector<quint8> averagingsOfValueTypes(const Vtl15IestASchema& schema,
                                       const QVector<Vtl15CmgValueTypeWithUnit>& valueTypes)
{
    QVector<quint8> averagings;
    const auto columns = schema.columns().columns();
    for (const Vtl15SmstColumnDescription& column : columns) {
        const bool requested =
            std::any_of(valueTypes.begin(), valueTypes.end(), [&column](const auto& wanted) {
                // Type and averaging must match within one entry: a request for a type at
                // averaging 3 does not select its column at averaging 1.
                return wanted.valueType() == column.valueType()
                    && quint8(wanted.averaging()) == column.averaging();
            });
        if (requested && !averagings.contains(column.averaging()))
            averagings.append(column.averaging());
    }
    // Keeps the result from ever being empty, so a caller may take the first element.
    if (averagings.isEmpty()) {
        qWarning() << "Averaging type not founded in valueTypes";
        averagings.append(kFallbackAveraging);
    }
    return averagings;
}

} // namespace Vtl15
