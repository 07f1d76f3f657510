#pragma once

#include "Vtl15CeimPQAAggregate.h"

namespace Vtl15 {

// The aggregate import whose blocks are cut by the record schema Schema, made from the recorded
// point's settings and the block class.
template <class Schema>
class Vtl15CeimPQAAggregateSchemed : public Vtl15CeimPQAAggregate
{
public:
    using Vtl15CeimPQAAggregate::Vtl15CeimPQAAggregate;

protected:
    std::unique_ptr<Vtl15ImimMeasurerSchema> createSchema(int blockClass) const override
    {
        return std::make_unique<Schema>(settings(), blockClass);
    }
};

} // namespace Vtl15
