#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CctR18TaskSpooler.h"
#include "Vtl15CmtcR18CapabilitiesSerialUsb.h"
#include "Vtl15IctR18SerialUsb.h"

namespace Vtl15 {

// The R18 model's USB serial link: the R18 link base on the ports of the R18's USB identity,
// with the R18 capabilities, the R18 task spooler and the R35 firmware upload.
class Vtl15CctR18SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR18SerialUsb, Vtl15CmtcR18CapabilitiesSerialUsb,
                               Vtl15CctR18TaskSpooler, true>
{
    Q_OBJECT

public:
    explicit Vtl15CctR18SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR18SerialUsb() override;
};

} // namespace Vtl15
