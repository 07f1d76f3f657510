/*
 * Checks that an uploader runs one upload at a time and can be stopped from another thread. A
 * worker thread starts an upload that blocks until termination is requested, while the test thread
 * tries a second upload, gets Status_Busy and then terminates the first. Afterwards both the
 * active and the terminated state must be cleared.
 */
#include "Vtl15Icp.h"
#include "VtlTest.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>

using namespace Vtl15;

namespace {

// An upload that waits until it is terminated or released.
class WaitingUpload final : public Vtl15Icp
{
    Q_OBJECT

public:
    WaitingUpload()
        : Vtl15Icp(nullptr)
    {
    }
    QSemaphore started{0};

protected:
    Status uploadData(const Vtl15Imd&, const QString&) override
    {
        // Released once the upload is really running, so the test thread knows that the uploader
        // is occupied before it tries again.
        started.release();
        while (!isTerminated())
            QThread::msleep(2);
        return Status_Terminated;
    }
};

} // namespace

class TstVtl15Icp : public QObject
{
    Q_OBJECT

private slots:
    void oneUploadAtATime()
    {
        WaitingUpload upload;
        // With no upload running there is nothing to terminate, and the request is refused.
        QVERIFY(!upload.setTerminated(true));
        Status first = Status_Undefined;
        std::unique_ptr<QThread> thread(
            QThread::create([&] { first = upload.upload(Vtl15Imd(), QStringLiteral("fw.bin")); }));
        thread->start();
        QVERIFY(upload.started.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        QCOMPARE(int(upload.upload(Vtl15Imd(), QStringLiteral("fw.bin"))), int(Status_Busy));
        upload.terminate();
        QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs));
        // The worker writes first, so it may be read only after wait has confirmed that the thread
        // ended.
        QCOMPARE(int(first), int(Status_Terminated));
        QVERIFY(!upload.isActive());
        QVERIFY(!upload.isTerminated());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Icp)
#include "tst_vtl15icp.moc"
