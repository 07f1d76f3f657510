// ctest-links: vtl_testfakes
// The R57 line's wait for the end of a firmware update: the link is closed first, the analyzer is
// left alone for 1200 steps, then asked at most 720 times with a step between the questions.
#include "FakeTransport.h"
#include "Vtl15CcpR57.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The R57 upload with its pauses counted instead of slept and the check scripted: the analyzer
// answers from check number answersAt on (0: never).
class CountingUpload final : public Vtl15CcpR57
{
public:
    CountingUpload(Vtl15Ict* transport, int answersAt)
        : Vtl15CcpR57(transport)
        , m_answersAt(answersAt)
    {
    }

    bool isFirmwareUpdateFinished() override
    {
        ++checks;
        if (checks == 1)
            pausesBeforeFirstCheck = pauses;
        return m_answersAt > 0 && checks >= m_answersAt;
    }

    // Runs the wait as an upload does, a user's cancel arriving during pause number stopAt
    // (0: none).
    Status waitTerminatedAt(int stopAt)
    {
        m_stopAt = stopAt;
        begin();
        const Status status = waitForFirmwareUpdateToFinish();
        end();
        return status;
    }

    int pauses = 0;
    int checks = 0;
    int pausesBeforeFirstCheck = -1;

protected:
    void pause(int milliseconds) override
    {
        QCOMPARE(milliseconds, int(kWaitStepMs));
        ++pauses;
        if (pauses == m_stopAt)
            terminate();
    }

private:
    const int m_answersAt;
    int m_stopAt = 0;
};

} // namespace

class TstVtl15CcpR57 : public QObject
{
    Q_OBJECT

private slots:
    void waitForTheRestart_data()
    {
        QTest::addColumn<int>("answersAt");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("checks");
        QTest::newRow("first check") << 1 << int(Status_Ok) << 1;
        QTest::newRow("fifth check") << 5 << int(Status_Ok) << 5;
        QTest::newRow("never") << 0 << int(Status_NotReady) << 720;
    }
    void waitForTheRestart()
    {
        QFETCH(int, answersAt);
        QFETCH(int, status);
        QFETCH(int, checks);
        VtlTest::FakeTransport transport(QStringLiteral("OQT-R57"), Vtl15Imd::Medium_Usb);
        CountingUpload upload(&transport, answersAt);
        QCOMPARE(int(upload.waitForFirmwareUpdateToFinish()), status);
        QCOMPARE(transport.closes(), 1);
        QCOMPARE(upload.pausesBeforeFirstCheck, 1200);
        QCOMPARE(upload.checks, checks);
        // No pause after the check that found the analyzer back.
        QCOMPARE(upload.pauses, 1200 + checks - (status == Status_Ok ? 1 : 0));
    }

    // A cancel ends the wait after the step it came in, in the silent phase without asking the
    // analyzer.
    void cancelEndsTheWait_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("checks");
        QTest::newRow("silent phase") << 7 << 0;
        QTest::newRow("asking phase") << 1203 << 3;
    }
    void cancelEndsTheWait()
    {
        QFETCH(int, stopAt);
        QFETCH(int, checks);
        VtlTest::FakeTransport transport(QStringLiteral("OQT-R57"), Vtl15Imd::Medium_Usb);
        CountingUpload upload(&transport, 0);
        QCOMPARE(upload.waitTerminatedAt(stopAt), Status_Terminated);
        QCOMPARE(upload.pauses, stopAt);
        QCOMPARE(upload.checks, checks);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR57)
#include "tst_vtl15ccpr57.moc"
