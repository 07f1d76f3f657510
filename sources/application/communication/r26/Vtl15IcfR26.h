#pragma once

#include "Vtl15Icf.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// The common base of the R26 line's files handlers, over telegrams and on the card.
class Vtl15IcfR26 : public Vtl15Icf
{
    Q_OBJECT

public:
    using Vtl15Icf::Vtl15Icf;
    ~Vtl15IcfR26() override = default;

    // The block of one file transfer on the present analyzer's link, as its capabilities give it
    // (4096 bytes over USB, RS-232, TCP and card, 1024 over the radio). Status_NotFound, with a
    // warning, without a present analyzer or capabilities.
    static Status transferBlockSize(int& bytes);
};

} // namespace Vtl15
