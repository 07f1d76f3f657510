#pragma once

#include <QtCore/QString>

class QDoubleSpinBox;
class QLabel;

namespace Vtl15 {

// The tariff code's access to a rate row (one price of a tariff): its caption, its currency and
// its price, kept in three widgets of the row's form, none owned. Until the row hands them over
// the setters do nothing and the getters answer an empty text or -1.
class Vtl15CetfRateDataBase
{
public:
    Vtl15CetfRateDataBase() = default;
    Vtl15CetfRateDataBase(const Vtl15CetfRateDataBase&) = delete;
    Vtl15CetfRateDataBase& operator=(const Vtl15CetfRateDataBase&) = delete;
    virtual ~Vtl15CetfRateDataBase() = default;

    // Keeps the three only when none is null; otherwise the previous ones stay.
    void setWidgets(QLabel* name, QLabel* currency, QDoubleSpinBox* value);

    virtual QString currency() const;
    void setCurrency(const QString& currency);
    QString name() const;
    void setName(const QString& name);
    double value() const;
    // The price with the tariff validator's decimals, trailing zeros dropped, into the spin box,
    // which rounds it to its own decimals and clamps it to its range.
    void setValue(double value);

    // The price as setValue hands it on: decimals trimmed as a text and read back.
    static double trimmedValue(double value);

protected:
    QLabel* m_name = nullptr;
    QLabel* m_currency = nullptr;
    QDoubleSpinBox* m_value = nullptr;
};

} // namespace Vtl15
