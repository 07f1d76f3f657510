#include "Vtl15CevPortValidator.h"

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kPortMinimum = 1;
constexpr int kPortMaximum = 65535;

} // namespace

Vtl15CevPortValidator::Vtl15CevPortValidator(QObject* pParent)
    : QValidator(pParent)
{
}

Vtl15CevPortValidator::~Vtl15CevPortValidator() = default;

QValidator::State Vtl15CevPortValidator::validate(QString& rInput, int& rPosition) const
{
    // Decimal digits alone: the number conversion would also take a sign and blanks around
    // the digits, which then stood in the stored address or port.
    bool ok = !rInput.isEmpty() && std::all_of(rInput.cbegin(), rInput.cend(), [](QChar character) {
        return character >= QLatin1Char('0') && character <= QLatin1Char('9');
    });
    const int number = ok ? rInput.toInt(&ok, 10) : 0;
    if (ok && number >= kPortMinimum && number <= kPortMaximum)
        return Acceptable;
    return rInput.isEmpty() ? Intermediate : Invalid;
}

} // namespace Vtl15
