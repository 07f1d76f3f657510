#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR35TaskSpooler.h"

namespace Vtl15 {

// The R35 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R35 task spooler.
class Vtl15CctR35SerialWireless final : public R35ModelSerialWireless<Vtl15CctR35TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR35SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR35SerialWireless() override;
};

} // namespace Vtl15
