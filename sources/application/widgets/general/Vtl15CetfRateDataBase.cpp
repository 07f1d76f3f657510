/*
 * Reads and writes one price row through two labels and a spin box that belong to the row's form.
 * The widgets hold the data, so a text or price set before setWidgets is lost. Prices pass through
 * trimmedValue on their way into the spin box.
 */
#include "Vtl15CetfRateDataBase.h"

#include "Vtl15CetfTariffValueValidator.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace Vtl15 {

void Vtl15CetfRateDataBase::setWidgets(QLabel* name, QLabel* currency, QDoubleSpinBox* value)
{
    if (!name || !currency || !value)
        return;
    m_name = name;
    m_currency = currency;
    m_value = value;
}

QString Vtl15CetfRateDataBase::currency() const
{
    return m_currency ? m_currency->text() : QString();
}

void Vtl15CetfRateDataBase::setCurrency(const QString& currency)
{
    if (m_currency)
        m_currency->setText(currency);
}

QString Vtl15CetfRateDataBase::name() const
{
    return m_name ? m_name->text() : QString();
}

void Vtl15CetfRateDataBase::setName(const QString& name)
{
    if (m_name)
        m_name->setText(name);
}

double Vtl15CetfRateDataBase::value() const
{
    return m_value ? m_value->value() : -1.0;
}

double Vtl15CetfRateDataBase::trimmedValue(double value)
{
    // The text forms are C-locale numbers, so the round trip does not depend on the user's locale.
    const int decimals = Vtl15IagSingleton<Vtl15CetfTariffValueValidator>::instance()->decimals();
    // With four decimals 12.5 becomes "12.5000"; three zeros are counted, and formatting again
    // with one decimal gives 12.5.
    const QString text = QString::number(value, 'f', decimals);
    static const QRegularExpression trailingZeros(QStringLiteral("(0+)$"));
    const QRegularExpressionMatch match = trailingZeros.match(text);
    const int zeros = match.hasMatch() ? match.capturedLength(1) : 0;
    // The lower bound matters when the validator allows no decimals: 100 is then "100", whose two
    // zeros belong to the number itself and would make the count -2.
    return QString::number(value, 'f', std::max(0, decimals - zeros)).toDouble();
}

void Vtl15CetfRateDataBase::setValue(double value)
{
    if (m_value)
        m_value->setValue(trimmedValue(value));
}

} // namespace Vtl15
