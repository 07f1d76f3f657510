#include "Vtl15CwvasSerial.h"

#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaEnum>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

QFont tahoma(int weight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(weight);
    return font;
}

QGroupBox* group(QWidget* parent, const QString& name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setFont(tahoma(QFont::Bold));
    return box;
}

QRadioButton* radio(QWidget* parent, QLayout* layout, const QString& name,
                    const QString& text = QString())
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(name);
    button->setFont(tahoma(QFont::Normal));
    button->setText(text);
    layout->addWidget(button);
    return button;
}

QVBoxLayout* column(QWidget* parent, const QString& name)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setObjectName(name);
    layout->setSpacing(4);
    return layout;
}

// The value of the first button of the map, in ascending order of values, that is on.
template <typename Value>
bool checkedValue(const Vtl15CmgMap<Value, QRadioButton*>& buttons, Value& value)
{
    for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it) {
        if (it.value()->isChecked()) {
            value = it.key();
            return true;
        }
    }
    return false;
}

// Switches on the value's button; a value without one leaves no button of the group on, so that
// the group never shows a value the analyzer does not hold.
template <typename Value>
void switchOn(const Vtl15CmgMap<Value, QRadioButton*>& buttons, Value value)
{
    if (QRadioButton* button = buttons.value(value, nullptr)) {
        button->setChecked(true);
        return;
    }
    for (QRadioButton* other : buttons) {
        if (!other->isChecked())
            continue;
        other->setAutoExclusive(false);
        other->setChecked(false);
        other->setAutoExclusive(true);
    }
}

// The enumerator of a value the analyzer reported. A value that is none of the enumeration's
// gives its unknown value (with a warning), so that no variable of the enumeration ever holds a
// value outside it.
template <typename Value>
Value enumeratorOf(qint32 value, Value unknown, const char* what)
{
    if (QMetaEnum::fromType<Value>().valueToKey(value))
        return Value(value);
    qWarning().noquote() << "invalid" << what << "value:" << value;
    return unknown;
}

} // namespace

