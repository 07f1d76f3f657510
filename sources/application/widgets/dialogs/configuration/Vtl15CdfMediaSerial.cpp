#include "Vtl15CdfMediaSerial.h"

#include "VersionTexts.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpdSerial.h"

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 586;
constexpr int kFormHeightPx = 770;
constexpr int kPortsMinimumWidthPx = 230;
constexpr int kRescanMaximumHeightPx = 26;
constexpr int kPortMarginPx = 9;
constexpr int kPortSpacingPx = 2;
constexpr int kBoxSpacingPx = 4;
constexpr int kGroupWeight = 75;
constexpr int kBoxWeight = 50;

const char kFontFamily[] = "Tahoma";

// The baud boxes top to bottom; the three fastest have no row in the value table.
const char* const kBaudBoxes[] = {"cb_921600", "cb_460800", "cb_230400", "cb_115200", "cb_57600",
                                  "cb_38400",  "cb_19200",  "cb_9600",   "cb_4800",   "cb_2400"};

QFont formFont(int weight)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setBold(weight > kBoxWeight);
    font.setWeight(weight);
    return font;
}

QGroupBox* addGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(formFont(kGroupWeight));
    return group;
}

QVBoxLayout* addColumn(QWidget* parent, const char* name, int spacing)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setObjectName(QString::fromLatin1(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QFrame* addLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// One rule for the four value lists: the sender's value leaves the list and, when its box is
// ticked, comes back once at the end. A box without a table row writes the list back unchanged.
template <typename Value>
QList<Value> updatedList(QList<Value> list, const Vtl15CmgMap<Value, QCheckBox*>& table,
                         QCheckBox* box)
{
    const QList<QCheckBox*> boxes = table.values();
    if (!boxes.contains(box))
        return list;
    const Value value = table.key(box, Value(0));
    list.removeAll(value);
    if (box->isChecked())
        list.append(value);
    return list;
}

template <typename Value>
void tickFrom(const Vtl15CmgMap<Value, QCheckBox*>& table, const QList<Value>& list)
{
    for (auto row = table.cbegin(); row != table.cend(); ++row)
        row.value()->setChecked(list.contains(row.key()));
}

} // namespace

Vtl15CdfMediaSerial::Vtl15CdfMediaSerial(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_portSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    m_portLayout = new QVBoxLayout(m_portContents);
    m_portLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_portLayout->setContentsMargins(kPortMarginPx, kPortMarginPx, kPortMarginPx, kPortMarginPx);
    m_portLayout->setSpacing(kPortSpacingPx);
    m_portLayout->addItem(m_portSpacer);

    auto box = [this](const char* name) {
        return findChild<QCheckBox*>(QString::fromLatin1(name));
    };
    m_baudBoxes << qMakePair(QSerialPort::Baud2400, box("cb_2400"))
                << qMakePair(QSerialPort::Baud4800, box("cb_4800"))
                << qMakePair(QSerialPort::Baud9600, box("cb_9600"))
                << qMakePair(QSerialPort::Baud19200, box("cb_19200"))
                << qMakePair(QSerialPort::Baud38400, box("cb_38400"))
                << qMakePair(QSerialPort::Baud57600, box("cb_57600"))
                << qMakePair(QSerialPort::Baud115200, box("cb_115200"));
    m_parityBoxes << qMakePair(QSerialPort::EvenParity, m_even)
                  << qMakePair(QSerialPort::OddParity, m_odd)
                  << qMakePair(QSerialPort::NoParity, m_none);
    m_flowBoxes << qMakePair(QSerialPort::NoFlowControl, m_off)
                << qMakePair(QSerialPort::HardwareControl, m_hardware);
    m_stopBoxes << qMakePair(QSerialPort::OneStop, box("cb_stop1"))
                << qMakePair(QSerialPort::TwoStop, box("cb_stop2"));

    connect(m_rescan, &QToolButton::clicked, this, &Vtl15CdfMediaSerial::slotRescanPorts);
    const QList<QPair<QWidget*, void (Vtl15CdfMediaSerial::*)()>> valueAreas = {
        {m_baudArea, &Vtl15CdfMediaSerial::slotBaudActivationChanged},
        {m_parity, &Vtl15CdfMediaSerial::slotParityActivationChanged},
        {m_flow, &Vtl15CdfMediaSerial::slotFlowActivationChanged},
        {m_stops, &Vtl15CdfMediaSerial::slotStopsActivationChanged}};
    for (const auto& area : valueAreas) {
        const QList<QCheckBox*> boxes = area.first->findChildren<QCheckBox*>();
        for (QCheckBox* valueBox : boxes)
            connect(valueBox, &QCheckBox::stateChanged, this, area.second);
    }
    connect(m_lastSavedOnly, &QCheckBox::toggled, this, &Vtl15CdfMediaSerial::slotTryOtherChanged);
    connect(m_abandon, &QPushButton::clicked, this, &Vtl15CdfMediaSerial::slotAbandonSettings);
    m_abandon->setEnabled(false);
    // The configuration file's line-setting texts stop at 115200 baud: the faster boxes have no
    // row in the value table and would store nothing, so they cannot be ticked.
    const QList<QCheckBox*> rateBoxes = m_baudArea->findChildren<QCheckBox*>();
    for (QCheckBox* rateBox : rateBoxes)
        rateBox->setEnabled(m_baudBoxes.values().contains(rateBox));
}

Vtl15CdfMediaSerial::~Vtl15CdfMediaSerial() = default;

QCheckBox* Vtl15CdfMediaSerial::addBox(QWidget* parent, QVBoxLayout* layout, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(formFont(kBoxWeight));
    layout->addWidget(box);
    return box;
}

void Vtl15CdfMediaSerial::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfMediaSerial"));
    resize(kFormWidthPx, kFormHeightPx);
    setStyleSheet(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    m_ports = addGroup(this, "gb_ports");
    m_ports->setMinimumWidth(kPortsMinimumWidthPx);
    QVBoxLayout* ports = addColumn(m_ports, "verticalLayout_7", -1);
    m_portArea = new QScrollArea(m_ports);
    m_portArea->setObjectName(QStringLiteral("sa_ports"));
    m_portArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_portArea->setWidgetResizable(true);
    m_portArea->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    m_portContents = new QWidget;
    m_portContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_portArea->setWidget(m_portContents);
    ports->addWidget(m_portArea);
    ports->addWidget(addLine(m_ports, "line"));
    m_rescan = new QToolButton(m_ports);
    m_rescan->setObjectName(QStringLiteral("tb_rescan"));
    m_rescan->setFont(formFont(kBoxWeight));
    m_rescan->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_refresh_action.png")));
    m_rescan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_rescan->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_rescan->setMaximumHeight(kRescanMaximumHeightPx);
    ports->addWidget(m_rescan);
    grid->addWidget(m_ports, 0, 0, 4, 1);

    m_baud = addGroup(this, "gb_baud");
    auto* baudGrid = new QGridLayout(m_baud);
    baudGrid->setObjectName(QStringLiteral("gridLayout_2"));
    baudGrid->setContentsMargins(0, 0, 0, 0);
    m_baudArea = new QScrollArea(m_baud);
    m_baudArea->setObjectName(QStringLiteral("sa_baud"));
    m_baudArea->setWidgetResizable(true);
    auto* baudContents = new QWidget;
    baudContents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    QVBoxLayout* rates = addColumn(baudContents, "verticalLayout_6", -1);
    for (const char* name : kBaudBoxes)
        addBox(baudContents, rates, name)->setText(QString::fromLatin1(name + 3));
    m_baudArea->setWidget(baudContents);
    baudGrid->addWidget(m_baudArea, 0, 0);
    grid->addWidget(m_baud, 0, 1, 1, 2);
    grid->addWidget(addLine(this, "line_2"), 1, 1, 1, 2);

    m_stops = addGroup(this, "gb_stops");
    QVBoxLayout* stops = addColumn(m_stops, "verticalLayout_3", kBoxSpacingPx);
    addBox(m_stops, stops, "cb_stop1")->setText(QStringLiteral("1"));
    addBox(m_stops, stops, "cb_stop2")->setText(QStringLiteral("2"));
    grid->addWidget(m_stops, 2, 1);

    m_flow = addGroup(this, "gb_flow");
    QVBoxLayout* flow = addColumn(m_flow, "verticalLayout_2", kBoxSpacingPx);
    m_off = addBox(m_flow, flow, "cb_off");
    m_hardware = addBox(m_flow, flow, "cb_hardware");
    grid->addWidget(m_flow, 2, 2);

    m_parity = addGroup(this, "gb_parity");
    QVBoxLayout* parity = addColumn(m_parity, "verticalLayout", kBoxSpacingPx);
    m_even = addBox(m_parity, parity, "cb_even");
    m_odd = addBox(m_parity, parity, "cb_odd");
    m_none = addBox(m_parity, parity, "cb_none");
    grid->addWidget(m_parity, 3, 1);

    m_detection = addGroup(this, "groupBox_7");
    QVBoxLayout* detection = addColumn(m_detection, "verticalLayout_5", -1);
    m_lastSavedOnly = addBox(m_detection, detection, "checkBox_11");
    m_abandon = new QPushButton(m_detection);
    m_abandon->setObjectName(QStringLiteral("pushButton"));
    m_abandon->setFont(formFont(kBoxWeight));
    m_abandon->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png")));
    detection->addWidget(m_abandon);
    grid->addWidget(m_detection, 3, 2);
    retranslate();
}

void Vtl15CdfMediaSerial::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    m_ports->setTitle(tr("Ports to scan:"));
    m_rescan->setText(tr("Update port list"));
    m_baud->setTitle(tr("Baudrates:"));
    m_stops->setTitle(tr("Stop bits:"));
    m_flow->setTitle(tr("Flow control:"));
    m_off->setText(tr("Off"));
    m_hardware->setText(tr("Hardware"));
    m_parity->setTitle(tr("Parity:"));
    m_even->setText(tr("Even"));
    m_odd->setText(tr("Odd"));
    m_none->setText(tr("None"));
    m_detection->setTitle(tr("Detection:"));
    m_lastSavedOnly->setText(tr("Do not check other\nsettings than the last saved"));
    m_abandon->setText(tr("Abandon the saved settings"));
}

