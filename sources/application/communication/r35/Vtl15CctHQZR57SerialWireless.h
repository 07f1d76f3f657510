#pragma once

#include "R35ModelSerialWireless.h"
#include "Vtl15CctHQZR57TaskSpooler.h"

namespace Vtl15 {

// The HQZ-R57 model's radio link through the XR-9 receiver: the R35-family radio transport with
// the HQZ-R57 task spooler.
class Vtl15CctHQZR57SerialWireless final : public R35ModelSerialWireless<Vtl15CctHQZR57TaskSpooler>
{
    Q_OBJECT

public:
    explicit Vtl15CctHQZR57SerialWireless(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CctHQZR57SerialWireless() override;
};

} // namespace Vtl15
