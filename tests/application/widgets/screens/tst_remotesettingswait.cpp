// ctest-labels: unit
// The main window's wait for the analyzer's settings: it ends as soon as the document is loaded,
// as soon as the read is known to have failed (not after its 30 s bound), and at its bound.
#include "RemoteSettingsWait.h"
#include "Vtl15Cps.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>

#include <atomic>
#include <thread>

using namespace Vtl15;

class TstRemoteSettingsWait : public QObject
{
    Q_OBJECT

private slots:
    void endsWithTheRead_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("expected");
        QTest::newRow("settings read") << true << true;
        QTest::newRow("read failed") << false << false;
    }
    // The commander's thread loads the document or marks the read failed 50 ms into the wait.
    void endsWithTheRead()
    {
        QFETCH(bool, loads);
        QFETCH(bool, expected);
        Vtl15Cps remote;
        std::atomic<bool> failed{false};
        std::thread commander([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (loads)
                remote.setLoaded(true);
            else
                failed.store(true);
        });
        QElapsedTimer waited;
        waited.start();
        const bool loaded = waitForRemoteSettings(remote, 30000, failed);
        const qint64 elapsed = waited.elapsed();
        commander.join();
        QCOMPARE(loaded, expected);
        // Far below the bound: the wait followed the read, not the clock.
        QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
    }

    void endsAtItsBound()
    {
        Vtl15Cps remote;
        const std::atomic<bool> failed{false};
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!waitForRemoteSettings(remote, 200, failed));
        QVERIFY(waited.elapsed() >= 200);
    }
};

VTL_TEST_MAIN(TstRemoteSettingsWait)
#include "tst_remotesettingswait.moc"
