#include "Vtl15CwgWireSelector.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMargins>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 207;
constexpr int kFormHeight = 75;
constexpr int kBoxMinimumWidth = 47;
constexpr int kBoxMinimumHeight = 21;
constexpr int kGridVerticalSpacing = 3;
constexpr int kGridLeftMargin = 6;
constexpr int kGridVerticalMargin = 3;
constexpr QMargins kGridMargins{kGridLeftMargin, kGridVerticalMargin, 0, kGridVerticalMargin};

// One box of the form: object name, text, grid cell, shortcut and the channel codes it covers.
struct WireBox
{
    const char* objectName;
    const char* text;
    int row;
    int column;
    const char* shortcut;
    QSet<quint8> channels;
};

const Vtl15CmgMap<Wire, WireBox>& wireBoxes()
{
    static const Vtl15CmgMap<Wire, WireBox> boxes = Vtl15CmgMap<Wire, WireBox>()
        << qMakePair(Wire_L1,
                     WireBox{"checkBox_1",
                             "L1",
                             0,
                             0,
                             QT_TRANSLATE_NOOP("Vtl15CwgWireSelector", "Alt+1"),
                             {0, 4, 7}})
        << qMakePair(Wire_L2,
                     WireBox{"checkBox_2",
                             "L2",
                             0,
                             1,
                             QT_TRANSLATE_NOOP("Vtl15CwgWireSelector", "Alt+2"),
                             {1, 5, 8}})
        << qMakePair(Wire_L3,
                     WireBox{"checkBox_3",
                             "L3",
                             1,
                             0,
                             QT_TRANSLATE_NOOP("Vtl15CwgWireSelector", "Alt+3"),
                             {2, 6, 9}})
        << qMakePair(Wire_N,
                     WireBox{"checkBox_4",
                             "N (\u03a3)",
                             1,
                             1,
                             QT_TRANSLATE_NOOP("Vtl15CwgWireSelector", "Alt+4"),
                             {3, 10, 14}});
    return boxes;
}

} // namespace

Vtl15CwgWireSelector::Vtl15CwgWireSelector(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgWireSelector"));
    resize(kFormWidth, kFormHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    m_group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_group->setLayoutDirection(Qt::LeftToRight);
    m_group->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(kGridVerticalSpacing);
    grid->setContentsMargins(kGridMargins);
    layout->addWidget(m_group);
    for (auto it = wireBoxes().cbegin(); it != wireBoxes().cend(); ++it) {
        auto* box = new QCheckBox(m_group);
        box->setObjectName(QLatin1String(it.value().objectName));
        box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        box->setMinimumSize(kBoxMinimumWidth, kBoxMinimumHeight);
        box->setCheckable(true);
        box->setChecked(true);
        box->setText(QString::fromUtf8(it.value().text));
        grid->addWidget(box, it.value().row, it.value().column);
        m_boxes.insert(it.key(), box);
    }
    retranslate();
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
    if (!m_group)
        return;
    m_group->setTitle(QCoreApplication::translate("Vtl15CwgWireSelector", "Phase selection"));
    for (auto it = wireBoxes().cbegin(); it != wireBoxes().cend(); ++it) {
        m_boxes.value(it.key())->setShortcut(
            QKeySequence(QCoreApplication::translate("Vtl15CwgWireSelector", it.value().shortcut)));
    }
}

bool Vtl15CwgWireSelector::isTight() const
{
    return m_group->layout()->contentsMargins().isNull();
}

void Vtl15CwgWireSelector::setTight(bool tight)
{
    m_group->layout()->setContentsMargins(tight ? QMargins() : kGridMargins);
}

void Vtl15CwgWireSelector::slotSetWireSelected(bool isChecked, Wire wire)
{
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
    for (QCheckBox* box : m_boxes)
        box->setAutoExclusive(exclusive);
}

QSet<quint8> Vtl15CwgWireSelector::channelsOfWire(Wire wire)
{
    return wireBoxes().value(wire).channels;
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
