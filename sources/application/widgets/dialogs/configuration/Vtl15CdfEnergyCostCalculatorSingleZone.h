#pragma once

#include "Vtl15CwgWidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace Vtl15 {

class Vtl15CpcTariffSingleZone;
class Vtl15CwgRateDataVertical;
class Vtl15CwgrClock;

// The "Single-zone rate" page of the data analysis options: the single-zone tariff's name and
// hour rate in the working tariffs, beside the fixed picture of its one zone (every day, all
// day). Without working tariffs the page warns and does nothing. GUI thread.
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
    void buildForm();

    QGroupBox* m_groupBox = nullptr;
    QLabel* m_tariffName = nullptr;
    QLineEdit* m_tariffSymbol = nullptr;
    Vtl15CwgRateDataVertical* m_rateHourRate = nullptr;
    QGroupBox* m_groupBox2 = nullptr;
    QLabel* m_tariffInfo = nullptr;
    Vtl15CwgrClock* m_clock = nullptr;
};

} // namespace Vtl15