Vtl15CwvasSerial::Vtl15CwvasSerial(QWidget* parent)
    : Vtl15Iwvas(parent)
{
    buildForm();
    const auto baud = [this](const char* name) {
        return m_groupBaud->findChild<QRadioButton*>(QLatin1String(name));
    };
    m_baudButtons << qMakePair(QSerialPort::Baud2400, baud("rb_2400"))
                  << qMakePair(QSerialPort::Baud4800, baud("rb_4800"))
                  << qMakePair(QSerialPort::Baud9600, baud("rb_9600"))
                  << qMakePair(QSerialPort::Baud19200, baud("rb_19200"))
                  << qMakePair(QSerialPort::Baud38400, baud("rb_38400"))
                  << qMakePair(QSerialPort::Baud57600, baud("rb_57600"))
                  << qMakePair(QSerialPort::Baud115200, baud("rb_115200"));
    const auto in = [](QGroupBox* box, const char* name) {
        return box->findChild<QRadioButton*>(QLatin1String(name));
    };
    m_parityButtons << qMakePair(QSerialPort::EvenParity, in(m_groupParity, "rb_even"))
                    << qMakePair(QSerialPort::OddParity, in(m_groupParity, "rb_odd"))
                    << qMakePair(QSerialPort::NoParity, in(m_groupParity, "rb_none"));
    m_flowButtons << qMakePair(QSerialPort::NoFlowControl, in(m_groupFlow, "rb_off"))
                  << qMakePair(QSerialPort::HardwareControl, in(m_groupFlow, "rb_hardware"));
    m_stopButtons << qMakePair(QSerialPort::OneStop, in(m_groupStops, "rb_stop1"))
                  << qMakePair(QSerialPort::TwoStop, in(m_groupStops, "rb_stop2"));
    connectGroup(m_baudContents, SLOT(slotBaudRateChanged()));
    connectGroup(m_groupParity, SLOT(slotParityChanged()));
    connectGroup(m_groupFlow, SLOT(slotFlowChanged()));
    connectGroup(m_groupStops, SLOT(slotStopBitsChanged()));
    connect(m_change, SIGNAL(clicked()), this, SLOT(slotChangeClicked()));
    m_change->setShortcut(QKeySequence(Qt::Key_Return));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasSerial::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwvasSerial"));
    setWindowTitle(QStringLiteral("Form"));
    resize(754, 329);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);

    m_groupParity = group(this, QStringLiteral("gb_parity"));
    QVBoxLayout* parity = column(m_groupParity, QStringLiteral("verticalLayout_2"));
    radio(m_groupParity, parity, QStringLiteral("rb_even"));
    radio(m_groupParity, parity, QStringLiteral("rb_odd"));
    radio(m_groupParity, parity, QStringLiteral("rb_none"));
    grid->addWidget(m_groupParity, 0, 0);

    m_groupBaud = group(this, QStringLiteral("gb_baud"));
    m_groupBaud->setFlat(false);
    m_groupBaud->setCheckable(false);
    auto* baudGrid = new QGridLayout(m_groupBaud);
    baudGrid->setObjectName(QStringLiteral("gridLayout_11"));
    baudGrid->setSpacing(4);
    baudGrid->setContentsMargins(2, 2, 0, 5);
    auto* scroll = new QScrollArea(m_groupBaud);
    scroll->setObjectName(QStringLiteral("sa_baud"));
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_baudContents = new QWidget();
    m_baudContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* rates = new QVBoxLayout(m_baudContents);
    rates->setObjectName(QStringLiteral("verticalLayout_7"));
    for (const char* rate : {"921600", "460800", "230400", "115200", "57600", "38400", "19200",
                             "9600", "4800", "2400"}) {
        QRadioButton* button =
            radio(m_baudContents, rates, QStringLiteral("rb_%1").arg(QLatin1String(rate)),
                  QLatin1String(rate));
        // The analyzers' ports know only the rates up to 115200; the three above have no value
        // the page could send, so they are shown but cannot be chosen.
        if (QByteArray(rate).toInt() > QSerialPort::Baud115200)
            button->setEnabled(false);
    }
    rates->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(m_baudContents);
    baudGrid->addWidget(scroll, 0, 0);
    grid->addWidget(m_groupBaud, 0, 1, 4, 1);

    m_groupFlow = group(this, QStringLiteral("gb_flow"));
    QVBoxLayout* flow = column(m_groupFlow, QStringLiteral("verticalLayout_3"));
    radio(m_groupFlow, flow, QStringLiteral("rb_off"));
    radio(m_groupFlow, flow, QStringLiteral("rb_hardware"));
    grid->addWidget(m_groupFlow, 1, 0);

    m_groupStops = group(this, QStringLiteral("gb_stops"));
    QVBoxLayout* stops = column(m_groupStops, QStringLiteral("verticalLayout_6"));
    radio(m_groupStops, stops, QStringLiteral("rb_stop1"), QStringLiteral("1"));
    radio(m_groupStops, stops, QStringLiteral("rb_stop2"), QStringLiteral("2"));
    grid->addWidget(m_groupStops, 2, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(9);
    buttons->setContentsMargins(5, 0, 5, 5);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_change = new QToolButton(this);
    m_change->setObjectName(QStringLiteral("tb_change"));
    m_change->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png")));
    m_change->setIconSize(QSize(24, 24));
    m_change->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_change->setMinimumWidth(120);
    m_change->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(m_change);
    grid->addLayout(buttons, 4, 0, 1, 2);
    retranslate();
}

void Vtl15CwvasSerial::connectGroup(QWidget* group, const char* slot)
{
    for (QRadioButton* button : group->findChildren<QRadioButton*>())
        connect(button, SIGNAL(toggled(bool)), this, slot);
}

void Vtl15CwvasSerial::retranslate()
{
    if (!m_groupParity)
        return;
    m_groupParity->setTitle(tr("Parity:"));
    m_groupBaud->setTitle(tr("Baudrates:"));
    m_groupFlow->setTitle(tr("Flow control:"));
    m_groupStops->setTitle(tr("Stop bits:"));
    m_groupParity->findChild<QRadioButton*>(QStringLiteral("rb_even"))->setText(tr("Even"));
    m_groupParity->findChild<QRadioButton*>(QStringLiteral("rb_odd"))->setText(tr("Odd"));
    m_groupParity->findChild<QRadioButton*>(QStringLiteral("rb_none"))->setText(tr("None"));
    m_groupFlow->findChild<QRadioButton*>(QStringLiteral("rb_off"))->setText(tr("Off"));
    m_groupFlow->findChild<QRadioButton*>(QStringLiteral("rb_hardware"))->setText(tr("Hardware"));
    m_change->setText(tr("Change"));
}

