#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR69TaskSpooler.h"

namespace Vtl15 {

// The R69 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R69 task spooler.
class Vtl15CctR69SerialWireless final : public R35ModelSerialWireless<Vtl15CctR69TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR69SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR69SerialWireless() override;
};

} // namespace Vtl15
