#include "Vtl15IctR91SerialUsb.h"

#include <QtSerialPort/QSerialPort>

namespace Vtl {

Vtl15IctR91SerialUsb::Vtl15IctR91SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15::Vtl15IctR57SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR91SerialUsb::~Vtl15IctR91SerialUsb() = default;

void Vtl15IctR91SerialUsb::setupParity(QSerialPort& port)
{
    port.setParity(QSerialPort::OddParity);
}

} // namespace Vtl