void Vtl15CwvasSerial::setBaudRate(QSerialPort::BaudRate value)
{
    m_baudRate = value;
    updateButtons();
}

void Vtl15CwvasSerial::setParity(QSerialPort::Parity value)
{
    m_parity = value;
    updateButtons();
}

void Vtl15CwvasSerial::setStopBits(QSerialPort::StopBits value)
{
    m_stopBits = value;
    updateButtons();
}

void Vtl15CwvasSerial::setFlowControl(QSerialPort::FlowControl value)
{
    m_flowControl = value;
    updateButtons();
}

void Vtl15CwvasSerial::updateButtons()
{
    switchOn(m_baudButtons, m_baudRate);
    switchOn(m_parityButtons, m_parity);
    switchOn(m_flowButtons, m_flowControl);
    switchOn(m_stopButtons, m_stopBits);
}

void Vtl15CwvasSerial::slotBaudRateChanged()
{
    QSerialPort::BaudRate value = m_baudRate;
    if (checkedValue(m_baudButtons, value))
        setBaudRate(value);
}

void Vtl15CwvasSerial::slotParityChanged()
{
    QSerialPort::Parity value = m_parity;
    if (checkedValue(m_parityButtons, value))
        setParity(value);
}

void Vtl15CwvasSerial::slotFlowChanged()
{
    QSerialPort::FlowControl value = m_flowControl;
    if (checkedValue(m_flowButtons, value))
        setFlowControl(value);
}

void Vtl15CwvasSerial::slotStopBitsChanged()
{
    QSerialPort::StopBits value = m_stopBits;
    if (checkedValue(m_stopButtons, value))
        setStopBits(value);
}

void Vtl15CwvasSerial::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    queueOperation(m_get);
    setFocus(Qt::OtherFocusReason);
}

bool Vtl15CwvasSerial::holdsUnknownValue() const
{
    return m_baudRate == QSerialPort::UnknownBaud || m_parity == QSerialPort::UnknownParity
        || m_stopBits == QSerialPort::UnknownStopBits
        || m_flowControl == QSerialPort::UnknownFlowControl;
}

void Vtl15CwvasSerial::slotChangeClicked()
{
    // A value the page could not show would reach the analyzer without the user having chosen
    // it, and the analyzer refuses it anyway: the user picks a button of that group first.
    if (holdsUnknownValue()) {
        qWarning() << "port settings not sent: a value read from the analyzer is unknown";
        return;
    }
    if (!ensureConnected())
        return;
    m_set.setBaudRate(m_baudRate);
    m_set.setParity(m_parity);
    m_set.setStopBits(m_stopBits);
    m_set.setFlowControl(m_flowControl);
    queueOperation(m_set);
}

void Vtl15CwvasSerial::onTaskCompleted(const Vtl15CmgTask& task)
{
    const Status status = task.operation()->status();
    if (task.operationType() == Vtl15Imo::Operation_PortSettingsGet) {
        const auto* get = dynamic_cast<const Vtl15CmotPortSettingsGet*>(task.operation());
        if (!get)
            return;
        if (status != Status_Ok) {
            qWarning().noquote() << "unable to process operation PortSettingsGet. status:"
                                 << statusToString(status);
            return;
        }
        m_get = *get;
        if (!ensureConnected())
            return;
        setBaudRate(enumeratorOf(m_get.baudRate(), QSerialPort::UnknownBaud, "baud rate"));
        setParity(enumeratorOf(m_get.parity(), QSerialPort::UnknownParity, "parity"));
        setStopBits(enumeratorOf(m_get.stopBits(), QSerialPort::UnknownStopBits, "stop bits"));
        setFlowControl(
            enumeratorOf(m_get.flowControl(), QSerialPort::UnknownFlowControl, "flow control"));
    } else if (task.operationType() == Vtl15Imo::Operation_PortSettingsSet) {
        if (dynamic_cast<const Vtl15CmotPortSettingsSet*>(task.operation()) && status != Status_Ok)
            qWarning().noquote() << "unable to process operation PortSettingsSet. status:"
                                 << statusToString(status);
    }
}

} // namespace Vtl15