Vtl15CpdSerial* Vtl15CdfMediaSerial::editedSerial()
{
    Vtl15Cpd* media = editedMedia();
    return media ? &media->serial() : nullptr;
}

void Vtl15CdfMediaSerial::slotRescanPorts()
{
    const QStringList names = Vtl15CesSerialEnumerator::ports();
    const QList<QCheckBox*> old = m_portContents->findChildren<QCheckBox*>();
    for (QCheckBox* box : old)
        delete box;
    m_portLayout->removeItem(m_portSpacer);
    for (const QString& name : names) {
        auto* box = new QCheckBox(name, m_portContents);
        connect(box, &QCheckBox::stateChanged, this,
                &Vtl15CdfMediaSerial::slotPortActivationChanged);
        m_portLayout->addWidget(box);
        QFont font = box->font();
        font.setWeight(kBoxWeight);
        box->setFont(font);
    }
    m_portLayout->addItem(m_portSpacer);
    refresh();
}

void Vtl15CdfMediaSerial::slotPortActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!serial || !box)
        return;
    QStringList ports = serial->ports();
    if (box->isChecked()) {
        ports.append(box->text());
        ports.removeDuplicates();
    } else {
        ports.removeAll(box->text());
    }
    serial->setPorts(ports);
}

void Vtl15CdfMediaSerial::slotBaudActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setBaudRates(updatedList(serial->baudRates(), m_baudBoxes, box));
}

