#pragma once

#include "Vtl15IctSerialUsb.h"

#include "Vtl15CtcR26VersionGet.h"

#include <QtCore/QMutex>

namespace Vtl15 {

class Vtl15ItgR26;

// The R26-family link over a USB virtual serial port (921600 baud, 8 data bits, even parity, one
// stop bit, no flow control): finds the ports of the R26 USB identity, logs in with the PIN,
// reads the identity and exchanges R26 frames with 300 ms waits, up to five sends of four waits
// each, and up to sixteen repeats when a CRC was wrong on either side.
//
// Threads: one exchange at a time; processTelegram only tries the transport mutex, so a second
// caller gets Status_Busy at once. The exchange blocks the calling thread (the transfer
// commander's or the store's), never the GUI thread.
class Vtl15IctR26SerialUsb : public Vtl15IctSerialUsb
{
    Q_OBJECT

public:
    // Each wait for an answer's bytes.
    static constexpr int kAnswerTimeoutMs = 300;
    // The wait for the request's bytes to leave.
    static constexpr int kWriteTimeoutMs = 1000;
    // Sends and empty waits per send of an exchange with repeats.
    static constexpr int kSendsWithRepeats = 5;
    static constexpr int kWaitsWithRepeats = 4;
    // Repeats after a wrong answer CRC or an operation status 33, counted together.
    static constexpr int kCrcRepeats = 16;
    // The expected length of an answer whose size is not known yet.
    static constexpr int kUnknownAnswerBytes = 65535;
    // Writes that may put nothing out before the write fails.
    static constexpr int kEmptyWritesAllowed = 10;

    // moduleName: the model's key, given to the descriptors and used to find its validator.
    explicit Vtl15IctR26SerialUsb(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR26SerialUsb() override;

    // An R26 telegram through the open port: Status_ArgumentInvalid for another family,
    // Status_Busy while another exchange runs, else the result of the exchange and its repeats
    // (Status_Analyzer_InvalidCrc_Request when the analyzer kept finding the request damaged).
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // The ports of the R26 USB identity.
    virtual Status portNames(QStringList& ports);

    // The answer wait of one exchange step; a test shortens it (production keeps
    // kAnswerTimeoutMs).
    void setAnswerTimeoutMs(int timeoutMs) { m_answerTimeoutMs = timeoutMs; }
    int answerTimeoutMs() const { return m_answerTimeoutMs; }

protected:
    Status createDeviceList(QStringList& ports) override;
    Status openPrivatePost(const QVariant& access) override;
    Status closePrivate(bool lost) override;
    Status checkConnectionState() override;
    bool fetchDescriptor(Vtl15ImdSerialUsb& descriptor, const QString& port,
                         ScanRefusal& refusal) override;

    // Drops waiting input, then writes every byte; Status_WriteError when the port refuses or
    // stops taking bytes before all of them left.
    virtual Status writeData(const QByteArray& bytes);
    // Replaces bytes with at most as many as its present size read from the port;
    // Status_ReadError when the port fails.
    virtual Status readData(QByteArray& bytes);

    // The exchange with its repeats, without the transport mutex.
    Status exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat);

private:
    Status exchange(Vtl15ItgR26& telegram, bool repeat);

    QMutex m_mutex;
    Vtl15CtcR26VersionGet m_version;
    int m_answerTimeoutMs = kAnswerTimeoutMs;
};

} // namespace Vtl15
