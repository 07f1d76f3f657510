#include "GprsAddressForm.h"

#include "Vtl15CevIp4Validator.h"
#include "Vtl15CevPortValidator.h"

#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

constexpr int kOctetCount = 4;

} // namespace

QString GprsAddressForm::ipAddress() const
{
    QStringList parts;
    for (QLineEdit* octet : octets)
        parts << octet->text();
    return parts.join(QLatin1Char('.'));
}

void GprsAddressForm::setIpAddress(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int index = 0; index < kOctetCount; ++index)
        octets[index]->setText(parts.size() == kOctetCount ? parts.at(index) : QString());
}

bool GprsAddressForm::isComplete() const
{
    for (QLineEdit* octet : octets) {
        if (octet->text().isEmpty())
            return false;
    }
    return !port->text().isEmpty();
}

void GprsAddressForm::addValidators() const
{
    for (QLineEdit* octet : octets)
        octet->setValidator(new Vtl15CevIp4Validator(octet));
    port->setValidator(new Vtl15CevPortValidator(port));
}

} // namespace Vtl15
