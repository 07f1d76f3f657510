#pragma once

#include <QtCore/QString>

namespace Vtl {

// Who a simulated R35-family analyzer is and what it accepts: the texts of its identity answer
// and its access code.
struct SimR35Identity
{
    QString model = QStringLiteral("OQT-R35");
    QString serialNumber = QStringLiteral("PA0123");
    QString firmwareVersion = QStringLiteral("1.30");
    QString hardwareVersion = QStringLiteral("a");
    quint16 pin = 0;
};

} // namespace Vtl
