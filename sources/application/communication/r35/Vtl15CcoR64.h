#pragma once

#include "Vtl15CcoR35.h"

namespace Vtl15 {

// The other-operations handler of the R64: the R35 set and the Wi-Fi module configuration
// (read 48, write 49). Runs on the transfer commander's thread.
class Vtl15CcoR64 : public Vtl15CcoR35
{
    Q_OBJECT

public:
    using Vtl15CcoR35::Vtl15CcoR35;
    ~Vtl15CcoR64() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Status process(Vtl15Imo& operation) override;

    virtual Status processWiFiConfigRead(Vtl15Imo& operation);
    virtual Status processWiFiConfigWrite(Vtl15Imo& operation);

    // The two Wi-Fi kinds every handler of a model with a Wi-Fi module adds to the R35 set.
    static const QSet<Vtl15Imo::Operation>& wiFiOperations();
};

} // namespace Vtl15
