#pragma once

#include "Vtl15Icf.h"

namespace Vtl15 {

// The common base of the R35 family's files handlers, over telegrams and on the card.
class Vtl15IcfR35 : public Vtl15Icf
{
    Q_OBJECT

public:
    using Vtl15Icf::Vtl15Icf;
    ~Vtl15IcfR35() override = default;
};

} // namespace Vtl15
