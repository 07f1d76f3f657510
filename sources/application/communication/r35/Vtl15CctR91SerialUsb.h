#pragma once

#include "DvxR91CapabilitiesSerialUsb.h"
#include "R35ModelSerialUsb.h"
#include "Vtl15CcpR57.h"
#include "Vtl15CctR57TaskSpooler.h"
#include "Vtl15IctR91SerialUsb.h"

namespace Vtl {

// The DVX-R91 meter's USB serial link: the R91 family's link with the meter's capabilities (no live
// mode), the R57 task spooler and the R57 line's firmware upload.
class Vtl15CctR91SerialUsb final
    : public Vtl15::R35ModelSerialUsb<Vtl15IctR91SerialUsb, DvxR91CapabilitiesSerialUsb,
                                      Vtl15::Vtl15CctR57TaskSpooler, true, Vtl15::Vtl15CcpR57>
{
    Q_OBJECT

public:
    explicit Vtl15CctR91SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR91SerialUsb() override;
};

} // namespace Vtl
