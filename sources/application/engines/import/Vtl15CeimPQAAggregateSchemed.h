#pragma once

#include "Vtl15CeimPQAAggregate.h"

#include <typeinfo>

namespace Vtl15 {

// The aggregate import whose blocks are cut by the record schema Schema, made from the recorded
// point's settings and the block class.
template <class Schema>
class Vtl15CeimPQAAggregateSchemed : public Vtl15CeimPQAAggregate
{
public:
    using Vtl15CeimPQAAggregate::Vtl15CeimPQAAggregate;

protected:
    // Final: the schema is Schema's over the settings and the class, whatever the import.
    std::unique_ptr<Vtl15ImimMeasurerSchema> createSchema(int blockClass) const final
    {
        return std::make_unique<Schema>(settings(), blockClass);
    }
    bool sharedSchemaKind(std::type_index& kind) const final
    {
        kind = std::type_index(typeid(Schema));
        return true;
    }
};

} // namespace Vtl15
