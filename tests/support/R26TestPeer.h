#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <atomic>
#include <thread>

namespace VtlTest {

// An R26-family analyzer on the master side of a pseudo-terminal pair, for the live-mode tests
// until the simulator answers the live telegrams: the application side opens slavePath(). A
// thread of its own cuts the received bytes into request frames by their command code and
// answers "Ob", "Od", "Oo", "OS" and "OV" with the project's telegram codecs: every value of an
// answer is the peer's fill value, the total values carry its mains frequency. A frame it does
// not know is dropped. The next answers may be replaced by a status answer.
class R26TestPeer final
{
public:
    static constexpr float kFillValue = 1.5f;

    R26TestPeer();
    ~R26TestPeer();
    R26TestPeer(const R26TestPeer&) = delete;
    R26TestPeer& operator=(const R26TestPeer&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // The measured mains frequency the "Od" answers carry (50 Hz until set).
    void setMainsFrequency(float hertz);
    // After the next `after` requests, count requests get a status answer with this
    // operation-status byte.
    void setStatusAnswer(int operationStatus, int count = 1, int after = 0);
    // The request frames received so far, in order.
    QList<QByteArray> received() const;
    void clearReceived();
    // The answer frame to a request frame; empty for a frame the peer does not know.
    QByteArray answerTo(const QByteArray& request);
    // The whole request length of a frame starting with this command code; 0 when unknown.
    static int requestSize(const QByteArray& code);

private:
    void run();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable QMutex m_mutex;
    QList<QByteArray> m_received;
    float m_frequency = 50.0f;
    int m_statusByte = 6;
    int m_statusCount = 0;
    int m_statusAfter = 0;
};

} // namespace VtlTest
