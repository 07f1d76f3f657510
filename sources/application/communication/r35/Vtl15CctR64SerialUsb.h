#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CctR64TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15IctR64SerialUsb.h"

namespace Vtl15 {

// The R64 model's USB serial link: the R64 link base with the R64 task spooler (Wi-Fi module
// configuration) and the R35 firmware upload.
class Vtl15CctR64SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR64SerialUsb, Vtl15CmtcR35CapabilitiesSerialUsb,
                               Vtl15CctR64TaskSpooler, true>
{
    Q_OBJECT

public:
    explicit Vtl15CctR64SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR64SerialUsb() override;
};

} // namespace Vtl15
