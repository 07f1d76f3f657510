#pragma once

#include "Vtl15CpsEventOverridable.h"

namespace Vtl15 {

// The event section a measurement point holds.
class Vtl15CpsEvent final : public Vtl15CpsEventOverridable
{
    Q_OBJECT

public:
    using Vtl15CpsEventOverridable::Vtl15CpsEventOverridable;
};

} // namespace Vtl15
