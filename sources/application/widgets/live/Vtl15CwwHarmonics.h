#pragma once

#include "Vtl15Iww.h"
#include "Vtl15Wire.h"

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CwgComboBox;
class Vtl15CwgWireSelector;
class Vtl15CwvHarmonics;

// The harmonics tab of the live-mode screen: the harmonics view with the wire selector and the
// choices of what is shown (voltage and current harmonics or harmonics powers), the THD reference
// and the unit. The form is built on the first show; before that every slot does nothing.
// GUI thread.
class Vtl15CwwHarmonics : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwHarmonics(QWidget* parent = nullptr);
    ~Vtl15CwwHarmonics() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    void retranslate() override;

    bool isBuilt() const { return m_view != nullptr; }
    Vtl15CwvHarmonics* view() const { return m_view; }
    Vtl15CwgWireSelector* wireSelector() const { return m_phase; }
    Vtl15CwgComboBox* measurementCombo() const { return m_measurement; }
    Vtl15CwgComboBox* calculationsCombo() const { return m_calculations; }
    Vtl15CwgComboBox* unitCombo() const { return m_unit; }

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

    QHBoxLayout* m_layout = nullptr;
    Vtl15CwvHarmonics* m_view = nullptr;
    QWidget* m_menu = nullptr;
    Vtl15CwgWireSelector* m_phase = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QLabel* m_measurementLabel = nullptr;
    Vtl15CwgComboBox* m_measurement = nullptr;
    QLabel* m_calculationsLabel = nullptr;
    Vtl15CwgComboBox* m_calculations = nullptr;
    QLabel* m_unitLabel = nullptr;
    Vtl15CwgComboBox* m_unit = nullptr;
    QFrame* m_line = nullptr;
};

} // namespace Vtl15
