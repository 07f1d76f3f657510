#pragma once

#include "Vtl15CalWaveforms.h"
#include "Vtl15IwvLivemode.h"
#include "ui_Vtl15CwvWaveforms.h"

class QAction;

namespace Vtl15 {

// The live view of the waveforms tab: draws, for every wire the model shows, the newest period of
// its voltage and current samples, and offers per quantity a scale from the nominal values or an
// automatic one (context menu of the plot). GUI thread.
// Its form is the Designer form Vtl15CwvWaveforms.ui.
class Vtl15CwvWaveforms : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    explicit Vtl15CwvWaveforms(QWidget* parent = nullptr);
    ~Vtl15CwvWaveforms() override = default;

    void retranslate() override;
    void updateTexts() override { }
    void updateAppearance() override { }
    void updateValues() override;
    // Redraws texts, appearance and values; the tab widget decides when.
    void updateAll() override;
    // The plot draws the channels the current measurement point shows for these wires.
    void setVisibleWires(Wires wires);

    Vtl15CwplWaveforms* plot() const { return m_ui.plot; }
    QAction* voltageMenuAction() const { return m_voltageMenu; }
    QAction* currentMenuAction() const { return m_currentMenu; }
    QAction* voltageNominalAction() const { return m_voltageNominal; }
    QAction* voltageAutoAction() const { return m_voltageAuto; }
    QAction* currentNominalAction() const { return m_currentNominal; }
    QAction* currentAutoAction() const { return m_currentAuto; }

public slots:
    void slotScaleVoltageToNominal();
    void slotScaleVoltageAuto();
    void slotScaleCurrentToNominal();
    void slotScaleCurrentAuto();

private:
    // The checked scale of each quantity to the plot's present scales.
    void applyScales();

    Vtl15CalWaveforms m_presenter;
    QAction* m_voltageMenu = nullptr;
    QAction* m_currentMenu = nullptr;
    QAction* m_voltageNominal = nullptr;
    QAction* m_voltageAuto = nullptr;
    QAction* m_currentNominal = nullptr;
    QAction* m_currentAuto = nullptr;
    Ui_Vtl15CwvWaveforms m_ui{};
};

} // namespace Vtl15
