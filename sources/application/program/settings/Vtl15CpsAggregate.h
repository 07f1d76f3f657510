#pragma once

#include "Vtl15CpsAggregateOverridable.h"

namespace Vtl15 {

// The aggregation section a measurement point holds.
class Vtl15CpsAggregate final : public Vtl15CpsAggregateOverridable
{
    Q_OBJECT

public:
    using Vtl15CpsAggregateOverridable::Vtl15CpsAggregateOverridable;
    using Vtl15CpsAggregateOverridable::operator=;
};

} // namespace Vtl15
