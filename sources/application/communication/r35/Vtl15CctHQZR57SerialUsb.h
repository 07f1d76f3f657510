#pragma once

#include "R35ModelSerialUsb.h"
#include "Vtl15CcpHQZR57.h"
#include "Vtl15CctHQZR57TaskSpooler.h"
#include "Vtl15CmtcHQZR57CapabilitiesSerialUsb.h"
#include "Vtl15IctHQZR57SerialUsb.h"

namespace Vtl15 {

// The HQZ-R57 model's USB serial link: the R57 line's link with the HQZ-R57 status answer and
// task spooler and the R57 line's firmware upload.
class Vtl15CctHQZR57SerialUsb final
    : public R35ModelSerialUsb<Vtl15IctHQZR57SerialUsb, Vtl15CmtcHQZR57CapabilitiesSerialUsb,
                               Vtl15CctHQZR57TaskSpooler, true, Vtl15CcpHQZR57>
{
    Q_OBJECT

public:
    explicit Vtl15CctHQZR57SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctHQZR57SerialUsb() override;
};

} // namespace Vtl15
