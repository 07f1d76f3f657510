#pragma once

#include "Vtl15CestAggregateA1TableReaderFactoryColumnsV2.h"

namespace Vtl15 {

// Calculated columns of the A1 table readers of the third layout (the zeroed variant of a
// column): those of the second.
class Vtl15CestAggregateA1TableReaderFactoryColumnsV3 final
    : public Vtl15CestAggregateA1TableReaderFactoryColumnsV2
{
};

} // namespace Vtl15
