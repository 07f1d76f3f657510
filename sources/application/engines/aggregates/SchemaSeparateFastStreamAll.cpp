/*
 * Decides which quantities get a fast column, a standard column or both, and lists the measure
 * types and value kinds to try. For a given quantity aggregations() pairs two recorded flags with
 * their averaging kinds; the fast flag depends on the norm, the standard flag only on what is
 * forced.
 */
#include "SchemaSeparateFastStreamAll.h"

namespace Vtl15 {

namespace {

const QVector<quint8> kMeasureTypes = {0,   234, 4,   235, 1,   10,  5,   236, 128, 6,   237, 7,
                                       238, 129, 196, 8,   9,   239, 12,  240, 221, 222, 14,  195,
                                       15,  16,  22,  23,  245, 246, 247, 25,  248, 27,  28,  29,
                                       228, 229, 114, 115, 112, 113, 242, 243, 209, 210, 211, 212,
                                       213, 214, 215, 216, 217, 218, 219, 220, 51,  197};

const QVector<quint8> kPresentationMeasureTypes = {
    4,   235, 0,   234, 1,   27,  28,  25,  248, 245, 246, 247, 22,  23,  197,
    15,  16,  29,  228, 229, 10,  9,   239, 209, 213, 210, 214, 211, 215, 212,
    216, 5,   236, 112, 113, 114, 242, 115, 243, 6,   128, 237, 8,   129, 196,
    7,   238, 12,  221, 240, 222, 217, 218, 219, 220, 14,  195, 51};

constexpr int kStandardKind = 1;
constexpr int kFastKind = 2;
// Kinds 128 and 129, which Vtl15CestA1Schema tries as well, are left out here.
const QVector<qint32> kValueKinds = {130, 131};

// The fast stream of IEEE 519 records what the norm forces, that of a micro-installation norm
// what the point aggregates for it; a point with another norm records none.
bool fastStreamFlag(const Vtl15IestA1SchemaSettings& settings, quint8 m, quint8 c, qint32 v)
{
    // IEEE 519 is tested first and would win if the settings reported both norms.
    if (settings.isNormIeee519())
        return settings.isForced(m, c, v);
    if (settings.isNormMicroinstallations())
        return settings.isFastStreamAggregated(m, c, v);
    return false;
}

} // namespace

SchemaSeparateFastStreamAll::SchemaSeparateFastStreamAll(const Vtl15IestA1SchemaSettings& settings)
    : Vtl15CestA1SchemaSeparateBase(settings, 3)
{
}

QList<Vtl15CestA1Schema::Aggregation> SchemaSeparateFastStreamAll::aggregations(quint8 m, quint8 c,
                                                                                qint32 v) const
{
    // Fast comes before standard, the order in which Vtl15CestA1Schema::build lays out the record
    // columns of kind 3. Under IEEE 519 both flags come from isForced, so a quantity is recorded
    // in both or in neither.
    return {Aggregation(fastStreamFlag(settings(), m, c, v), kFastKind),
            Aggregation(settings().isForced(m, c, v), kStandardKind)};
}

QVector<quint8> SchemaSeparateFastStreamAll::measureTypes() const
{
    return kMeasureTypes;
}

QVector<quint8> SchemaSeparateFastStreamAll::presentationMeasureTypes() const
{
    return kPresentationMeasureTypes;
}

QVector<qint32> SchemaSeparateFastStreamAll::valueKinds() const
{
    return kValueKinds;
}

} // namespace Vtl15
