#pragma once

#include "SchemaSeparateFastStream.h"
#include "Vtl15CestA1SchemaSeparateStandard.h"
#include "Vtl15CestA1SchemaSeparateUser.h"

namespace Vtl15 {

// The three separate row families of one point joined: standard, then fast stream, then user.
class Vtl15CestA1SchemaSeparateAll final : public Vtl15IestASchema
{
public:
    explicit Vtl15CestA1SchemaSeparateAll(const Vtl15IestA1SchemaSettings& settings);

    Vtl15CmstAggregateColumnDescriptionRecord columns() const override;
    Vtl15CmstAggregateColumnDescriptionRecord presentationColumns() const override;
    ValueTypes valueTypes() const override;
    ValueTypes presentationValueTypes() const override;
    // The standard or the user family holds the quantity.
    bool isAvailable(quint8 measureType) const override;

private:
    Vtl15CestA1SchemaSeparateStandard m_standard;
    SchemaSeparateFastStream m_fastStream;
    Vtl15CestA1SchemaSeparateUser m_user;
};

} // namespace Vtl15
