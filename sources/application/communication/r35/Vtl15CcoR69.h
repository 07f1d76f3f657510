#pragma once

#include "Vtl15CcoR35.h"

namespace Vtl15 {

// The other-operations handler of the R69: the R35 set and, as on the R64, the Wi-Fi module
// configuration (read 48, write 49). Runs on the transfer commander's thread.
class Vtl15CcoR69 : public Vtl15CcoR35
{
    Q_OBJECT

public:
    using Vtl15CcoR35::Vtl15CcoR35;
    ~Vtl15CcoR69() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Status process(Vtl15Imo& operation) override;

    virtual Status processWiFiConfigRead(Vtl15Imo& operation);
    virtual Status processWiFiConfigWrite(Vtl15Imo& operation);
};

} // namespace Vtl15
