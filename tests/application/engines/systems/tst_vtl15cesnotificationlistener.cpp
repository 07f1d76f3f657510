/*
 * Exercises a listener that is told by two bit masks which change to expect and then blocks in
 * wait() until a matching report, a cancel or the time-out. A fake notifier supplies the reports,
 * either before the wait or from single-shot timers that fire while it runs. The usual order is
 * attach, expect, wait; a match or a cancel that comes between the last two must still count.
 * Messages announced through QTest::ignoreMessage are expectations too, since Qt Test fails a case
 * in which such a message does not appear.
 */
#include "Vtl15CesNotificationListener.h"
#include "Vtl15IesDeviceNotifier.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <limits>

using Vtl15::Vtl15CesNotificationListener;
using Vtl15::Vtl15IesDeviceNotifier;

namespace {

// Stands for the platform's notifier: emits whatever a test tells it to.
class FakeNotifier final : public Vtl15IesDeviceNotifier
{
public:
    using Vtl15IesDeviceNotifier::Vtl15IesDeviceNotifier;

    // Plain numbers are cast to the enums so that a test can send values such as 0 or 3, which a
    // mask has to refuse or accept bit by bit.
    void report(int action, int type, const QString& name)
    {
        emit signalDeviceChanged(Action(action), Type(type), name);
    }
};

// Serves both as a time-out where nothing is due and as a delay before a report or cancel. It has
// to stay well below half of VtlTest::kWaitTimeoutMs, the limit by which a cancelled wait must
// have ended.
constexpr int kShortWaitMs = 50;

} // namespace

class TstVtl15CesNotificationListener : public QObject
{
    Q_OBJECT

private slots:
    // Action and type are checked separately, and both must pass. A value passes when it has no
    // bit outside its mask, except that 0 passes only a mask of 0.
    void masks_data()
    {
        QTest::addColumn<uint>("actionMask");
        QTest::addColumn<uint>("typeMask");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("removed port expected, attached port") << 2u << 2u << 1 << 2 << false;
        QTest::newRow("removed port expected, removed port") << 2u << 2u << 2 << 2 << true;
        // 3 & 2 is not zero, so a test for mere overlap would accept this type. It is refused
        // because bit 0 lies outside the mask.
        QTest::newRow("type bit outside the mask") << 2u << 2u << 2 << 3 << false;
        QTest::newRow("removed volume") << 2u << 2u << 2 << 1 << false;
        QTest::newRow("either action") << 3u << 2u << 1 << 2 << true;
        QTest::newRow("either type") << 2u << 3u << 2 << 1 << true;
        // 0 has no bit outside the mask, so it needs a rule of its own to be refused.
        QTest::newRow("non-zero mask refuses 0") << 2u << 2u << 0 << 2 << false;
        QTest::newRow("zero masks accept 0, 0") << 0u << 0u << 0 << 0 << true;
        QTest::newRow("zero masks refuse 2, 2") << 0u << 0u << 2 << 2 << false;
        // This row and the next set just one of the two values, so a check that looked at the
        // other alone would fail.
        QTest::newRow("zero masks refuse type 2 alone") << 0u << 0u << 0 << 2 << false;
        QTest::newRow("zero masks refuse action 1 alone") << 0u << 0u << 1 << 0 << false;
    }

    void masks()
    {
        QFETCH(uint, actionMask);
        QFETCH(uint, typeMask);
        QFETCH(int, action);
        QFETCH(int, type);
        QFETCH(bool, accepted);

        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(actionMask, typeMask));
        // Sender and listener share a thread here, so the report has been judged before wait() is
        // called.
        notifier.report(action, type, "COM3");

