#pragma once

#include "Vtl15CmgrCurveSetSignals.h"
#include "Vtl15Iwv50160.h"
#include "ui_Vtl15CwvStandardAdditional.h"

namespace Vtl15 {

class Vtl15CwgCheckBox;
class Vtl15CwgCurveEditorSignals;
class Vtl15CwgDoubleSpinBox;
class Vtl15ImgrCurve;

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
    // The signal frequencies beside their boxes, in the chosen language's notation ("0,1").
    void showSignalFrequencies();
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

    Ui_Vtl15CwvStandardAdditional ui{};
    Vtl15CmgrCurveSetSignals m_curveSet{nullptr};
    int m_shown = 0;
    Variant m_variant = Variant_None;
    bool m_editable = true;
};

} // namespace Vtl15
