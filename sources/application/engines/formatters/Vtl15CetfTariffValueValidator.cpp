/*
 * Sets up the price validator as a child object, so that it is deleted with its owner.
 */
#include "Vtl15CetfTariffValueValidator.h"

#include <QtGui/QDoubleValidator>

namespace Vtl15 {

Vtl15CetfTariffValueValidator::Vtl15CetfTariffValueValidator()
    : m_validator(new QDoubleValidator(kMinimumValue, kMaximumValue, kDecimals, this))
{
    // QDoubleValidator defaults to scientific notation, which would also accept input such as
    // "1e5".
    m_validator->setNotation(QDoubleValidator::StandardNotation);
}

int Vtl15CetfTariffValueValidator::decimals() const
{
    return m_validator->decimals();
}

} // namespace Vtl15
