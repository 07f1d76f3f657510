/*
 * Supplies the fixed code lists and the single aggregation rule of one row family to the schema
 * base. The base gets the settings and the kind 1, the same number that aggregations() puts into
 * its result.
 */
#include "Vtl15CestA1SchemaSeparateStandard.h"

namespace Vtl15 {

namespace {

const QVector<quint8> kMeasureTypes = {0,   234, 4,   235, 1,   10,  236, 237, 7,   238, 239, 12,
                                       240, 221, 222, 14,  15,  16,  22,  245, 246, 247, 25,  248,
                                       27,  28,  29,  228, 229, 112, 113, 242, 243, 209, 210, 211,
                                       212, 213, 214, 215, 216, 217, 218, 219, 220, 51,  197};

// Not a reordering of kMeasureTypes: codes such as 9, 5 and 128 are found only here.
const QVector<quint8> kPresentationMeasureTypes = {
    4,   235, 0,   234, 1,   27,  28,  25,  248, 245, 246, 247, 22,  23,  197,
    15,  16,  29,  228, 229, 10,  9,   239, 209, 213, 210, 214, 211, 215, 212,
    216, 5,   236, 112, 113, 114, 242, 115, 243, 6,   128, 237, 8,   129, 196,
    7,   238, 12,  221, 240, 222, 217, 218, 219, 220, 14,  195, 51};

constexpr int kStandardKind = 1;
const QVector<qint32> kValueKinds = {130, 131};

} // namespace

Vtl15CestA1SchemaSeparateStandard::Vtl15CestA1SchemaSeparateStandard(
    const Vtl15IestA1SchemaSettings& settings)
    : Vtl15CestA1SchemaSeparateBase(settings, 1)
{
}

// The list has one element even when the value is neither forced nor aggregated; then its flag is
// false. A forced value is accepted without asking isStandardAggregated.
QList<Vtl15CestA1Schema::Aggregation>
Vtl15CestA1SchemaSeparateStandard::aggregations(quint8 m, quint8 c, qint32 v) const
{
    return {Aggregation(settings().isForced(m, c, v) || settings().isStandardAggregated(m, c, v),
                        kStandardKind)};
}

QVector<quint8> Vtl15CestA1SchemaSeparateStandard::measureTypes() const
{
    return kMeasureTypes;
}

QVector<quint8> Vtl15CestA1SchemaSeparateStandard::presentationMeasureTypes() const
{
    return kPresentationMeasureTypes;
}

QVector<qint32> Vtl15CestA1SchemaSeparateStandard::valueKinds() const
{
    return kValueKinds;
}

} // namespace Vtl15
