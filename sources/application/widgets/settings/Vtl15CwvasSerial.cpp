#include "Vtl15CwvasSerial.h"

#include "Vtl15IdgMessages.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaEnum>
#include <QtWidgets/QRadioButton>

namespace Vtl15 {

namespace {

// "Change" sends the page's choice.
constexpr Qt::Key kChangeKey = Qt::Key_Return;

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
    m_ui.setupUi(this);
    // The analyzers' ports know only the rates up to 115200; the three above have no value the
    // page could send, so the form shows them but they cannot be chosen.
    m_baudButtons << qMakePair(QSerialPort::Baud2400, m_ui.rb_2400)
                  << qMakePair(QSerialPort::Baud4800, m_ui.rb_4800)
                  << qMakePair(QSerialPort::Baud9600, m_ui.rb_9600)
                  << qMakePair(QSerialPort::Baud19200, m_ui.rb_19200)
                  << qMakePair(QSerialPort::Baud38400, m_ui.rb_38400)
                  << qMakePair(QSerialPort::Baud57600, m_ui.rb_57600)
                  << qMakePair(QSerialPort::Baud115200, m_ui.rb_115200);
    m_parityButtons << qMakePair(QSerialPort::EvenParity, m_ui.rb_even)
                    << qMakePair(QSerialPort::OddParity, m_ui.rb_odd)
                    << qMakePair(QSerialPort::NoParity, m_ui.rb_none);
    m_flowButtons << qMakePair(QSerialPort::NoFlowControl, m_ui.rb_off)
                  << qMakePair(QSerialPort::HardwareControl, m_ui.rb_hardware);
    m_stopButtons << qMakePair(QSerialPort::OneStop, m_ui.rb_stop1)
                  << qMakePair(QSerialPort::TwoStop, m_ui.rb_stop2);
    connectGroup(m_ui.scrollAreaWidgetContents, SLOT(slotBaudRateChanged()));
    connectGroup(m_ui.gb_parity, SLOT(slotParityChanged()));
    connectGroup(m_ui.gb_flow, SLOT(slotFlowChanged()));
    connectGroup(m_ui.gb_stops, SLOT(slotStopBitsChanged()));
    connect(m_ui.tb_change, SIGNAL(clicked()), this, SLOT(slotChangeClicked()));
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.tb_change->setShortcut(QKeySequence(kChangeKey));
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

void Vtl15CwvasSerial::connectGroup(QWidget* group, const char* slot)
{
    for (QRadioButton* button : group->findChildren<QRadioButton*>())
        connect(button, SIGNAL(toggled(bool)), this, slot);
}

void Vtl15CwvasSerial::retranslate()
{
    if (!m_ui.tb_change)
        return;
    m_ui.retranslateUi(this);
    // The new text took the shortcut with it.
    m_ui.tb_change->setShortcut(QKeySequence(kChangeKey));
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
    // it, and the port-settings request cannot carry it anyway: the user is told to pick a
    // button of that group first.
    if (holdsUnknownValue()) {
        qWarning() << "port settings not sent: a value read from the analyzer is unknown";
        Vtl15IdgMessages::exec(Message_PortSettingsNotSent);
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
