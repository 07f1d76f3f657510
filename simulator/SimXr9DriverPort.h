#pragma once

#include "Xr9Port.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl {

class SimXr9Port;

// The program's XR-9 port interface on a simulated receiver, so that the real receiver driver and
// the radio links run against it in-process (a pseudo-terminal has no modem-control lines). It
// records what the driver did and can play port faults: writes that take nothing, forced input
// lines, and a radio link lost for the transfers of given bytes. Single-threaded, like the
// receiver.
class SimXr9DriverPort final : public Vtl15::Xr9Port
{
public:
    // What the test sees of the port and the faults it asks for.
    struct Record
    {
        QList<QByteArray> writes;
        int opens = 0;
        int resetPulses = 0;
        // Writes that accept nothing before the port behaves again.
        int zeroLengthWrites = 0;
        // Input lines forced instead of the simulator's (-1: the simulator's).
        int forcedLines = -1;
        // Transfer-state writes of exactly these bytes never reach the analyzer: the line status
        // reports a lost connection (DSR high) until the next write. lostTransferLimit of them
        // are lost (-1: all).
        QByteArray lostTransfers;
        int lostTransferLimit = -1;
    };

    static constexpr const char* kPortName = "sim-xr9";

    // receiver and record are not owned and outlive the port.
    SimXr9DriverPort(SimXr9Port* receiver, Record* record,
                     const QString& name = QString::fromLatin1(kPortName));

    QString portName() const override { return m_name; }
    bool open() override;
    void close() override;
    bool isOpen() const override;
    qint64 bytesAvailable() const override;
    qint64 read(char* data, qint64 maxSize) override;
    qint64 write(const QByteArray& bytes) override;
    bool waitForReadyRead(int milliseconds) override;
    bool waitForBytesWritten(int) override { return true; }
    bool setDataTerminalReady(bool asserted) override;
    bool setRequestToSend(bool asserted) override;
    int lines() const override;
    QString errorString() const override { return QString(); }

private:
    enum LostPhase : int {
        Lost_None,
        Lost_Taken,
        Lost_Reported
    };

    SimXr9Port* m_receiver;
    Record* m_record;
    QString m_name;
    mutable int m_lost = Lost_None;
};

} // namespace Vtl
