#pragma once

#include "Vtl15IctR43SerialUsb.h"

namespace Vtl15 {

// The USB serial link base of the OQT-R69: the OQT-R43 link on the ports of the OQT-R69's own USB
// identity. The concrete link gives the capabilities, the spooler and the firmware upload.
class Vtl15IctR69SerialUsb : public Vtl15IctR43SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    explicit Vtl15IctR69SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R69"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR69SerialUsb() override;
};

} // namespace Vtl15
