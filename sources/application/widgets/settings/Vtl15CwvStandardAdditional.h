#pragma once

#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15Iwv50160.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgCheckBox;
class Vtl15CwgCurveEditorSignals;
class Vtl15CwgDoubleSpinBox;
class Vtl15ImgrCurve;

// The form of the additional parameters norm page: the control-signal curve and thresholds with
// their time interval, the tan(phi) limit, the four-quadrant 15-minute tan(phi) limits, the
// 15-minute registration switches and the power-factor limit. It connects nothing; the page
// fills, shows and connects the widgets.
struct Ui_Vtl15CwvStandardAdditional
{
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox_controlSignals = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    Vtl15CwgCurveEditorSignals* widget = nullptr;
    QFrame* frame_2 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* label = nullptr;
    Vtl15CwgDoubleSpinBox* timeIntervalSpinBox = nullptr;
    QFrame* frame_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* label_1 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    Vtl15CwgDoubleSpinBox* oneTenthSpinBox = nullptr;
    QLabel* label_6 = nullptr;
    Vtl15CwgDoubleSpinBox* fiveTenthSpinBox = nullptr;
    QLabel* label_7 = nullptr;
    Vtl15CwgDoubleSpinBox* oneSpinBox = nullptr;
    QLabel* label_8 = nullptr;
    Vtl15CwgDoubleSpinBox* tenSpinBox = nullptr;
    QLabel* label_9 = nullptr;
    Vtl15CwgDoubleSpinBox* hundredSpinBox = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QGroupBox* groupBox_tanFiCoefficient = nullptr;
    QGridLayout* horizontalLayout_2 = nullptr;
    QLabel* label_101 = nullptr;
    Vtl15CwgDoubleSpinBox* tanCoefficientSpinBox = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* label_10 = nullptr;
    QGroupBox* groupBox_tanPhi4QuadrantCoefficient = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_121 = nullptr;
    Vtl15CwgDoubleSpinBox* tanLPSpinBox = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QLabel* label_14 = nullptr;
    Vtl15CwgDoubleSpinBox* tanCNSpinBox = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    QLabel* label_15 = nullptr;
    Vtl15CwgDoubleSpinBox* tanLNSpinBox = nullptr;
    QSpacerItem* horizontalSpacer_4 = nullptr;
    QLabel* label_16 = nullptr;
    Vtl15CwgDoubleSpinBox* tanCPSpinBox = nullptr;
    QSpacerItem* horizontalSpacer_5 = nullptr;
    QLabel* label_12 = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    Vtl15CwgCheckBox* checkBox_power = nullptr;
    Vtl15CwgCheckBox* checkBox_tg = nullptr;
    QGroupBox* groupBox_powerFactor = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label_11 = nullptr;
    Vtl15CwgDoubleSpinBox* powerFactorSpinBox = nullptr;
    QSpacerItem* horizontalSpacer_6 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;

    void setupUi(QWidget* host);
    void retranslateUi(QWidget* host);
};

// The norm page of the remaining norm values: the control-signal thresholds at 0.1 to 100 kHz
// with their time interval (also drawn and dragged as a curve), the tan(phi) limit or the four
// quadrant limits or the power-factor limit, and the 15-minute registration switches. Which of
// them it shows follows the norm kind. Only what the last load showed is stored: a hidden value
// still holds whatever norm was loaded before and must not reach the current one. GUI thread.
class Vtl15CwvStandardAdditional : public Vtl15Iwv50160
{
    Q_OBJECT

public:
    // What the last load filled; store writes exactly these values.
    enum Variant {
        Variant_None = 0,
        Variant_Standard = 1,
        Variant_Gost = 2,
        Variant_ExtendedThresholds = 3,
        Variant_VoltageHarmonicsExtended = 4,
        Variant_Microinstallations = 5
    };

    // The control-signal frequencies in kHz, one curve point and one threshold each.
    static constexpr int kSignalCount = 5;
    // From this norm revision on, the voltage-harmonics variant shows four-quadrant limits.
    static constexpr int kFourQuadrantRevision = 4;

    explicit Vtl15CwvStandardAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvStandardAdditional() override;

    void retranslate() override;
    void store() override;
    void setEditable(bool editable) override;
    void load(const Norm& norm) override;

    const Ui_Vtl15CwvStandardAdditional& form() const { return ui; }
    Vtl15CmgrCurveSetSignals& curveSet() { return m_curveSet; }
    Variant variant() const { return m_variant; }
    // The threshold box of a control-signal index 0 to 4; null for any other.
    Vtl15CwgDoubleSpinBox* signalSpinBox(int index) const;
    static double signalFrequencyKhz(int index);

signals:
    void signalDataChanged();

protected:
    virtual void loadStandard(const Norm& norm);
    virtual void loadGost(const Norm& norm);
    virtual void loadExtendedThresholds(const Norm& norm);
    virtual void loadVoltageHarmonicsExtended(const Norm& norm);
    virtual void loadMicroinstallations(const Norm& norm);

    void showEvent(QShowEvent* event) override;

protected slots:
    void slotChanged();
    void slotPointChanged(Vtl15ImgrCurve* curve, int index);
    void slotCheckBoxChanged(bool isChecked);

private:
    void showGroups(bool controlSignals, bool tanPhi, bool fourQuadrant, bool coefficients,
                    bool powerFactor);
    void loadFlags(const Norm& norm);
    void loadControlSignals(const Norm& norm);
    void loadTanPhi(const Norm& norm);
    void loadFourQuadrants(const Norm& norm);
    void updateCheckBoxes();
    // The curve points at the thresholds the five boxes show.
    void updateCurve();
    Vtl15CwgDoubleSpinBox* quadrantSpinBox(int index) const;

    // The value groups the last load filled (registration switches aside).
    enum Shown {
        Shown_ControlSignals = 1,
        Shown_TanPhi = 2,
        Shown_FourQuadrants = 4,
        Shown_PowerFactor = 8
    };

    Ui_Vtl15CwvStandardAdditional ui;
    Vtl15CmgrCurveSetSignals m_curveSet{nullptr};
    int m_shown = 0;
    Variant m_variant = Variant_None;
    bool m_editable = true;
};

} // namespace Vtl15
