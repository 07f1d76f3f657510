#include "Vtl15CctWiFiConnectorThread.h"
#include "Vtl15Cpd.h"
#include "Vtl15IctWiFiConnector.h"
#include "VtlTest.h"

#include <QtCore/QSemaphore>

#include <atomic>

using namespace Vtl15;

namespace {

// A pass that runs until it is cancelled.
class WaitingConnector final : public Vtl15IctWiFiConnector
{
public:
    WaitingConnector(QSemaphore* started, std::atomic<int>* cancels)
        : m_started(started)
        , m_cancels(cancels)
    {
    }
    void connectAnalyzers() override
    {
        m_started->release();
        m_cancelled.tryAcquire(1, VtlTest::kWaitTimeoutMs);
    }
    void cancel() override
    {
        ++*m_cancels;
        m_cancelled.release();
    }

private:
    QSemaphore* m_started;
    std::atomic<int>* m_cancels;
    QSemaphore m_cancelled{0};
};

} // namespace

class TstVtl15CctWiFiConnectorThread : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_thread = std::make_unique<Vtl15CctWiFiConnectorThread>();
        m_thread->setMedia(&m_media);
        m_thread->setConnectorFactory(
            [this] { return std::make_unique<WaitingConnector>(&m_started, &m_cancels); });
        m_cancels.store(0);
    }

    void aDisabledMediumStartsNothing()
    {
        m_media.wifi().setEnabled(false);
        m_thread->startIfEnabled();
        QVERIFY(!m_thread->isRunning());
        // Cancelling an idle thread does nothing.
        m_thread->requestCancel();
        QCOMPARE(m_cancels.load(), 0);
    }

    void aCancelEndsTheRunningPass()
    {
        m_media.wifi().setEnabled(true);
        m_thread->startIfEnabled();
        QVERIFY(m_started.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        m_thread->requestCancel();
        QVERIFY(m_thread->wait(VtlTest::kWaitTimeoutMs));
        QCOMPARE(m_cancels.load(), 1);
        // The connector is gone with its pass: a late cancel touches nothing.
        m_thread->requestCancel();
        QCOMPARE(m_cancels.load(), 1);
    }

private:
    Vtl15Cpd m_media;
    QSemaphore m_started{0};
    std::atomic<int> m_cancels{0};
    std::unique_ptr<Vtl15CctWiFiConnectorThread> m_thread;
};

VTL_TEST_MAIN_CORE(TstVtl15CctWiFiConnectorThread)
#include "tst_vtl15cctwificonnectorthread.moc"
