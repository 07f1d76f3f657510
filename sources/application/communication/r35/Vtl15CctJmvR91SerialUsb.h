#pragma once

#include "JmvR91CapabilitiesSerialUsb.h"
#include "R35ModelSerialUsb.h"
#include "Vtl15CcpR57.h"
#include "Vtl15CctR57TaskSpooler.h"
#include "Vtl15IctJmvR91SerialUsb.h"

namespace Vtl {

// The JMV-R91 meter's USB serial link: the R91 family's link with the meter's capabilities (no live
// mode), the R57 task spooler and the R57 line's firmware upload.
class Vtl15CctJmvR91SerialUsb final
    : public Vtl15::R35ModelSerialUsb<Vtl15IctJmvR91SerialUsb, JmvR91CapabilitiesSerialUsb,
                                      Vtl15::Vtl15CctR57TaskSpooler, true, Vtl15::Vtl15CcpR57>
{
    Q_OBJECT

public:
    explicit Vtl15CctJmvR91SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctJmvR91SerialUsb() override;
};

} // namespace Vtl
