#pragma once

#include "Vtl15IctSerialUsb.h"

#include "Vtl15CtsR35AnalyzerInfo.h"

#include <QtCore/QMutex>

namespace Vtl15 {

class Vtl15ItgR35;

// The R35-family link over a USB virtual serial port (921600 baud, 8 data bits, even parity, one
// stop bit, no flow control): finds the ports of the model's USB identity, logs in with the
// access code, reads the identity and exchanges R35 frames with bounded waits and counted
// repeats. The per-model USB transports derive from it and replace the port list or the port
// settings.
//
// Threads: one exchange at a time; processTelegram only tries the transport mutex, so a second
// caller gets Status_Busy at once. The exchange blocks the calling thread (the transfer
// commander's or the store's), never the GUI thread.
class Vtl15IctR35SerialUsb : public Vtl15IctSerialUsb
{
    Q_OBJECT

public:
    // Each wait for bytes to leave or to arrive.
    static constexpr int kAnswerTimeoutMs = 1000;
    // Repeats after a bad CRC and after a silent analyzer, counted separately.
    static constexpr int kCrcRepeats = 2;
    static constexpr int kTimeoutRepeats = 2;
    // The expected length of an answer whose size is not known yet.
    static constexpr int kUnknownAnswerBytes = 65535;
    // Writes that may put nothing out before a write counts as failed.
    static constexpr int kEmptyWritesAllowed = 2;

    // moduleName: the model's key, given to the descriptors and used to find its validator.
    // family: the row of the USB identity table whose ports are the model's.
    explicit Vtl15IctR35SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R35"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR35SerialUsb() override;

    // An R35 telegram through the open port: Status_ArgumentInvalid for another family,
    // Status_Busy while another exchange runs, else the result of the exchange and its repeats.
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;

    // The ports of the model's USB identity.
    virtual Status portNames(QStringList& ports);
    // The state of the analyzer as the status answer gives it; 8 (error) on any failure.
    virtual int analyzerState();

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
    // Replaces bytes with at most as many as its present size read from the port.
    virtual Status readData(QByteArray& bytes);

    // The exchange with its repeats, without the transport mutex.
    Status exchangeWithRepeats(Vtl15ItgR35& telegram, bool repeat);

private:
    Status exchange(Vtl15ItgR35& telegram, bool repeat);

    const QString m_family;
    QMutex m_mutex;
    Vtl15CtsR35AnalyzerInfo m_info;
    int m_answerTimeoutMs = kAnswerTimeoutMs;
};

} // namespace Vtl15
