/*
 * Checks that a step count given to the notifier through its Vtl15IetProgressNotifier interface
 * comes out once, unchanged, as a signal.
 */
#include "Vtl15CetSignalProgressNotifier.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

class TstVtl15CetSignalProgressNotifier : public QObject
{
    Q_OBJECT

private slots:
    void incrementByEmitsTheSteps_data()
    {
        QTest::addColumn<quint64>("steps");
        QTest::newRow("five") << quint64(5);
        // This is 2^32 + 1, which would arrive as 1 if the count passed through a 32-bit type.
        QTest::newRow("beyond 32 bits") << quint64(0x100000001ull);
    }
    void incrementByEmitsTheSteps()
    {
        QFETCH(quint64, steps);
        Vtl15CetSignalProgressNotifier notifier;
        Vtl15IetProgressNotifier& progress = notifier;
        QSignalSpy spy(&notifier, SIGNAL(signalIncrementBy(quint64)));
        progress.incrementBy(steps);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<quint64>(), steps);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CetSignalProgressNotifier)
#include "tst_vtl15cetsignalprogressnotifier.moc"
