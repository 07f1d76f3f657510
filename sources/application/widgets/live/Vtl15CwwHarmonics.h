#pragma once

#include "Vtl15Iww.h"
#include "Vtl15Wire.h"
#include "ui_Vtl15CwwHarmonics.h"

namespace Vtl15 {

// The harmonics tab of the live-mode screen: the harmonics view with the wire selector and the
// choices of what is shown (voltage and current harmonics or harmonics powers), the THD reference
// and the unit. Its form is the Designer form Vtl15CwwHarmonics.ui, built on the first show;
// before that every slot does nothing. GUI thread.
class Vtl15CwwHarmonics : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwHarmonics(QWidget* parent = nullptr);
    ~Vtl15CwwHarmonics() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    void retranslate() override;

    bool isBuilt() const { return m_ui.view != nullptr; }
    Vtl15CwvHarmonics* view() const { return m_ui.view; }
    Vtl15CwgWireSelector* wireSelector() const { return m_ui.phase; }
    Vtl15CwgComboBox* measurementCombo() const { return m_ui.comboBoxMeasurement; }
    Vtl15CwgComboBox* calculationsCombo() const { return m_ui.comboBoxCalculations; }
    Vtl15CwgComboBox* unitCombo() const { return m_ui.comboBoxUnit; }

public slots:
    void slotButton1clicked(bool bChecked);
    void slotButton2clicked(bool bChecked);
    void slotButton3clicked(bool bChecked);
    void slotButtonNclicked(bool bChecked);
    void slotButton3d(bool bChecked);
    void slotFreeView(bool bChecked);
    void slotUnitChanged(int iIndex);
    void slotTHDChanged(int iIndex);
    void slotMeasurementChanged(int iIndex);
    void slotUpdateWireVisibility();
    void slotUpdateWireColors();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupControls();
    void selectWire(Wire wire, bool selected);
    void activateFirstOffered(Wires offered);

    Ui_Vtl15CwwHarmonics m_ui{};
};

} // namespace Vtl15
