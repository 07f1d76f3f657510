#include "Vtl15IctR91SerialUsb.h"

#include <QtCore/QVariant>
#include <QtSerialPort/QSerialPort>

namespace Vtl {

namespace {

// The PIN record of a login to a meter without a PIN.
constexpr int kNoPinCode = 0;

} // namespace

Vtl15IctR91SerialUsb::Vtl15IctR91SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15::Vtl15IctR57SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR91SerialUsb::~Vtl15IctR91SerialUsb() = default;

Vtl15::Status Vtl15IctR91SerialUsb::openPrivatePost(const QVariant& access)
{
    if (access.toString().isEmpty())
        return Vtl15::Vtl15IctR57SerialUsb::openPrivatePost(QString::number(kNoPinCode));
    return Vtl15::Vtl15IctR57SerialUsb::openPrivatePost(access);
}

void Vtl15IctR91SerialUsb::setupParity(QSerialPort& port)
{
    port.setParity(QSerialPort::OddParity);
}

} // namespace Vtl
