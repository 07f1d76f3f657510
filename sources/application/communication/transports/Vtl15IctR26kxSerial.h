#pragma once

#include "Vtl15IctSerial.h"

#include "Vtl15CmdR26kxSerial.h"
#include "Vtl15CmtsSettings.h"
#include "Vtl15CtcR26VersionGet.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

#include <memory>

class QSerialPort;

namespace Vtl15 {

class Vtl15ItgR26;

// The R26kx link over an RS-232 line whose settings the user chose on the analyzer: the scan
// tries each configured port with each configured line setting, asks the analyzer for its own
// ("OU") and reads the identity only where both agree. A port's remembered settings (the media
// settings' serial-port list) are tried first: when they still work the port is done with one
// probe, otherwise the other settings are tried only when the medium's "try others" option is
// on; settings that worked on a port are remembered and stored with the program configuration. Exchanges carry R26 frames with an answer
// wait that follows the baud rate, up to three sends of three waits and three repeats on a wrong
// answer CRC; an operation status 33 is the caller's to see.
//
// Threads: one exchange at a time; processTelegram only tries the transport mutex, so a second
// caller gets Status_Busy at once. Scans run on the store's thread, open, close and exchanges on
// the transfer commander's; the found list has its own mutex.
class Vtl15IctR26kxSerial : public Vtl15IctSerial
{
    Q_OBJECT

public:
    static constexpr int kWriteTimeoutMs = 1000;
    static constexpr int kAttemptsWithRepeats = 3;
    static constexpr int kCrcRepeats = 3;
    static constexpr int kUnknownAnswerBytes = 65535;
    // Writes that may put nothing out before the write fails.
    static constexpr int kEmptyWritesAllowed = 3;

    explicit Vtl15IctR26kxSerial(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR26kxSerial() override;

    // The ports and line settings a scan tries, in place of the program's serial-medium settings
    // (serialMediumSettings: the medium's flag, its ports and every combination of its line
    // settings; nothing is remembered then). No ports scans nothing, so the medium stays quiet
    // until it is configured.
    void setScanPorts(const QStringList& ports)
    {
        m_scanPorts = ports;
        m_scanGiven = true;
    }
    void setScanSettings(const QList<Vtl15CmtsSettings>& settings)
    {
        m_scanSettings = settings;
        m_scanGiven = true;
    }
    // A fixed answer wait for tests; 0 (the default) follows the baud rate.
    void setAnswerTimeoutMs(int timeoutMs) { m_fixedAnswerTimeoutMs = timeoutMs; }

    Status processTelegram(Vtl15Itg* telegram, bool retry) override;
    bool accepts(const Vtl15Imd& descriptor) const override;
    bool closeIfLost() override;
    Vtl15CmtsSettings portSettings() const override;
    Status changePortSettings(const Vtl15CmtsSettings& settings) override;

    // The analyzer of the open link, which a scan keeps; invalid while none is open and after a
    // change of line settings that the analyzer did not answer.
    Vtl15CmdR26kxSerial current() const;

    // The serial ports the system reports.
    virtual Status portNames(QStringList& ports);
    // The serial number the user asked to connect to (scanConnectionFilter); an empty text lists
    // every analyzer.
    virtual QString connectionFilter() const;

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

    Status openPrivate(const Vtl15CmtsSettings& settings);
    Status openPrivatePost(const QVariant& access);
    Status closePrivate(bool lost);
    Status checkLink();
    bool fetchDescriptor(Vtl15CmdR26kxSerial& descriptor, const Vtl15CmtsSettings& settings);
    Status comparePortSettings(const Vtl15CmtsSettings& settings);
    Status applyPortSettings(const Vtl15CmtsSettings& settings);

    // No port: Status_NoResources; a port not open: Status_NotReady.
    virtual Status checkPort() const;
    // Drops waiting input, then writes every byte and waits for them to leave; Status_WriteError
    // when the port refuses or stops taking bytes before all of them left.
    virtual Status writeData(const QByteArray& bytes);
    // Replaces bytes with at most as many as its present size read from the port.
    virtual Status readData(QByteArray& bytes);
    // True when answer bytes wait in the port, at once or after a wait of at most milliseconds.
    virtual bool waitForAnswerBytes(int milliseconds);
    // One write to the open port: the bytes it took, 0 when it took none, negative on failure.
    virtual qint64 writeToPort(const QByteArray& bytes);

private:
    // Opens the port with the settings, asks for the analyzer's own ("OU") and reads the identity
    // only where both agree; true when an analyzer answered with those settings.
    bool probe(const Vtl15CmtsSettings& settings, Vtl15CmdR26kxSerial& descriptor);
    // Lists the analyzer (found list and result) and announces it.
    void announceFound(const Vtl15CmdR26kxSerial& descriptor,
                       std::vector<std::unique_ptr<Vtl15Imd>>& result);
    Status exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat);
    Status exchange(Vtl15ItgR26& telegram, bool repeat);
    int answerTimeoutMs(int bytes) const;
    // Puts fresh in place of the first found analyzer that is old; false when none is.
    bool replaceFound(const Vtl15CmdR26kxSerial& old, const Vtl15CmdR26kxSerial& fresh);

    std::unique_ptr<QSerialPort> m_port;
    QMutex m_mutex;
    Vtl15CtcR26VersionGet m_version;
    Vtl15CmtsSettings m_settings;
    Vtl15CmdR26kxSerial m_current;
    mutable QMutex m_foundLock;
    QList<Vtl15CmdR26kxSerial> m_found;
    QStringList m_scanPorts;
    QList<Vtl15CmtsSettings> m_scanSettings;
    bool m_scanGiven = false;
    int m_fixedAnswerTimeoutMs = 0;
};

} // namespace Vtl15
