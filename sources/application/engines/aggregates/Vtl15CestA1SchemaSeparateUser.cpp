/*
 * Supplies two fixed code lists to the schema base under kind 0. Aggregations and value kinds are
 * not overridden here, so the inherited answers apply.
 */
#include "Vtl15CestA1SchemaSeparateUser.h"

namespace Vtl15 {

namespace {

const QVector<quint8> kMeasureTypes = {
    0,   234, 1,   2,   3,   4,   5,   6,   128, 7,   8,   129, 9,  10, 11, 12,
    240, 13,  241, 14,  15,  16,  17,  18,  19,  20,  202, 21,  22, 23, 24, 245,
    246, 247, 25,  248, 249, 250, 251, 26,  252, 27,  28,  29,  30, 31, 32, 33,
    34,  114, 115, 36,  45,  203, 204, 205, 46,  206, 207, 208, 51};

// The same 61 codes as in kMeasureTypes in another order, so a code added to one list only would
// end that match.
const QVector<quint8> kPresentationMeasureTypes = {
    4,   0,   234, 20,  202, 1,   21, 27,  28,  25,  248, 245, 246, 247, 26,  252,
    249, 250, 251, 2,   3,   22,  23, 15,  16,  17,  18,  19,  31,  32,  29,  30,
    33,  34,  24,  10,  9,   11,  45, 203, 204, 205, 5,   114, 115, 6,   128, 8,
    129, 7,   12,  240, 13,  241, 46, 206, 207, 208, 14,  36,  51};

} // namespace

Vtl15CestA1SchemaSeparateUser::Vtl15CestA1SchemaSeparateUser(
    const Vtl15IestA1SchemaSettings& settings)
    : Vtl15CestA1SchemaSeparateBase(settings, 0)
{
}

QVector<quint8> Vtl15CestA1SchemaSeparateUser::measureTypes() const
{
    return kMeasureTypes;
}

QVector<quint8> Vtl15CestA1SchemaSeparateUser::presentationMeasureTypes() const
{
    return kPresentationMeasureTypes;
}

} // namespace Vtl15
