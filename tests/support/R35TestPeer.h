#pragma once

#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35GsmAlarmList.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace VtlTest {

// An R35-family analyzer on the master side of a pseudo-terminal pair, for the tests of the
// serial transport and the drivers until they run against the simulator: the application opens
// slavePath() as its serial port. A thread of its own cuts the received bytes into frames and
// answers each with the frames a handler gives; the default handler plays login (PIN check),
// logout, identity and status with the project's own telegram codecs. Faults are set per coming
// frame: silence, a damaged CRC, an answer split into pieces, a foreign frame.
class R35TestPeer final
{
public:
    enum Fault {
        Fault_None,
        Fault_Silence,
        Fault_BadCrc,
        Fault_Split,
        Fault_Foreign
    };

    // One answer: the chunks written in order with a pause between them.
    struct Reply
    {
        QList<QByteArray> chunks;
        int pauseMs = 0;
    };
    using Handler = std::function<Reply(const QByteArray& frame)>;

    R35TestPeer();
    ~R35TestPeer();
    R35TestPeer(const R35TestPeer&) = delete;
    R35TestPeer& operator=(const R35TestPeer&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // Replaces the default handler (null restores it). Called on the peer's thread.
    void setHandler(Handler handler);
    // The default analyzer's answers.
    void setPin(quint16 pin) { m_pin.store(pin); }
    void setState(int wireState) { m_state.store(wireState); }
    void setInfo(const Vtl15::Vtl15CmsR35AnalyzerInfo& info);
    // The error code of the answers to the recording control (6: accepted).
    void setControlErrorCode(int code) { m_controlErrorCode.store(code); }
    // The card: files by their absolute path ("/DATA/A.PQR"); folders are the paths' parents.
    void setFile(const QString& path, const QByteArray& bytes);
    QByteArray file(const QString& path) const;
    QStringList files() const;
    // The windows (offset, bytes) of every file write so far, and the firmware updates started.
    QList<QPair<int, int>> writes() const;
    int firmwareUpdates() const;
    // The SMS alarm list the analyzer keeps.
    Vtl15::Vtl15CmsR35GsmAlarmList alarms() const;
    void setAlarms(const Vtl15::Vtl15CmsR35GsmAlarmList& alarms);
    // How far each progress poll of a format moves (0: the format never ends).
    void setFormatStep(int percent) { m_formatStep.store(percent); }

    // The next count frames get this fault instead of (or around) their answer.
    void setFault(Fault fault, int count = 1);

    // While false the peer reads nothing, so the port's buffers fill up.
    void setReading(bool reading) { m_reading.store(reading); }

    // Frames received so far, in order (a copy).
    QList<QByteArray> received() const;
    int receivedCount() const;
    // The identifier of a frame's type byte; -1 for a frame too short.
    static int identifierOf(const QByteArray& frame);
    static int operationOf(const QByteArray& frame);
    // The default analyzer's answer to a frame.
    Reply analyzerReply(const QByteArray& frame);
    // The answer frame to a request: its type with the answer bit, the error code, the payload
    // and the CRC.
    static QByteArray answerFrame(const QByteArray& request, int errorCode,
                                  const QByteArray& payload);
    // A frame's bytes with its CRC spoilt.
    static QByteArray spoilCrc(QByteArray frame);

private:
    void run();
    void fileSystemReply(const QByteArray& frame, Reply& reply);
    void answer(const QByteArray& frame);
    void writeAll(const QByteArray& bytes);

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_reading{true};
    std::thread m_thread;

    mutable QMutex m_mutex;
    Handler m_handler;
    QList<QByteArray> m_received;
    Fault m_fault = Fault_None;
    int m_faultCount = 0;
    Vtl15::Vtl15CmsR35AnalyzerInfo m_info;
    std::atomic<quint16> m_pin{123};
    std::atomic<int> m_state{1};
    std::atomic<int> m_controlErrorCode{6};
    std::atomic<int> m_formatStep{25};
    int m_formatProgress = 0;
    QMap<QString, QByteArray> m_files;
    QList<QPair<int, int>> m_writes;
    int m_firmwareUpdates = 0;
    Vtl15::Vtl15CmsR35GsmAlarmList m_alarms;
    QString m_currentDirectory = QStringLiteral("/");
};

// The identity the default analyzer gives: meter "OQT-R35", firmware "1.30", serial "R35001".
Vtl15::Vtl15CmsR35AnalyzerInfo defaultR35Info(const QString& serial = QStringLiteral("R35001"));

} // namespace VtlTest
