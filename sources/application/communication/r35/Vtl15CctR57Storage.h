#pragma once

#include "Vtl15IctR35Storage.h"

namespace Vtl15 {

// The device store of the R57 model: its USB serial, radio, GSM and card links, in that order.
// The R91 meters' stores keep its radio and GSM links and install their own USB serial and card
// links.
class Vtl15CctR57Storage : public Vtl15IctR35Storage
{
    Q_OBJECT

public:
    explicit Vtl15CctR57Storage(Vtl15IcgMainModule* module);
    ~Vtl15CctR57Storage() override;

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
