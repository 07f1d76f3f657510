#pragma once

#include "Vtl15CegTextFormater.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Text forms of money amounts in one currency for the tariff calculator and the energy-cost
// report: amounts below 100 with two decimals, larger ones with the common prefix of the text
// formatter (mode 2, four significant digits), and the titles and labels of cost columns. A plain
// value object.
class Vtl15CetfTariffsCurrencyFormater : public Vtl15CegTextFormater
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CetfTariffsCurrencyFormater)

public:
    explicit Vtl15CetfTariffsCurrencyFormater(const QString& currency = QString());
    ~Vtl15CetfTariffsCurrencyFormater() override = default;

    const QString& currency() const { return m_currency; }
    // Nothing when unchanged.
    void setCurrency(const QString& currency);

    // "[" currency "]"; "---" without a currency.
    QString label(const QList<float>& values) const;
    // One text per value: all with two decimals in the system locale ("---" for NaN) while the
    // largest magnitude is below 100; below 1000 the text formatter's texts with those of values
    // below 10 in two decimals; else the text formatter's texts.
    QStringList formatValues(const QList<float>& values) const;
    // "Cost [unit]" (translated); the unit is the currency, led by the word of the value's
    // thousands ("thous.", "mln", "bl") from 100 up; "Cost ---" when that unit is empty.
    QString costTitle(float value) const;

    // The indexes of the values of the largest (smallest) magnitude among the defined ones; empty
    // when there is none.
    static QList<int> indexesOfMaximum(const QList<float>& values);
    static QList<int> indexesOfMinimum(const QList<float>& values);

private:
    QString m_currency;
};

} // namespace Vtl15
