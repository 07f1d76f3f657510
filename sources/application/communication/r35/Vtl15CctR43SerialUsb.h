#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CctR43TaskSpooler.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15IctR43SerialUsb.h"

namespace Vtl15 {

// The R43 model's USB serial link: the R43 link base with the R43 task spooler and the R35
// firmware upload.
class Vtl15CctR43SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR43SerialUsb, Vtl15CmtcR35CapabilitiesSerialUsb,
                               Vtl15CctR43TaskSpooler, true>
{
    Q_OBJECT

public:
    explicit Vtl15CctR43SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR43SerialUsb() override;
};

} // namespace Vtl15
