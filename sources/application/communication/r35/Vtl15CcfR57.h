#pragma once

#include "Vtl15CcfR35.h"

namespace Vtl15 {

// The files handler of the R57: the R35 one, except that the R57 keeps no card to format.
class Vtl15CcfR57 : public Vtl15CcfR35
{
    Q_OBJECT

public:
    using Vtl15CcfR35::Vtl15CcfR35;
    ~Vtl15CcfR57() override;

    // Status_Ok at once; nothing is sent.
    Status diskFormat(Vtl15Imo& operation) override;
};

} // namespace Vtl15
