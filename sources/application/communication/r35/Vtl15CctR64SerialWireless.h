#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR64TaskSpooler.h"

namespace Vtl15 {

// The R64 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R64 task spooler.
class Vtl15CctR64SerialWireless final : public R35ModelSerialWireless<Vtl15CctR64TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR64SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR64SerialWireless() override;
};

} // namespace Vtl15
