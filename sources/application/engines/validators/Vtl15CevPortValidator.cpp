#include "Vtl15CevPortValidator.h"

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
    bool ok = false;
    const int number = rInput.toInt(&ok, 10);
    if (ok && number >= kPortMinimum && number <= kPortMaximum)
        return Acceptable;
    return rInput.isEmpty() ? Intermediate : Invalid;
}

} // namespace Vtl15
