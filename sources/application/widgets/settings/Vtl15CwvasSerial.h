#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15Iwvas.h"
#include "ui_Vtl15CwvasSerial.h"

#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The serial-port page of the analyzer-settings screen: the baud rate, parity, flow control and
// stop bits of the analyzer's own RS-232 port as radio-button groups, read when the page is shown
// and sent on "Change". The values are those of Qt's serial-port enumerations; a value read from
// the analyzer that is none of its enumeration's is held as the enumeration's unknown value, shows
// no button and keeps "Change" from sending (with a message that says so) until the user picks a
// button of that group. Its form is the Designer form Vtl15CwvasSerial.ui. GUI thread.
class Vtl15CwvasSerial : public Vtl15Iwvas
{
    Q_OBJECT

public:
    explicit Vtl15CwvasSerial(QWidget* parent = nullptr);
    ~Vtl15CwvasSerial() override = default;

    QSerialPort::BaudRate baudRate() const { return m_baudRate; }
    void setBaudRate(QSerialPort::BaudRate value);
    QSerialPort::Parity parity() const { return m_parity; }
    void setParity(QSerialPort::Parity value);
    QSerialPort::StopBits stopBits() const { return m_stopBits; }
    void setStopBits(QSerialPort::StopBits value);
    QSerialPort::FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(QSerialPort::FlowControl value);

    // Switches on the button of each current value; a group whose value has no button shows
    // none on.
    virtual void updateButtons();

    void retranslate() override;
    void onTaskCompleted(const Vtl15CmgTask& task) override;

public slots:
    void slotBaudRateChanged();
    void slotParityChanged();
    void slotFlowChanged();
    void slotStopBitsChanged();
    void slotChangeClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool holdsUnknownValue() const;
    void connectGroup(QWidget* group, const char* slot);

    Vtl15CmgMap<QSerialPort::BaudRate, QRadioButton*> m_baudButtons;
    Vtl15CmgMap<QSerialPort::Parity, QRadioButton*> m_parityButtons;
    Vtl15CmgMap<QSerialPort::FlowControl, QRadioButton*> m_flowButtons;
    Vtl15CmgMap<QSerialPort::StopBits, QRadioButton*> m_stopButtons;
    QSerialPort::BaudRate m_baudRate = QSerialPort::Baud115200;
    QSerialPort::Parity m_parity = QSerialPort::NoParity;
    QSerialPort::StopBits m_stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl m_flowControl = QSerialPort::HardwareControl;
    Vtl15CmotPortSettingsGet m_get;
    Vtl15CmotPortSettingsSet m_set;

    Ui_Vtl15CwvasSerial m_ui{};
};

} // namespace Vtl15
