#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR82TaskSpooler.h"

namespace Vtl15 {

// The R82 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R82 task spooler.
class Vtl15CctR82SerialWireless final : public R35ModelSerialWireless<Vtl15CctR82TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR82SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR82SerialWireless() override;
};

} // namespace Vtl15
