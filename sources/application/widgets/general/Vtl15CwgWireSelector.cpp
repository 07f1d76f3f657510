/*
 * Keeps the four wire check boxes in a map keyed by wire, and derives the selection from their
 * checked state on each query. The constructor fills the map once; setters, queries and signals
 * then go through it. Channel codes come from a fixed table, merged for the checked wires.
 */
#include "Vtl15CwgWireSelector.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QMargins>

namespace Vtl15 {

namespace {

// The margins of the boxes inside their group, as the form sets them.
constexpr int kGridLeftMargin = 6;
constexpr int kGridVerticalMargin = 3;
constexpr QMargins kGridMargins{kGridLeftMargin, kGridVerticalMargin, 0, kGridVerticalMargin};

// The channel codes each wire's box covers.
const Vtl15CmgMap<Wire, QSet<quint8>>& wireChannels()
{
    // Built on the first call and shared after that. The sets don't overlap, so each checked wire
    // adds three codes: L1 with N gives 0, 3, 4, 7, 10 and 14.
    static const Vtl15CmgMap<Wire, QSet<quint8>> channels = Vtl15CmgMap<Wire, QSet<quint8>>()
        << qMakePair(Wire_L1, QSet<quint8>{0, 4, 7}) << qMakePair(Wire_L2, QSet<quint8>{1, 5, 8})
        << qMakePair(Wire_L3, QSet<quint8>{2, 6, 9}) << qMakePair(Wire_N, QSet<quint8>{3, 10, 14});
    return channels;
}

} // namespace

Vtl15CwgWireSelector::Vtl15CwgWireSelector(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_boxes.insert(Wire_L1, m_ui.checkBox_1);
    m_boxes.insert(Wire_L2, m_ui.checkBox_2);
    m_boxes.insert(Wire_L3, m_ui.checkBox_3);
    m_boxes.insert(Wire_N, m_ui.checkBox_4);
    // Connected before the per-wire signals, so for one toggle signalWireSelectionChanged goes out
    // ahead of the wire's own signal.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, &Vtl15CwgWireSelector::slotAnyToggled);
    connect(m_boxes.value(Wire_L1), &QCheckBox::toggled, this,
            &Vtl15CwgWireSelector::signalWireL1Changed);
    connect(m_boxes.value(Wire_L2), &QCheckBox::toggled, this,
            &Vtl15CwgWireSelector::signalWireL2Changed);
    connect(m_boxes.value(Wire_L3), &QCheckBox::toggled, this,
            &Vtl15CwgWireSelector::signalWireL3Changed);
    connect(m_boxes.value(Wire_N), &QCheckBox::toggled, this,
            &Vtl15CwgWireSelector::signalWireNChanged);
}

Vtl15CwgWireSelector::~Vtl15CwgWireSelector() = default;

void Vtl15CwgWireSelector::retranslate()
{
    // The form's pointers are null until setupUi has run, and retranslateUi would dereference
    // them.
    if (m_ui.groupBox)
        m_ui.retranslateUi(this);
}

bool Vtl15CwgWireSelector::isTight() const
{
    return m_ui.gridLayout->contentsMargins().isNull();
}

void Vtl15CwgWireSelector::setTight(bool tight)
{
    // Null margins are what isTight tests for, so the layout itself holds the state and no
    // separate flag can drift from it.
    m_ui.gridLayout->setContentsMargins(tight ? QMargins() : kGridMargins);
}

void Vtl15CwgWireSelector::slotSetWireSelected(bool isChecked, Wire wire)
{
    // A wire missing from the map yields a null box. Setting the state a box already has emits no
    // signal.
    if (QCheckBox* box = m_boxes.value(wire))
        box->setChecked(isChecked);
}

void Vtl15CwgWireSelector::slotAnyToggled()
{
    emit signalWireSelectionChanged();
}

void Vtl15CwgWireSelector::setWiresEnabled(Wires wires)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool on = wires.testFlag(it.key());
        it.value()->setEnabled(on);
        if (!on)
            it.value()->setChecked(false);
    }
}

// Shares the enabled state with setWiresEnabled, so the later call of the two decides it. A hidden
// box that is still checked goes on counting in selectedWires and selectedChannels.
void Vtl15CwgWireSelector::setWiresAvailable(Wires wires)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool on = wires.testFlag(it.key());
        it.value()->setEnabled(on);
        it.value()->setVisible(on);
    }
}

Wires Vtl15CwgWireSelector::selectedWires() const
{
    Wires wires;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->isChecked())
            wires |= it.key();
    }
    return wires;
}

void Vtl15CwgWireSelector::setExclusive(bool exclusive)
{
    // Exclusivity acts between boxes under the same parent when one becomes checked; switching it
    // on does not itself uncheck a box.
    for (QCheckBox* box : m_boxes)
        box->setAutoExclusive(exclusive);
}

QSet<quint8> Vtl15CwgWireSelector::channelsOfWire(Wire wire)
{
    return wireChannels().value(wire);
}

QSet<quint8> Vtl15CwgWireSelector::selectedChannels() const
{
    QSet<quint8> channels;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->isChecked())
            channels.unite(channelsOfWire(it.key()));
    }
    return channels;
}

} // namespace Vtl15
