#pragma once

#include "Vtl15CctR57Storage.h"

namespace Vtl {

// The device store of the DVX-R91-PS: the meter's own USB serial link, the R57 radio and GSM links
// named with the meter's model, then the meter's own card link; scanning, opening and
// forwarding are the family store's.
class Vtl15CctR91psStorage final : public Vtl15::Vtl15CctR57Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR91psStorage(Vtl15::Vtl15IcgMainModule* module);
    ~Vtl15CctR91psStorage() override;

protected:
    void installSerialUsb() override;
    void installCard() override;
};

} // namespace Vtl
