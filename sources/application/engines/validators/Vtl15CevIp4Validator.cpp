#include "Vtl15CevIp4Validator.h"

#include <algorithm>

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
    // Decimal digits alone: the number conversion would also take a sign and blanks around
    // the digits, which then stood in the stored address or port.
    bool ok = !rInput.isEmpty() && std::all_of(rInput.cbegin(), rInput.cend(), [](QChar character) {
        return character >= QLatin1Char('0') && character <= QLatin1Char('9');
    });
    const int number = ok ? rInput.toInt(&ok, 10) : 0;
    // Read as unsigned, so a negative number is out of range too.
    if (ok && static_cast<quint32>(number) <= kOctetMaximum)
        return Acceptable;
    return rInput.isEmpty() ? Intermediate : Invalid;
}

} // namespace Vtl15
