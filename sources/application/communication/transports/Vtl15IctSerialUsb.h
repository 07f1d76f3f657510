#pragma once

#include "FoundAnalyzers.h"
#include "Vtl15Ict.h"

#include "Vtl15ImdSerialUsb.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

#include <memory>

class QSerialPort;

namespace Vtl15 {

// Base of the transports over a USB virtual serial port, of both protocol families: keeps the
// analyzers found on the ports, runs the scan, opens a link in a fixed order of steps (port,
// session, identity, bookkeeping) and closes it. It holds the port (921600 baud, 8 data bits, even
// parity, one stop bit, no flow control unless a model says otherwise); what speaks a protocol is
// a hook of the family class.
//
// Threads: scans run on the device store's thread, open, close and exchanges on the transfer
// commander's; the found list is guarded by its own mutex, the connected descriptor is written
// only by open and close.
class Vtl15IctSerialUsb : public Vtl15Ict
{
    Q_OBJECT

public:
    static constexpr qint32 kBaudRate = 921600;

    explicit Vtl15IctSerialUsb(const QString& name, QObject* parent = nullptr);
    ~Vtl15IctSerialUsb() override;

    // A link is open and usable; a lost link is closed (without ending the session) first.
    bool closeIfLost() override;
    // The found list holds a valid descriptor of the same analyzer (module, medium and serial).
    bool accepts(const Vtl15Imd& descriptor) const override;
    // Closes the port, lists the ports again and opens each; results are ignored.
    virtual void resetPorts();

    // The analyzer of the open link; invalid while none is open.
    Vtl15ImdSerialUsb current() const;
    // Copies of the analyzers of the last scan, in port order.
    QList<Vtl15ImdSerialUsb> foundDevices() const;

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

    // The candidate port names.
    virtual Status createDeviceList(QStringList& ports) = 0;
    // Opens the port only, with applySettings; Status_Busy while a port is held.
    virtual Status openPrivate(const QString& port);
    // Opens the analyzer session with the access code.
    virtual Status openPrivatePost(const QVariant& access) = 0;
    // Ends the session unless lost, then closes the port.
    virtual Status closePrivate(bool lost) = 0;
    // Non-zero when the open link no longer answers.
    virtual Status checkConnectionState() = 0;
    // Reads the analyzer's identity into descriptor; false when it did not answer, or (with
    // refusal filled) when it answered with a serial number its model's validator refuses.
    virtual bool fetchDescriptor(Vtl15ImdSerialUsb& descriptor, const QString& port,
                                 ScanRefusal& refusal) = 0;
    // The serial number the user asked to connect to (scanConnectionFilter); an empty text lists
    // every analyzer.
    virtual QString connectionFilter() const;

    // The settings above, applied to the port before it opens.
    virtual void applySettings(QSerialPort& port);
    // No port: Status_NoResources; a port not open: Status_NotReady.
    Status checkPort() const;
    // True when answer bytes wait in the port, at once or after a wait of at most milliseconds;
    // false without an open port.
    virtual bool waitForAnswerBytes(int milliseconds);
    // The port held since openPrivate; null before and after.
    QSerialPort* port() const { return m_port.get(); }
    // Closes the port and lets it go.
    void releasePort();
    // Drops waiting input, then hands every byte to the port; Status_WriteError when the port
    // refuses or takes nothing emptyWritesAllowed times before all of them are handed over.
    Status putOnPort(const QByteArray& bytes, int emptyWritesAllowed);

private:
    Status openSession(const Vtl15ImdSerialUsb& stored, const QVariant& access, bool& lost,
                       Vtl15ImdSerialUsb& fresh);
    bool findDevice(const Vtl15Imd& descriptor, Vtl15ImdSerialUsb& found) const;

    std::unique_ptr<QSerialPort> m_port;
    Vtl15ImdSerialUsb m_current;
    FoundAnalyzers<Vtl15ImdSerialUsb> m_devices;
};

} // namespace Vtl15
