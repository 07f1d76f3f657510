#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfEnergyCostCalculator.h"

namespace Vtl15 {

class Vtl15CetfTariffEditBase;

// The "Energy tariffs settings" page of the data analysis options: the rates of the single-zone,
// multi-zone and annual tariff side by side and the currency symbol of the current language's
// country. Every finished edit goes at once into the data analysis page's working tariffs;
// without them (configuration window closed or still being built) the page does nothing.
// Its form is the Designer form Vtl15CdfEnergyCostCalculator.ui. GUI thread.
class Vtl15CdfEnergyCostCalculator : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfEnergyCostCalculator(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculator() override;

    void retranslate() override;
    // The working tariffs into the widgets, then signalCurrencyChanged with the currency.
    virtual void refresh();

signals:
    void signalCurrencyChanged(const QString& rCurrency);

public slots:
    void slotChanged();

private:
    Ui_Vtl15CdfEnergyCostCalculator m_ui{};
    Vtl15CmgMap<Vtl15CetfTariffsSettings::TariffType, Vtl15CetfTariffEditBase*> m_editors;
};

} // namespace Vtl15
