#pragma once

#include "Vtl15IctR35SerialUsb.h"

namespace Vtl15 {

// The USB serial link base of the OQT-R43: the R35 family's link on the ports of the OQT-R43's USB
// identity; the OQT-R69 and OQT-R82 bases derive from it. The concrete link gives the
// capabilities, the spooler and the firmware upload.
class Vtl15IctR43SerialUsb : public Vtl15IctR35SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    explicit Vtl15IctR43SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R43"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR43SerialUsb() override;
};

} // namespace Vtl15
