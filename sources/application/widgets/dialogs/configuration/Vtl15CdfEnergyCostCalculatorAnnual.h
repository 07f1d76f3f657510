#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"

#include <QtCore/QList>

class QScrollArea;

namespace Vtl15 {

class Vtl15CpcTariffAnnual;
class Vtl15CwgOneMonthBillingZone;
class Vtl15CwgTariffEditWithName;

// The "Annual rates" page of the data analysis options: the annual tariff's name, rates and the
// morning and evening periods of each of its twelve months in the working tariffs. Without
// working tariffs the page warns and does nothing. GUI thread.
class Vtl15CdfEnergyCostCalculatorAnnual : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    using ZoneType = Vtl15CetfTariffsSettings::ZoneType;

    explicit Vtl15CdfEnergyCostCalculatorAnnual(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculatorAnnual() override;

    void retranslate() override;
    virtual void refresh();

    Vtl15CwgTariffEditWithName* tariffEditor() const { return m_tariffEditWithName; }
    Vtl15CwgOneMonthBillingZone* billingZone(ZoneType type) const
    {
        return m_zones.value(type, nullptr);
    }

public slots:
    void slotChanged();

private:
    void buildForm();
    QList<QObject*> editors() const;

    Vtl15CwgTariffEditWithName* m_tariffEditWithName = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    Vtl15CmgMap<ZoneType, Vtl15CwgOneMonthBillingZone*> m_zones;
};

} // namespace Vtl15
