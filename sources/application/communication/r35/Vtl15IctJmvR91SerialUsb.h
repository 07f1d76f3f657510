#pragma once

#include "Vtl15IctR91SerialUsb.h"

namespace Vtl {

// The USB serial link of the JMV-R91: the R91 family's link on the JMV-R91's USB identity.
class Vtl15IctJmvR91SerialUsb : public Vtl15IctR91SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    Vtl15IctJmvR91SerialUsb(const QString& moduleName,
                            const QString& family = QStringLiteral("JMVR91"),
                            QObject* parent = nullptr);
    ~Vtl15IctJmvR91SerialUsb() override;
};

} // namespace Vtl