        QString name;
        if (accepted) {
            QTest::ignoreMessage(QtWarningMsg, "NotificationSpecs matched");
            QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
            QCOMPARE(name, QString("COM3"));
        } else {
            QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
            QVERIFY(!listener.wait(kShortWaitMs, &name));
            // A wait that fails must not hand out the name of the refused report.
            QVERIFY(name.isNull());
        }
    }

    void matchBeforeWaitStaysUntilExpectForgetsIt()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));
        // The first report has the wrong action and is dropped; the other two match, and the
        // second of them decides the name.
        notifier.report(1, 2, "COM3");
        notifier.report(2, 2, "COM3");
        notifier.report(2, 2, "COM4"); // a later match replaces the name

        QElapsedTimer clock;
        clock.start();
        QString name;
        QTest::ignoreMessage(QtWarningMsg, "NotificationSpecs matched");
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
        // The match was there beforehand, so wait() must return without using up its time.
        QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs / 2);
        QCOMPARE(name, QString("COM4"));

        // A new expectation starts without a match, so with no further report the wait runs into
        // its time-out.
        QVERIFY(listener.expect(2, 2));
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(kShortWaitMs));
    }

    void notificationDuringTheWait()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));
        // The timer belongs to this same thread, so it can fire only because wait() keeps the
        // event loop running.
        QTimer::singleShot(kShortWaitMs, &notifier, [&] { notifier.report(2, 2, "ttyUSB0"); });

        QString name;
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
        QCOMPARE(name, QString("ttyUSB0"));
        // The match is used up: the next wait waits again, for the same kind of change.
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(kShortWaitMs));
    }

    void notifierInAnotherThread()
    {
        QThread thread;
        FakeNotifier notifier;
        // With the notifier as context object, the timer's lambda runs in the notifier's thread,
        // so the signal has to cross over to the listener in the test's thread.
        notifier.moveToThread(&thread);
        thread.start();

        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 1));
        QTimer::singleShot(kShortWaitMs, &notifier, [&] { notifier.report(2, 1, "E:"); });

        QString name;
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
        QCOMPARE(name, QString("E:"));
        // The thread has to be finished before the locals are destroyed, because destroying a
        // running QThread aborts the program.
        thread.quit();
        QVERIFY(thread.wait(VtlTest::kWaitTimeoutMs));
    }

    void timeOutKeepsTheMasks()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));

        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(200));
        // The 10 ms of slack allow for a timer that fires slightly early, as Qt's coarse timers
        // may by up to 5 percent.
        QVERIFY(clock.elapsed() >= 190);

        // There is no second expect(), so this report is accepted only if the masks survived the
        // time-out.
        notifier.report(2, 2, "COM7");
        QTest::ignoreMessage(QtWarningMsg, "NotificationSpecs matched");
        QVERIFY(listener.wait(kShortWaitMs));
    }

    void zeroOrNegativeTimeOutEndsAtOnce_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("zero") << 0;
        // Many Qt wait functions take -1 as "no limit"; here it ends the wait at once, just as
        // zero does.
        QTest::newRow("negative") << -1;
        // This value has no positive counterpart in an int, so negating it or subtracting from it
        // would overflow.
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }

    void zeroOrNegativeTimeOutEndsAtOnce()
    {
        QFETCH(int, timeoutMs);
        Vtl15CesNotificationListener listener;
        QVERIFY(listener.expect(2, 2));
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(timeoutMs));
        QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs / 2);
    }

    // A wait ended early by a match must not leave its timer behind to cut the next wait short.
    void earlierTimeOutDoesNotEndALaterWait()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));
        QTimer::singleShot(0, &notifier, [&] { notifier.report(2, 2, "COM1"); });
        // The report ends this wait almost at once, long before its 100 ms are over. A timer left
        // running would fire during the next wait, ahead of the report due at 300 ms, and make
        // that wait fail.
        QVERIFY(listener.wait(100));

        QTimer::singleShot(300, &notifier, [&] { notifier.report(2, 2, "COM2"); });
        QString name;
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
        QCOMPARE(name, QString("COM2"));
    }

    void cancelEndsTheWait()
    {
        Vtl15CesNotificationListener listener;
        QVERIFY(listener.expect(2, 2));
        QTimer::singleShot(kShortWaitMs, &listener, &Vtl15CesNotificationListener::slotCancel);

        QElapsedTimer clock;
        clock.start();
        // A cancelled wait gives the same message and the same false as a time-out; only the
        // elapsed time tells them apart.
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(VtlTest::kWaitTimeoutMs));
        QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs / 2);
    }

    // A discard asked after the expectation is set but before the wait begins ends the wait at
    // once; the next expectation forgets it.
    void cancelBeforeTheWaitEndsIt()
    {
        Vtl15CesNotificationListener listener;
        QVERIFY(listener.expect(2, 2));
        listener.slotCancel();
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(VtlTest::kWaitTimeoutMs));
        QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs / 2);

        // If the cancel were still remembered, the wait below would end with false before the
        // report arrives after 50 ms.
        QVERIFY(listener.expect(2, 2));
        FakeNotifier notifier;
        listener.attach(&notifier);
        QTimer::singleShot(kShortWaitMs, &notifier, [&] { notifier.report(2, 2, "COM3"); });
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs));
    }

    void expectWhileWaitingIsRefused()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));

        // Starts as true, so finding false afterwards proves that the call was made and refused.
        bool expectResult = true;
        QTimer::singleShot(0, &listener, [&] {
            expectResult = listener.expect(1, 1);
            // Masks of 1 and 1 would refuse this report, so the match shows that the refused call
            // changed nothing.
            notifier.report(2, 2, "COM5"); // still the first masks
        });
        QTest::ignoreMessage(QtWarningMsg, "Already waiting for notification");
        QString name;
        QVERIFY(listener.wait(VtlTest::kWaitTimeoutMs, &name));
        QVERIFY(!expectResult);
        QCOMPARE(name, QString("COM5"));
    }

    void detachedNotifierIsNotHeard()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        listener.detach(&notifier);
        QVERIFY(listener.expect(2, 2));
        notifier.report(2, 2, "COM3");
        QTest::ignoreMessage(QtWarningMsg, "Timeout exceeded...");
        QVERIFY(!listener.wait(kShortWaitMs));
    }

    // An accepted notification without a name still counts as the match.
    void acceptedNotificationWithoutName()
    {
        FakeNotifier notifier;
        Vtl15CesNotificationListener listener;
        listener.attach(&notifier);
        QVERIFY(listener.expect(2, 2));
        notifier.report(2, 2, QString());
        QTest::ignoreMessage(QtWarningMsg, "NotificationSpecs matched");
        QString name;
        // The return value alone tells a match from a time-out, since the name is empty in this
        // case too.
        QVERIFY(listener.wait(kShortWaitMs, &name));
        QVERIFY(name.isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesNotificationListener)
#include "tst_vtl15cesnotificationlistener.moc"
