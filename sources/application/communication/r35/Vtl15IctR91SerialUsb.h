#pragma once

#include "Vtl15IctR57SerialUsb.h"

namespace Vtl {

// The USB serial link of the R91 family (DVX-R91; the JMV-R91 and DVX-R91-PS links derive from
// it): the R57 line's link with odd parity on the model's own USB identity.
class Vtl15IctR91SerialUsb : public Vtl15::Vtl15IctR57SerialUsb
{
    Q_OBJECT

public:
    // moduleName: the model's key; family: the row of the USB identity table of its ports.
    Vtl15IctR91SerialUsb(const QString& moduleName, const QString& family = QStringLiteral("R91"),
                         QObject* parent = nullptr);
    ~Vtl15IctR91SerialUsb() override;

protected:
    // The meters have no PIN: the connection wizard hands over the empty text of its PIN field,
    // and the login carries PIN 0. A code given is sent as the R35 family sends it.
    Vtl15::Status openPrivatePost(const QVariant& access) override;
    // Odd parity.
    void setupParity(QSerialPort& port) override;
};

} // namespace Vtl
