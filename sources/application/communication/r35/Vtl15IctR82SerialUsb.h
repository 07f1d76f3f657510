#pragma once

#include "Vtl15IctR43SerialUsb.h"

namespace Vtl15 {

// The USB serial link base of the OQT-R82: the OQT-R43 link on the ports of the OQT-R82's own USB
// identity. The concrete link gives the capabilities, the spooler and the firmware upload.
class Vtl15IctR82SerialUsb : public Vtl15IctR43SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    explicit Vtl15IctR82SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R82"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR82SerialUsb() override;
};

} // namespace Vtl15
