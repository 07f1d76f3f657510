#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CcpR57.h"
#include "Vtl15CctR57TaskSpooler.h"
#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"
#include "Vtl15IctR57SerialUsb.h"

namespace Vtl15 {

// The R57 model's USB serial link: the R57 line's link (no parity, the R57 status answer) with
// the R57 task spooler and the R57 line's firmware upload.
class Vtl15CctR57SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctR57SerialUsb, Vtl15CmtcR57CapabilitiesSerialUsb,
                               Vtl15CctR57TaskSpooler, true, Vtl15CcpR57>
{
    Q_OBJECT

public:
    explicit Vtl15CctR57SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR57SerialUsb() override;
};

} // namespace Vtl15
