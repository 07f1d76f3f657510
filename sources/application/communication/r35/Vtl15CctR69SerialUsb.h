#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CctR69TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15IctR69SerialUsb.h"

namespace Vtl15 {

// The R69 model's USB serial link: the R69 link base (on the R43's) with the R69 task spooler
// (Wi-Fi module configuration) and the R35 firmware upload.
class Vtl15CctR69SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR69SerialUsb, Vtl15CmtcR35CapabilitiesSerialUsb,
                               Vtl15CctR69TaskSpooler, true>
{
    Q_OBJECT

public:
    explicit Vtl15CctR69SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR69SerialUsb() override;
};

} // namespace Vtl15
