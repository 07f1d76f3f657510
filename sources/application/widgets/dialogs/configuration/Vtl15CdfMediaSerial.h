#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfMediaSerial.h"

#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

class Vtl15CpdSerial;

// The serial-link detection page of the media option page: which serial ports, baud rates,
// parities, stop bits and flow controls the search for serial analyzers tries, and whether it
// tries more than a port's remembered settings. Every tick is written at once into the serial
// settings of the media working copy (editedMedia), found anew on every use; without a working
// copy ticks change nothing stored. GUI thread.
class Vtl15CdfMediaSerial : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaSerial(QWidget* parent = nullptr);
    ~Vtl15CdfMediaSerial() override;

    void retranslate() override;
    // Ticks every box whose value is in the working copy's lists; stores nothing.
    virtual void refresh();

public slots:
    void slotRescanPorts();
    void slotPortActivationChanged();
    void slotBaudActivationChanged();
    void slotParityActivationChanged();
    void slotFlowActivationChanged();
    void slotStopsActivationChanged();
    void slotTryOtherChanged();
    void slotAbandonSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static Vtl15CpdSerial* editedSerial();

    Vtl15CmgMap<QSerialPort::BaudRate, QCheckBox*> m_baudBoxes;
    Vtl15CmgMap<QSerialPort::Parity, QCheckBox*> m_parityBoxes;
    Vtl15CmgMap<QSerialPort::FlowControl, QCheckBox*> m_flowBoxes;
    Vtl15CmgMap<QSerialPort::StopBits, QCheckBox*> m_stopBoxes;
    // The port boxes go above the form's spacer, which stays the last item of the port layout.
    Ui_Vtl15CdfMediaSerial m_ui{};
};

} // namespace Vtl15
