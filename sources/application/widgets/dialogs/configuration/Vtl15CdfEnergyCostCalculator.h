#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace Vtl15 {

class Vtl15CetfTariffEditBase;
class Vtl15CwgTariffEdit;
class Vtl15CwgTariffEditSingleRate;

// The "Energy tariffs settings" page of the data analysis options: the rates of the single-zone,
// multi-zone and annual tariff side by side and the currency symbol of the current language's
// country. Every finished edit goes at once into the data analysis page's working tariffs;
// without them (configuration window closed or still being built) the page does nothing.
// GUI thread.
class Vtl15CdfEnergyCostCalculator : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kCurrencyMaximumLength = 4;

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
    void buildForm();

    Vtl15CwgTariffEditSingleRate* m_tariff1 = nullptr;
    Vtl15CwgTariffEdit* m_tariff2 = nullptr;
    Vtl15CwgTariffEdit* m_tariff3 = nullptr;
    QGroupBox* m_currency = nullptr;
    QLabel* m_currencyName = nullptr;
    QLineEdit* m_currencySymbol = nullptr;
    Vtl15CmgMap<Vtl15CetfTariffsSettings::TariffType, Vtl15CetfTariffEditBase*> m_editors;
};

} // namespace Vtl15
