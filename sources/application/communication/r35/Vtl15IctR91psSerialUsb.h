#pragma once

#include "Vtl15IctR91SerialUsb.h"

namespace Vtl {

// The USB serial link of the DVX-R91-PS: the R91 family's link on the DVX-R91-PS's USB identity.
class Vtl15IctR91psSerialUsb : public Vtl15IctR91SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    Vtl15IctR91psSerialUsb(const QString& moduleName,
                           const QString& family = QStringLiteral("R91PS"),
                           QObject* parent = nullptr);
    ~Vtl15IctR91psSerialUsb() override;
};

} // namespace Vtl
