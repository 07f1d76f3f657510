#pragma once

#include "Vtl15IctR35SerialUsb.h"

namespace Vtl15 {

// The USB serial link base of the OQT-R64: the R35 family's link on the ports of the OQT-R64's USB
// identity. The concrete link gives the capabilities, the spooler and the firmware upload.
class Vtl15IctR64SerialUsb : public Vtl15IctR35SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    explicit Vtl15IctR64SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R64"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR64SerialUsb() override;
};

} // namespace Vtl15
