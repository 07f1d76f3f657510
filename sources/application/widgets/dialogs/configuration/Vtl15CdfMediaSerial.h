#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"

#include <QtSerialPort/QSerialPort>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace Vtl15 {

class Vtl15CpdSerial;

// The serial-link detection page of the media option page: which serial ports, baud rates,
// parities, stop bits and flow controls the search for serial analyzers tries, and whether it
// tries more than a port's remembered settings. Every tick is written at once into the serial
// settings of the media working copy (editedMedia), found anew on every use; without a working
// copy ticks change nothing stored. The form is built at construction. GUI thread.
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
    void buildForm();
    QCheckBox* addBox(QWidget* parent, QVBoxLayout* layout, const char* name);
    static Vtl15CpdSerial* editedSerial();

    Vtl15CmgMap<QSerialPort::BaudRate, QCheckBox*> m_baudBoxes;
    Vtl15CmgMap<QSerialPort::Parity, QCheckBox*> m_parityBoxes;
    Vtl15CmgMap<QSerialPort::FlowControl, QCheckBox*> m_flowBoxes;
    Vtl15CmgMap<QSerialPort::StopBits, QCheckBox*> m_stopBoxes;
    // Kept below the last port box; owned by the port layout while it is in it.
    QSpacerItem* m_portSpacer = nullptr;
    QVBoxLayout* m_portLayout = nullptr;
    QScrollArea* m_portArea = nullptr;
    QWidget* m_portContents = nullptr;
    QScrollArea* m_baudArea = nullptr;
    QGroupBox* m_ports = nullptr;
    QGroupBox* m_baud = nullptr;
    QGroupBox* m_stops = nullptr;
    QGroupBox* m_flow = nullptr;
    QGroupBox* m_parity = nullptr;
    QGroupBox* m_detection = nullptr;
    QToolButton* m_rescan = nullptr;
    QCheckBox* m_lastSavedOnly = nullptr;
    QPushButton* m_abandon = nullptr;
    QCheckBox* m_off = nullptr;
    QCheckBox* m_hardware = nullptr;
    QCheckBox* m_even = nullptr;
    QCheckBox* m_odd = nullptr;
    QCheckBox* m_none = nullptr;
};

} // namespace Vtl15
