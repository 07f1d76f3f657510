#pragma once

#include "Vtl15CestA1Schema.h"

namespace Vtl15 {

// Base of the schemas of separate row families: every such family carries the second status
// column.
class Vtl15CestA1SchemaSeparateBase : public Vtl15CestA1Schema
{
public:
    Vtl15CestA1SchemaSeparateBase(const Vtl15IestA1SchemaSettings& settings, int kind);

    bool isAvailable(quint8 measureType) const override;
};

} // namespace Vtl15
