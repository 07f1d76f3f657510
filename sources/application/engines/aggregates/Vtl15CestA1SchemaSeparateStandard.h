#pragma once

#include "Vtl15CestA1SchemaSeparateBase.h"

namespace Vtl15 {

// Schema of the standard (norm) averaging in its own row family ("A1/norm").
class Vtl15CestA1SchemaSeparateStandard final : public Vtl15CestA1SchemaSeparateBase
{
public:
    explicit Vtl15CestA1SchemaSeparateStandard(const Vtl15IestA1SchemaSettings& settings);

    QList<Aggregation> aggregations(quint8 measureType, quint8 channel,
                                    qint32 valueKind) const override;
    QVector<quint8> measureTypes() const override;
    QVector<quint8> presentationMeasureTypes() const override;
    QVector<qint32> valueKinds() const override;
};

} // namespace Vtl15
