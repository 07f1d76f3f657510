#pragma once

#include "Vtl15Iww.h"
#include "Vtl15Wire.h"
#include "ui_Vtl15CwwInterharmonics.h"

namespace Vtl15 {

// The interharmonics tab of the live-mode screen: the interharmonics view with the wire selector
// and the choices of the TID reference and the unit. Its form is the Designer form
// Vtl15CwwInterharmonics.ui, built on the first show; before that every slot does nothing.
// GUI thread.
class Vtl15CwwInterharmonics : public Vtl15Iww
{
    Q_OBJECT

public:
    explicit Vtl15CwwInterharmonics(QWidget* parent = nullptr);
    ~Vtl15CwwInterharmonics() override = default;

    void updateView() override;
    Vtl15CegSignalBlocker* createPresentationSignalBlocker() override;
    void retranslate() override;

    bool isBuilt() const { return m_ui.view != nullptr; }
    Vtl15CwvInterharmonics* view() const { return m_ui.view; }
    Vtl15CwgWireSelector* wireSelector() const { return m_ui.phase; }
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
    void slotTIDChanged(int iIndex);
    void slotUpdateWireVisibility();
    void slotUpdateWireColors();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupControls();
    void selectWire(Wire wire, bool selected);
    void activateFirstOffered(Wires offered);

    Ui_Vtl15CwwInterharmonics m_ui{};
};

} // namespace Vtl15
