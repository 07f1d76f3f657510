#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctR57TaskSpooler.h"

namespace Vtl15 {

// The R57 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the R57 task spooler.
class Vtl15CctR57SerialWireless final : public R35ModelSerialWireless<Vtl15CctR57TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctR57SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctR57SerialWireless() override;
};

} // namespace Vtl15