void Vtl15CdfMediaSerial::slotParityActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setParities(updatedList(serial->parities(), m_parityBoxes, box));
}

void Vtl15CdfMediaSerial::slotFlowActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setFlowControls(updatedList(serial->flowControls(), m_flowBoxes, box));
}

void Vtl15CdfMediaSerial::slotStopsActivationChanged()
{
    Vtl15CpdSerial* serial = editedSerial();
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (serial && box)
        serial->setStopBits(updatedList(serial->stopBits(), m_stopBoxes, box));
}

void Vtl15CdfMediaSerial::slotTryOtherChanged()
{
    if (Vtl15CpdSerial* serial = editedSerial())
        serial->setTryOthers(!m_lastSavedOnly->isChecked());
}

void Vtl15CdfMediaSerial::slotAbandonSettings()
{
    // What abandoning the remembered per-port settings should do is not settled: the button is
    // disabled at construction, so it does not look as if it worked.
}

void Vtl15CdfMediaSerial::refresh()
{
    Vtl15CpdSerial* serial = editedSerial();
    if (!serial)
        return;
    // The boxes are set with their signals blocked: run through the slots, every value whose
    // box changes would move to the end of its list, and a refresh would reorder what the user
    // ticked (the search tries the values in list order).
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
        box->blockSignals(true);
    const QStringList ports = serial->ports();
    const QList<QCheckBox*> portBoxes = m_portContents->findChildren<QCheckBox*>();
    for (QCheckBox* box : portBoxes)
        box->setChecked(ports.contains(box->text(), Qt::CaseSensitive));
    tickFrom(m_baudBoxes, serial->baudRates());
    tickFrom(m_parityBoxes, serial->parities());
    tickFrom(m_flowBoxes, serial->flowControls());
    tickFrom(m_stopBoxes, serial->stopBits());
    m_lastSavedOnly->setChecked(!serial->tryOthers());
    for (QCheckBox* box : boxes)
        box->blockSignals(false);
}

void Vtl15CdfMediaSerial::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    slotRescanPorts();
    refresh();
}

} // namespace Vtl15
