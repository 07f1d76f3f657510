#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the HQZ-R57 model: its USB serial, radio, GSM and card links, in that order.
class Vtl15CctHQZR57Storage final : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctHQZR57Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctHQZR57Storage() override;

    // The links, named with the store's module name: the four below in their order, then the
    // family store's part.
    void installTransfers() override;

protected:
    // Each creates one link and appends it to the store's links.
    virtual void installSerialUsb();
    virtual void installSerialWireless();
    virtual void installTcpSocketGsm();
    virtual void installCard();
};

} // namespace Vtl15
