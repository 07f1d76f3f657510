#pragma once

#include "Vtl15CalPhasor.h"
#include "Vtl15IwvLivemode.h"
#include "ui_Vtl15CwvPhasor.h"

#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// The live view of the phasor tab: the voltage and current phasors of the wires in the phasor
// plot, their magnitudes and angles per phase with the unbalance and each phase's load character
// in the phasor table, and the analyzer's verdict on the probe installation as six indicators.
// It reads the presentation only through its presenter and keeps no values. Its form is the
// Designer form Vtl15CwvPhasor.ui. GUI thread.
class Vtl15CwvPhasor : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    // The analyzer's verdict on one part of the probe installation.
    enum Correctness : int {
        Correctness_NotAvailable = 0,
        Correctness_CannotDetermine = 1,
        Correctness_Correct = 2,
        Correctness_Incorrect = 3
    };
    static constexpr int kCorrectnessCount = 4;

    // The installation indicators in the order of the probes-setup block's fields.
    enum Indicator : int {
        Indicator_VoltageRms = 0,
        Indicator_CurrentRms = 1,
        Indicator_CurrentSum = 2,
        Indicator_VoltagePhi = 3,
        Indicator_CurrentPhi = 4,
        Indicator_Frequency = 5
    };
    static constexpr int kIndicatorCount = 6;

    explicit Vtl15CwvPhasor(QWidget* parent = nullptr);
    ~Vtl15CwvPhasor() override;

    // Redraws everything from the presentation, only while visible; the plot and the table
    // repaint once, afterwards.
    void updateAll() override;
    void updateTexts() override;
    void updateAppearance() override;
    void updateValues() override;
    void retranslate() override;

    Vtl15CwplPhasor* plot() const { return m_ui.plot; }
    Vtl15CwpTablePhasor* table() const { return m_ui.table; }
    QPushButton* probesSetupButton() const { return m_ui.openPhasorsSettigsButton; }
    QLabel* indicatorLabel(int indicator) const;
    // The translated text of a state; a state outside 0-3 reads as state 0.
    QString correctnessText(int state) const;

    // The pictures of the installation states and of a phase's load character (P x Q: positive
    // inductive, otherwise capacitive, no value none). A state outside 0-3 gets the picture of 0.
    static QString correctnessPicture(int state);
    static QString loadCharacterPicture(float character);
    // The position of a phasor angle on the plot: sixteenths of a degree, halves rounded away
    // from zero; 0 for an angle that is no number or beyond a 64-bit position.
    static qint64 phasorAngle(float degrees);
    // The firmware of the connected analyzer reports the current sum of the probes.
    static bool isCurrentSumFirmware();

public slots:
    void slotSetColor(QColor color, uint uiIndex);
    void slotSetVisibility(bool bVisibility, uint uiIndex);
    void slotAutoScale(bool bChecked);
    // Connected by name to the released signal of the probes-setup button.
    void on_openPhasorsSettigsButton_released();

private:
    void updateInstallationIndicators();
    void setCorrectnessState(QLabel* label, int state);

    std::array<QString, kCorrectnessCount> m_stateTexts;
    Vtl15CalPhasor m_presenter;
    Ui_Vtl15CwvPhasor m_ui{};
    std::array<QLabel*, kIndicatorCount> m_indicatorLabels{};
};

} // namespace Vtl15
