#include "Vtl15CevIp4Validator.h"

namespace Vtl15 {

namespace {

constexpr quint32 kOctetMaximum = 255;

} // namespace

Vtl15CevIp4Validator::Vtl15CevIp4Validator(QObject* pParent)
    : QValidator(pParent)
{
}

Vtl15CevIp4Validator::~Vtl15CevIp4Validator() = default;

QValidator::State Vtl15CevIp4Validator::validate(QString& rInput, int& rPosition) const
{
    bool ok = false;
    const int number = rInput.toInt(&ok, 10);
    // Read as unsigned, so a negative number is out of range too.
    if (ok && static_cast<quint32>(number) <= kOctetMaximum)
        return Acceptable;
    return rInput.isEmpty() ? Intermediate : Invalid;
}

} // namespace Vtl15
