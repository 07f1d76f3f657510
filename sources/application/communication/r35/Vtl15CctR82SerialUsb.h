#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CctR82TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15IctR82SerialUsb.h"

namespace Vtl15 {

// The R82 model's USB serial link: the R82 link base (on the R43's) with the R82 task spooler
// (Wi-Fi module configuration) and the R35 firmware upload.
class Vtl15CctR82SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR82SerialUsb, Vtl15CmtcR35CapabilitiesSerialUsb,
                               Vtl15CctR82TaskSpooler, true>
{
    Q_OBJECT

public:
    explicit Vtl15CctR82SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR82SerialUsb() override;
};

} // namespace Vtl15
