#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfEnergyCostCalculatorSingleZone.h"

namespace Vtl15 {

class Vtl15CpcTariffSingleZone;

// The "Single-zone rate" page of the data analysis options: the single-zone tariff's name and
// hour rate in the working tariffs, beside the fixed picture of its one zone (every day, all
// day). Without working tariffs the page warns and does nothing. Its form is the Designer form
// Vtl15CdfEnergyCostCalculatorSingleZone.ui. GUI thread.
class Vtl15CdfEnergyCostCalculatorSingleZone : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfEnergyCostCalculatorSingleZone(QWidget* parent = nullptr);
    ~Vtl15CdfEnergyCostCalculatorSingleZone() override;

    void retranslate() override;
    virtual void refresh();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CdfEnergyCostCalculatorSingleZone m_ui{};
};

} // namespace Vtl15
