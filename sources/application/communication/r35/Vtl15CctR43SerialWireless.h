#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR43TaskSpooler.h"

namespace Vtl15 {

// The R43 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R43 task spooler.
class Vtl15CctR43SerialWireless final : public R35ModelSerialWireless<Vtl15CctR43TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR43SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR43SerialWireless() override;
};

} // namespace Vtl15
