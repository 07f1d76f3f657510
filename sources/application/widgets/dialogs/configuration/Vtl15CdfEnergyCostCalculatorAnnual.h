#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfEnergyCostCalculatorAnnual.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CpcTariffAnnual;

// The "Annual rates" page of the data analysis options: the annual tariff's name, rates and the
// morning and evening periods of each of its twelve months in the working tariffs. Without
// working tariffs the page warns and does nothing. Its form is the Designer form
// Vtl15CdfEnergyCostCalculatorAnnual.ui. GUI thread.
class Vtl15CdfEnergyCostCalculatorAnnual : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    using ZoneType = Vtl15CetfTariffsSettings::ZoneType;

    explicit Vtl15CdfEnergyCostCalculatorAnnual(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculatorAnnual() override;

    void retranslate() override;
    virtual void refresh();

    Vtl15CwgTariffEditWithName* tariffEditor() const { return m_ui.tariffEditWithName; }
    Vtl15CwgOneMonthBillingZone* billingZone(ZoneType type) const
    {
        return m_zones.value(type, nullptr);
    }

public slots:
    void slotChanged();

private:
    QList<QObject*> editors() const;

    Ui_Vtl15CdfEnergyCostCalculatorAnnual m_ui{};
    Vtl15CmgMap<ZoneType, Vtl15CwgOneMonthBillingZone*> m_zones;
};

} // namespace Vtl15
