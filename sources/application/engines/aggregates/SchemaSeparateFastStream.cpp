#include "SchemaSeparateFastStream.h"

namespace Vtl15 {

namespace {

const QVector<quint8> kMeasureTypes = {0,  234, 1,   5,   128, 7,  129, 9,   15,  16,
                                       22, 23,  245, 246, 247, 25, 248, 114, 115, 51};

const QVector<quint8> kPresentationMeasureTypes = {0,  234, 1, 25, 248, 245, 246, 247, 22, 23,
                                                   15, 16,  9, 5,  114, 115, 128, 129, 7,  51};

constexpr int kFastKind = 2;
const QVector<qint32> kValueKinds = {130, 131};

// The fast stream of IEEE 519 records what the norm forces, that of a micro-installation norm
// what the point aggregates for it; a point with another norm records none.
bool fastStreamFlag(const Vtl15IestA1SchemaSettings& settings, quint8 m, quint8 c, qint32 v)
{
    if (settings.isNormIeee519())
        return settings.isForced(m, c, v);
    if (settings.isNormMicroinstallations())
        return settings.isFastStreamAggregated(m, c, v);
    return false;
}

} // namespace

SchemaSeparateFastStream::SchemaSeparateFastStream(const Vtl15IestA1SchemaSettings& settings)
    : Vtl15CestA1SchemaSeparateBase(settings, 2)
{
}

QList<Vtl15CestA1Schema::Aggregation> SchemaSeparateFastStream::aggregations(quint8 m, quint8 c,
                                                                             qint32 v) const
{
    return {Aggregation(fastStreamFlag(settings(), m, c, v), kFastKind)};
}

QVector<quint8> SchemaSeparateFastStream::measureTypes() const
{
    return kMeasureTypes;
}

QVector<quint8> SchemaSeparateFastStream::presentationMeasureTypes() const
{
    return kPresentationMeasureTypes;
}

QVector<qint32> SchemaSeparateFastStream::valueKinds() const
{
    return kValueKinds;
}

} // namespace Vtl15
