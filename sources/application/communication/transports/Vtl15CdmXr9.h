#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmsXr9Connection.h"
#include "Vtl15CmsXr9DeviceList.h"
#include "Vtl15Status.h"
#include "Xr9Port.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15ItgXr9;

// Drives one XR-9 radio receiver on one serial port. DTR switches the receiver between its
// configuration state (it interprets its one-letter commands) and its transfer state (it passes
// the analyzer protocol through the radio link); an RTS/DTR pulse resets it. The driver runs one
// command at a time with retries, connects the radio link to one analyzer and drops it again,
// lists the analyzers in range and finds the ports that carry a receiver. When the receiver's
// firmware supports it, every write in the transfer state is followed by watching the line
// status, through which the receiver reports the end and result of the radio transfer. A
// failure comes back as a status, its steps as debug output; only a state or answer the receiver
// should never give is warned of.
//
// Every operation blocks the calling thread; one operation at a time. Only the termination flag
// may be set from another thread.
class Vtl15CdmXr9 : public QObject
{
    Q_OBJECT

public:
    enum DongleState : int {
        DongleState_Configuration = 0,
        DongleState_Transfer = 1,
        DongleState_Reset = 2,
        DongleState_Closed = 3
    };
    using PortFactory = std::function<std::unique_ptr<Xr9Port>(const QString& name)>;
    using Sleeper = std::function<void(int milliseconds)>;

    // Stage weights of a connection: 0 the request, 1 the establishment of the link.
    static const Vtl15CmgMap<int, float> stageWeights;

    // Ports come from the factory (the installed default factory, else a QSerialPort); pauses go
    // through the sleeper (the calling thread sleeps by default).
    explicit Vtl15CdmXr9(PortFactory factory = PortFactory(), Sleeper sleeper = Sleeper());
    Vtl15CdmXr9(const Vtl15CdmXr9&) = delete;
    Vtl15CdmXr9& operator=(const Vtl15CdmXr9&) = delete;
    ~Vtl15CdmXr9() override;

    Status open(const QString& portName);
    Status close();
    bool isOpen() const;
    QString portName() const;
    const Vtl15CmsXr9Connection& connection() const { return m_connection; }
    int dongleState() const;
    Status setDongleState(int state);
    bool lineStatusMode() const { return m_lineStatusMode; }

    // bytes in: its size is the most to read; out: the bytes read.
    Status read(QByteArray& bytes);
    Status write(const QByteArray& bytes);
    bool waitForReadyRead(int milliseconds);
    bool waitForBytesWritten(int milliseconds);

    Status dongleProcessTelegram(Vtl15ItgXr9& telegram, bool retry);
    // Candidate ports are those of the receiver's USB identity, unless given.
    QStringList dongleList();
    QStringList dongleList(const QStringList& candidates);
    Status fetchState(int& state);
    Status isConnected(bool& connected);
    Status isDisconnected(bool& disconnected);
    Status fetchConnectionState(bool& connected, bool& ended);
    Status listDevices(Vtl15CmsXr9DeviceList& list);
    Status requestConnect(const Vtl15CmsXr9Connection& connection, bool& connected);
    Status deviceConnect(const Vtl15CmsXr9Connection& connection);
    Status requestDisconnect(bool& disconnected);
    Status deviceDisconnect();

    // Makes every waiting loop give up with Status_Terminated; any thread.
    void setTerminated(bool terminated) { m_terminated = terminated; }
    bool isTerminated() const { return m_terminated; }

    // The factory of the drivers built without one: tests and the demo put a simulated receiver
    // behind the radio links the device stores create. An empty factory restores the serial
    // port. Set before the drivers are built; any thread.
    static void setDefaultPortFactory(PortFactory factory);

    // The status that the three input lines report in the transfer state (no log line).
    static Status lineStatusOf(int lines);
    // Whether a receiver firmware text supports the line status: "d.dd" from 1.03 on, "rddd"
    // above 526; any other text does not.
    static bool firmwareHasLineStatus(const QString& firmware);

signals:
    void signalEstablishmentProgress(float fProgress);
    void signalEstablishmentProgress(int iStage, float fStateProgress);

public slots:
    void slotEstablishmentProgress(int iStage, float fProgress);

private:
    Status lineStatus() const;
    Status plainWrite(const QByteArray& bytes);
    Status watchLineStatus();
    Status reopenAndReset();
    Status dropRequestedLink(Status status);
    void sleep(int milliseconds) const { m_sleeper(milliseconds); }

    std::unique_ptr<Xr9Port> m_port;
    int m_dongleState = DongleState_Closed;
    Vtl15CmsXr9Connection m_connection;
    std::atomic<bool> m_terminated{false};
    bool m_lineStatusMode = false;
    QMap<int, float> m_stageProgress;
    PortFactory m_factory;
    Sleeper m_sleeper;
};

} // namespace Vtl15
