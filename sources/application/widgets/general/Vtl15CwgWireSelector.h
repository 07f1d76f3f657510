#pragma once

#include "Vtl15CwgWidget.h"
#include "Vtl15Wire.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

class QCheckBox;
class QGroupBox;

namespace Vtl15 {

// The "Phase selection" group of the four wire check boxes L1, L2, L3 and N: reports each wire,
// the checked wires and the channel codes they cover. GUI thread.
class Vtl15CwgWireSelector : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgWireSelector(QWidget* parent = nullptr);
    ~Vtl15CwgWireSelector() override = default;

    QCheckBox* checkBox(Wire wire) const { return m_boxes.value(wire, nullptr); }
    // Boxes outside wires are disabled and unchecked.
    void setWiresEnabled(Wires wires);
    // Boxes outside wires are disabled and hidden; checked states stay.
    void setWiresAvailable(Wires wires);
    Wires selectedWires() const;
    void setExclusive(bool exclusive);
    // The channel bytes of the value types that the checked wires cover.
    QSet<quint8> selectedChannels() const;
    void retranslate() override;

signals:
    void signalWireL1Changed(bool isEnabled);
    void signalWireL2Changed(bool isEnabled);
    void signalWireL3Changed(bool isEnabled);
    void signalWireNChanged(bool isEnabled);
    void signalWireSelectionChanged();

public slots:
    // A value that is not exactly one of the four wires is ignored.
    void slotSetWireSelected(bool isChecked, Vtl15::Wire wire);
    void slotAnyToggled();

private:
    QGroupBox* m_groupBox = nullptr;
    QMap<Wire, QCheckBox*> m_boxes;
};

} // namespace Vtl15
