#pragma once

#include "Vtl15CestA1SchemaSeparateBase.h"

namespace Vtl15 {

// Schema of the user's averaging in a separate row family ("A1").
class Vtl15CestA1SchemaSeparateUser final : public Vtl15CestA1SchemaSeparateBase
{
public:
    explicit Vtl15CestA1SchemaSeparateUser(const Vtl15IestA1SchemaSettings& settings);

    QVector<quint8> measureTypes() const override;
    QVector<quint8> presentationMeasureTypes() const override;
};

} // namespace Vtl15
