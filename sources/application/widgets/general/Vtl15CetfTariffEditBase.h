#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QGroupBox;

namespace Vtl15 {

class Vtl15CetfRateDataBase;

// The tariff code's access to a tariff editor: its rate rows by rate type and its group box,
// none owned. An operation on a rate type the editor has not registered does nothing and answers
// an empty text or 0.
class Vtl15CetfTariffEditBase
{
public:
    using RateType = Vtl15CetfTariffsSettings::TariffRateType;
    using RateRows = Vtl15CmgMap<RateType, Vtl15CetfRateDataBase*>;

    Vtl15CetfTariffEditBase() = default;
    Vtl15CetfTariffEditBase(const Vtl15CetfTariffEditBase&) = delete;
    Vtl15CetfTariffEditBase& operator=(const Vtl15CetfTariffEditBase&) = delete;
    virtual ~Vtl15CetfTariffEditBase() = default;

    // Replaces the rows and the group box.
    void setRateData(const RateRows& rows, QGroupBox* groupBox);
    // The row of a rate type, null when it is not registered.
    virtual Vtl15CetfRateDataBase* rateData(RateType type) const;
    // Ascending.
    QList<RateType> rateTypes() const;

    // The currency of the row of the lowest rate type.
    virtual QString currency() const;
    // Every row's currency.
    void setCurrency(const QString& currency);
    void setRateCurrency(RateType type, const QString& currency);
    QString rateName(RateType type) const;
    void setRateName(RateType type, const QString& name);
    // 0 for an unregistered type, -1 for a row without its spin box.
    double rateValue(RateType type) const;
    void setRateValue(RateType type, double value);
    double value(RateType type) const { return rateValue(type); }
    void setValue(RateType type, double value) { setRateValue(type, value); }
    void setTitle(const QString& title);
    QString title() const;

private:
    RateRows m_rows;
    QGroupBox* m_groupBox = nullptr;
};

} // namespace Vtl15
