#pragma once

#include "Vtl15CwgWidget.h"
#include "Vtl15Wire.h"
#include "ui_Vtl15CwgWireSelector.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

namespace Vtl15 {

// The "Phase selection" group of the four wire check boxes L1, L2, L3 and N: which wires are
// checked and which channel codes they cover. All four start checked. Its form is the Designer
// form Vtl15CwgWireSelector.ui. GUI thread.
class Vtl15CwgWireSelector : public Vtl15CwgWidget
{
    Q_OBJECT
    // Promoted in a Designer form, the selector takes it as a dynamic property.
    Q_PROPERTY(bool tight READ isTight WRITE setTight DESIGNABLE false)

public:
    explicit Vtl15CwgWireSelector(QWidget* parent = nullptr);
    ~Vtl15CwgWireSelector() override;

    // Mapped boxes outside wires are disabled and unchecked.
    void setWiresEnabled(Wires wires);
    // Mapped boxes outside wires are disabled and hidden; checks stay.
    void setWiresAvailable(Wires wires);
    Wires selectedWires() const;
    void setExclusive(bool exclusive);
    // The channel codes of the checked wires (L1: 0, 4, 7; L2: 1, 5, 8; L3: 2, 6, 9; N: 3, 10,
    // 14).
    QSet<quint8> selectedChannels() const;
    // The channel codes a wire covers; empty for a value without a box.
    static QSet<quint8> channelsOfWire(Wire wire);

    // A tight selector keeps no margin inside its group: the boxes sit on the group's frame, as
    // in a row of option groups that sets its own spacing. Off by default.
    bool isTight() const;
    void setTight(bool tight);

    QCheckBox* checkBox(Wire wire) const { return m_boxes.value(wire); }

    void retranslate() override;

signals:
    void signalWireL1Changed(bool isEnabled);
    void signalWireL2Changed(bool isEnabled);
    void signalWireL3Changed(bool isEnabled);
    void signalWireNChanged(bool isEnabled);
    void signalWireSelectionChanged();

public slots:
    // A wire value without a box (a combination, PE, ...) is ignored.
    void slotSetWireSelected(bool isChecked, Vtl15::Wire wire);
    void slotAnyToggled();

private:
    Ui_Vtl15CwgWireSelector m_ui{};
    QMap<Wire, QCheckBox*> m_boxes;
};

} // namespace Vtl15
