#include "Vtl15CwgWireSelector.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>

namespace Vtl15 {

namespace {

// One wire's check box: its object name, its text, its grid cell, its shortcut and the channel
// codes it covers.
struct WireBox
{
    Wire wire;
    const char* objectName;
    const char* text;
    int row;
    int column;
    const char* shortcut;
    std::initializer_list<quint8> channels;
};

const WireBox kWireBoxes[] = {
    {Wire_L1,
     "checkBox_1",
     "L1",
     0,
     0,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgWireSelector", "Alt+1"),
     {0, 4, 7}},
    {Wire_L2,
     "checkBox_2",
     "L2",
     0,
     1,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgWireSelector", "Alt+2"),
     {1, 5, 8}},
    {Wire_L3,
     "checkBox_3",
     "L3",
     1,
     0,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgWireSelector", "Alt+3"),
     {2, 6, 9}},
    {Wire_N,
     "checkBox_4",
     "N (\u03A3)",
     1,
     1,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgWireSelector", "Alt+4"),
     {3, 10, 14}},
};

constexpr int kBoxMinimumWidthPx = 47;
constexpr int kBoxMinimumHeightPx = 21;

} // namespace

Vtl15CwgWireSelector::Vtl15CwgWireSelector(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgWireSelector"));
    resize(207, 75);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_groupBox->setLayoutDirection(Qt::LeftToRight);
    m_groupBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_groupBox);
    auto* grid = new QGridLayout(m_groupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(6, 3, 0, 3);
    for (const WireBox& row : kWireBoxes) {
        auto* box = new QCheckBox(m_groupBox);
        box->setObjectName(QLatin1String(row.objectName));
        box->setText(QString::fromUtf8(row.text));
        box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        box->setMinimumSize(kBoxMinimumWidthPx, kBoxMinimumHeightPx);
        box->setCheckable(true);
        box->setChecked(true);
        grid->addWidget(box, row.row, row.column);
        m_boxes.insert(row.wire, box);
    }
    retranslate();

    // The selection signal is connected first, so that it comes before the wire's own signal.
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

void Vtl15CwgWireSelector::retranslate()
{
    if (!m_groupBox)
        return;
    m_groupBox->setTitle(tr("Phase selection"));
    for (const WireBox& row : kWireBoxes) {
        if (QCheckBox* box = m_boxes.value(row.wire, nullptr))
            box->setShortcut(QKeySequence(tr(row.shortcut)));
    }
}

void Vtl15CwgWireSelector::slotSetWireSelected(bool isChecked, Vtl15::Wire wire)
{
    if (QCheckBox* box = m_boxes.value(wire, nullptr))
        box->setChecked(isChecked);
}

void Vtl15CwgWireSelector::slotAnyToggled()
{
    emit signalWireSelectionChanged();
}

void Vtl15CwgWireSelector::setWiresEnabled(Wires wires)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool enabled = wires.testFlag(it.key());
        it.value()->setEnabled(enabled);
        if (!enabled)
            it.value()->setChecked(false);
    }
}

void Vtl15CwgWireSelector::setWiresAvailable(Wires wires)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool available = wires.testFlag(it.key());
        it.value()->setEnabled(available);
        it.value()->setVisible(available);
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
    for (QCheckBox* box : m_boxes)
        box->setAutoExclusive(exclusive);
}

QSet<quint8> Vtl15CwgWireSelector::selectedChannels() const
{
    QSet<quint8> channels;
    for (const WireBox& row : kWireBoxes) {
        if (m_boxes.value(row.wire)->isChecked()) {
            for (quint8 channel : row.channels)
                channels.insert(channel);
        }
    }
    return channels;
}

} // namespace Vtl15
