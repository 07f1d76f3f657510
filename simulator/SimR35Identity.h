#pragma once

#include "SimModels.h"

#include <QtCore/QString>

namespace Vtl {

// Who a simulated R35-family analyzer is and what it accepts: the texts of its identity answer
// and its access code.
struct SimR35Identity
{
    QString model = QStringLiteral("OQT-R35");
    QString serialNumber = QStringLiteral("PA0123");
    // Empty: the model's current firmware (firmware()); set it to play an older one.
    QString firmwareVersion;
    // The firmware a firmware update installs. Empty: the model's current firmware.
    QString firmwareAfterUpdate;
    // Empty: the model's current hardware (hardware()).
    QString hardwareVersion;
    quint16 pin = 0;
    // The PIN of the SIM card in its GSM modem: empty for a card without PIN lock, else the card
    // waits for it after the analyzer starts; the PUK unblocks a card after three wrong PINs.
    QString simCardPin;
    QString simCardPuk = QStringLiteral("12345678");

    // The firmware the analyzer reports: the one set, else its model's current one.
    QString firmware() const
    {
        return firmwareVersion.isEmpty() ? QString::fromLatin1(simModel(model).currentFirmware)
                                         : firmwareVersion;
    }
    // The hardware the analyzer reports: the one set, else its model's current one.
    QString hardware() const
    {
        return hardwareVersion.isEmpty() ? QString::fromLatin1(simModel(model).currentHardware)
                                         : hardwareVersion;
    }
};

} // namespace Vtl
