/*
 * Gives access to a tariff editor's price rows by rate type and to its title. Calls for a single
 * rate go through the virtual rateData, so a subclass overriding it redirects them, while the
 * calls for the whole tariff use the registered map directly. The rows do the actual reading and
 * writing.
 */
#include "Vtl15CetfTariffEditBase.h"

#include "Vtl15CetfRateDataBase.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

// Both are taken as they are, nulls included, which is why every use of a row or the group box
// checks it first.
void Vtl15CetfTariffEditBase::setRateData(const RateRows& rows, QGroupBox* groupBox)
{
    m_rows = rows;
    m_groupBox = groupBox;
}

Vtl15CetfRateDataBase* Vtl15CetfTariffEditBase::rateData(RateType type) const
{
    return m_rows.value(type, nullptr);
}

QList<Vtl15CetfTariffEditBase::RateType> Vtl15CetfTariffEditBase::rateTypes() const
{
    return m_rows.keys();
}

QString Vtl15CetfTariffEditBase::currency() const
{
    // Only the first row is asked: if it is null the answer is empty, even when later rows have a
    // currency.
    if (m_rows.isEmpty() || !m_rows.first())
        return QString();
    return m_rows.first()->currency();
}

void Vtl15CetfTariffEditBase::setCurrency(const QString& currency)
{
    for (Vtl15CetfRateDataBase* row : m_rows) {
        if (row)
            row->setCurrency(currency);
    }
}

void Vtl15CetfTariffEditBase::setRateCurrency(RateType type, const QString& currency)
{
    if (Vtl15CetfRateDataBase* row = rateData(type))
        row->setCurrency(currency);
}

QString Vtl15CetfTariffEditBase::rateName(RateType type) const
{
    Vtl15CetfRateDataBase* row = rateData(type);
    return row ? row->name() : QString();
}

void Vtl15CetfTariffEditBase::setRateName(RateType type, const QString& name)
{
    if (Vtl15CetfRateDataBase* row = rateData(type))
        row->setName(name);
}

double Vtl15CetfTariffEditBase::rateValue(RateType type) const
{
    Vtl15CetfRateDataBase* row = rateData(type);
    return row ? row->value() : 0.0;
}

void Vtl15CetfTariffEditBase::setRateValue(RateType type, double value)
{
    if (Vtl15CetfRateDataBase* row = rateData(type))
        row->setValue(value);
}

void Vtl15CetfTariffEditBase::setTitle(const QString& title)
{
    // The title is kept only in the group box, so one set before setRateData supplies the box is
    // dropped.
    if (m_groupBox)
        m_groupBox->setTitle(title);
}

QString Vtl15CetfTariffEditBase::title() const
{
    return m_groupBox ? m_groupBox->title() : QString();
}

} // namespace Vtl15
