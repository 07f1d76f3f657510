#pragma once

#include "Vtl15CalMeasurements.h"
#include "Vtl15IwvLivemode.h"
#include "ui_Vtl15CwvMeasurements.h"

namespace Vtl15 {

// The live view of the measurements tab: formats the 64 x 8 live values row by row (one SI
// prefix per row), writes the texts and units into the live measurements table and keeps the
// user's THD and energy choices in the presentation through its presenter. Below the table the
// tariff calculator ("frame_tariffCalculator") shows what the energy of the session costs; the
// "Energy cost calculator" button shows and hides it. Its form is the Designer form
// Vtl15CwvMeasurements.ui. GUI thread.
class Vtl15CwvMeasurements : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    explicit Vtl15CwvMeasurements(QWidget* parent = nullptr);
    ~Vtl15CwvMeasurements() override = default;

    // Redraws everything from the presentation, only while visible.
    void updateAll() override;
    void updateTexts() override;
    void updateAppearance() override;
    void updateValues() override;
    void retranslate() override;

    Vtl15CwpTableMeasurements* table() const { return m_ui.table; }
    Vtl15CwgTariffCalculatorTable* tariffCalculator() const { return m_ui.frame_tariffCalculator; }

public slots:
    void slotSetColor(QColor color, uint uiIndex);
    void slotSetVisibility(bool bVisibility, uint uiIndex);
    void slotEnergyChanged(int iIndex);
    void slotTHDChanged(int iIndex);
    void slotAutoScale(bool bChecked);
    // Shows the tariff calculator when checked, hides it otherwise; then redraws the view.
    void slotButtonCalculator(bool bChecked);

private:
    Ui_Vtl15CwvMeasurements m_ui{};
    Vtl15CalMeasurements m_presenter;
};

} // namespace Vtl15
