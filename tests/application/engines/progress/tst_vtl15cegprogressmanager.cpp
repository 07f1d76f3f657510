// ctest-labels: gui
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15IegProgressDisplay.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include <atomic>
#include <memory>
#include <thread>

using Vtl15::Vtl15CegProgress;
using Vtl15::Vtl15CegProgressManager;
using Vtl15::Vtl15IegProgress;

namespace {

// Records what the manager shows, and on which thread.
class FakeDisplay final : public Vtl15::Vtl15IegProgressDisplay
{
public:
    struct Shown
    {
        QString text;
        QColor colour;
        bool active = false;
        uint value = 0;
        uint displayMaximum = 0;
        QThread* thread = nullptr;
    };

    // The manager calls this for each change it shows. The lock is needed because a worker thread
    // reads the records while the GUI thread appends to them.
    void update(const QPair<QString, QColor>& description, bool active, uint value,
                uint displayMaximum) override
    {
        QMutexLocker locker(&m_mutex);
        m_shown.append(Shown{description.first, description.second, active, value, displayMaximum,
                             QThread::currentThread()});
    }

    // Returns a copy, so a test can walk through it while later updates are still being recorded.
    QList<Shown> shown() const
    {
        QMutexLocker locker(&m_mutex);
        return m_shown;
    }

    // With nothing recorded yet this gives a default entry: inactive, value 0 and no thread.
    // Callers need no check for an empty list.
    Shown last() const
    {
        QMutexLocker locker(&m_mutex);
        return m_shown.isEmpty() ? Shown{} : m_shown.last();
    }

    int count() const
    {
        QMutexLocker locker(&m_mutex);
        return m_shown.size();
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable QMutex m_mutex;
    QList<Shown> m_shown;
};

Vtl15CegProgressManager* manager()
{
    return Vtl15CegProgressManager::instance();
}

// Null while no override cursor is set, so the tests use the result as a yes or no as well as for
// its shape.
const QCursor* overrideCursor()
{
    return QGuiApplication::overrideCursor();
}

} // namespace

// Each test starts with a fresh display attached to the one shared manager and must leave that
// manager idle. Operations are started by constructing a progress and ended by destroying it, so
// the scopes and resets inside the tests set the order of events.
class TstVtl15CegProgressManager : public QObject
{
    Q_OBJECT

private:
    // The manager is given only the raw pointer; the object stays owned here and lives from init()
    // to cleanup().
    std::unique_ptr<FakeDisplay> m_display;
    QThread* m_managerThreadAtCreation = nullptr;

private slots:
    // Qt Test runs this before the other slots, so no test can reach the manager earlier. The join
    // also makes the pointer written by the thread visible to the test that reads it.
    void initTestCase()
    {
        // The first user of the manager is a worker thread, as with an import started at once.
        std::thread first([this] { m_managerThreadAtCreation = manager()->thread(); });
        first.join();
    }

    void init()
    {
        m_display = std::make_unique<FakeDisplay>();
        manager()->addDisplay(m_display.get());
    }

    // Runs after each test and each data row, when the progresses local to the test are already
    // destroyed. The display is detached before it is deleted, and an operation or wait cursor
    // left behind fails here instead of disturbing the next test.
    void cleanup()
    {
        manager()->removeDisplay(m_display.get());
        m_display.reset();
        QCOMPARE(manager()->activeCount(), 0);
        QVERIFY(!overrideCursor());
    }

    // A QObject belongs by default to the thread that creates it, which here would be the
    // short-lived first caller.
    void livesOnTheGuiThread() { QCOMPARE(m_managerThreadAtCreation, qApp->thread()); }

    void showsTheMostImportantOperation_data()
    {
        QTest::addColumn<uint>("firstPriority");
        QTest::addColumn<uint>("secondPriority");
        QTest::addColumn<bool>("firstShown");

        QTest::newRow("higher second") << 0u << 30u << false;
        QTest::newRow("higher first") << 30u << 0u << true;
        QTest::newRow("equal: first registered") << 30u << 30u << true;
    }

    void showsTheMostImportantOperation()
    {
        QFETCH(uint, firstPriority);
        QFETCH(uint, secondPriority);
        QFETCH(bool, firstShown);

        Vtl15CegProgress first(Vtl15IegProgress::ProgressType_Importing, firstPriority, 100);
        // No value has been set yet: registration alone already puts the operation on the display.
        QCOMPARE(m_display->last().text, QStringLiteral("Importing"));
        Vtl15CegProgress second(Vtl15IegProgress::ProgressType_TddCalculation, secondPriority,
                                1000);
        // Counted after both registrations, so that only the two value changes below are examined.
        const int before = m_display->count();

        first.slotSetValue(10);
        second.slotSetValue(20);
        const QList<FakeDisplay::Shown> shown = m_display->shown().mid(before);
        // Both operations announce their value, but only the shown one reaches the display. With
        // priorities 0 and 30 that is 20 of 1000 from the second; with 30 and 30 it is 10 of 100
        // from the first.
        QCOMPARE(shown.size(), 1);
        // The null thread only fills the last field; the fields are compared one by one below and
        // the thread is not among them.
        const FakeDisplay::Shown expected = firstShown
            ? FakeDisplay::Shown{"Importing", Qt::black, true, 10, 100, nullptr}
            : FakeDisplay::Shown{"TDD calculation", Qt::red, true, 20, 1000, nullptr};
        QCOMPARE(shown.first().text, expected.text);
        QCOMPARE(shown.first().colour, expected.colour);
        QCOMPARE(shown.first().active, true);
        QCOMPARE(shown.first().value, expected.value);
        QCOMPARE(shown.first().displayMaximum, expected.displayMaximum);
    }

    void endingOperationsResetTheDisplays()
    {
        // The spies must exist before the first operation starts, or its signals would be missed.
        QSignalSpy buttons(manager(), &Vtl15CegProgressManager::signalSetButtonsEnabled);
        QSignalSpy showButton(manager(), &Vtl15CegProgressManager::signalShowButton);
        {
            Vtl15CegProgress shown(Vtl15IegProgress::ProgressType_Saving, 30, 1000);
            QCOMPARE(buttons.last().at(0).toBool(), false);
            {
                Vtl15CegProgress hidden(Vtl15IegProgress::ProgressType_Loading, 0, 100);
                hidden.slotSetValue(5);
                shown.slotSetValue(500);
            }
            // The end of an operation that is not shown leaves the displays as they are.
            QCOMPARE(m_display->last().value, 500u);
            QCOMPARE(m_display->last().active, true);
            // This one signal comes from the end of the hidden operation; starting an operation
            // sends none. The end of the shown one makes it two.
            QCOMPARE(showButton.count(), 1);
            QCOMPARE(showButton.last().at(0).toBool(), false);
        }
        // When the last operation ends, the display gets one more update with an empty text,
        // black, inactive and both numbers 0.
        const FakeDisplay::Shown last = m_display->last();
        QCOMPARE(last.text, QString());
        QCOMPARE(last.colour, QColor(Qt::black));
        QCOMPARE(last.active, false);
        QCOMPARE(last.value, 0u);
        QCOMPARE(last.displayMaximum, 0u);
        QCOMPARE(buttons.last().at(0).toBool(), true);
        QCOMPARE(showButton.count(), 2);
    }

    void waitCursorAndLockedWidgets()
    {
        QWidget enabled;
        QWidget disabled;
        // Disabled before any lock, so it must still be disabled after the release: unlocking may
        // not simply enable each widget.
        disabled.setEnabled(false);
        QWidget parent;
        auto* child = new QWidget(&parent);
        // Deleted further down while it is locked, so the release must no longer touch it.
        auto* destroyed = new QWidget;
        manager()->addLockedWidget(&enabled);
        manager()->addLockedWidget(&disabled);
        manager()->addLockedWidget(destroyed);
        manager()->addLockedWidget(child);
        manager()->addLockedWidget(nullptr);
        QWidget lateView;
        {
            // With its parent disabled the child reports itself disabled too, though nobody
            // disabled the child itself. Enabling the parent again shows whether the manager
            // locked the child in its own right; if it had been skipped as already disabled, it
            // would be usable during the operation.
            parent.setEnabled(false);
            auto first =
                std::make_unique<Vtl15CegProgress>(Vtl15IegProgress::ProgressType_Saving, 30, 10);
            parent.setEnabled(true);
            QVERIFY(overrideCursor());
            QCOMPARE(overrideCursor()->shape(), Qt::WaitCursor);
            QVERIFY(!enabled.isEnabled());
            QVERIFY(!disabled.isEnabled());
            QVERIFY(!child->isEnabled());
            delete destroyed;

            // A view built while an operation runs is locked too.
            manager()->addLockedWidget(&lateView);
            QVERIFY(!lateView.isEnabled());

            Vtl15CegProgress second(Vtl15IegProgress::ProgressType_Loading, 0, 10);
            // One operation still runs, so the cursor and the locks must stay until the second
            // ends with this block.
            first.reset();
            QVERIFY(overrideCursor());
            QVERIFY(!enabled.isEnabled());
        }
        QVERIFY(!overrideCursor());
        QVERIFY(enabled.isEnabled());
        QVERIFY(!disabled.isEnabled());
        QVERIFY(child->isEnabled());
        QVERIFY(lateView.isEnabled());

        // The widgets are taken out while they still exist; the deleted one is not named again.
        for (QWidget* widget : {&enabled, &disabled, child, &lateView})
            manager()->removeLockedWidget(widget);
        manager()->removeLockedWidget(nullptr);
        // Removed widgets are no longer locked.
        Vtl15CegProgress third(Vtl15IegProgress::ProgressType_Saving, 30, 10);
        QVERIFY(enabled.isEnabled());
    }

    void cancelReachesEveryRunningOperation()
    {
        QSignalSpy showButton(manager(), &Vtl15CegProgressManager::signalShowButton);
        Vtl15CegProgress kept(Vtl15IegProgress::ProgressType_Saving, 30, 1000);
        auto ended =
            std::make_unique<Vtl15CegProgress>(Vtl15IegProgress::ProgressType_Importing, 1, 100);
        manager()->showCancelButton();
        // The count of 1 also shows that starting the two operations sent no such signal.
        QCOMPARE(showButton.count(), 1);
        QCOMPARE(showButton.last().at(0).toBool(), true);

        QSignalSpy keptCanceled(&kept, &Vtl15IegProgress::signalActionCanceled);
        QSignalSpy endedCanceled(ended.get(), &Vtl15IegProgress::signalActionCanceled);
        // The test emits the manager's signal itself, and each registered operation passes it on
        // as its own.
        emit manager()->signalActionCanceled();
        QCOMPARE(keptCanceled.count(), 1);
        QCOMPARE(endedCanceled.count(), 1);

        // The destroyed operation has left the manager, so the second cancel reaches only the one
        // that remains.
        ended.reset();
        emit manager()->signalActionCanceled();
        QCOMPARE(keptCanceled.count(), 2);
    }

    void workerOperationsAreShownInStep()
    {
        std::atomic<int> behind{0};
        std::atomic<int> foreignThread{0};
        FakeDisplay* display = m_display.get();
        QThread* gui = QThread::currentThread();
        // The thread works on locals of this test by reference, so the test must wait for its end
        // before returning.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Importing, 1, 100);
            for (uint value = 1; value <= 100; ++value) {
                progress.slotSetValue(value);
                // The worker went on only after the GUI thread had shown its value.
                const FakeDisplay::Shown last = display->last();
                if (last.value != value || !last.active)
                    ++behind;
                if (last.thread != gui)
                    ++foreignThread;
            }
        }));
        worker->start();
        // This wait keeps handling events, which lets the GUI thread show each value while the
        // worker is held up. Blocking in wait() from the start would make the hand-over time out.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), VtlTest::kWaitTimeoutMs);
        QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));

        QCOMPARE(behind.load(), 0);
        QCOMPARE(foreignThread.load(), 0);
        QCOMPARE(m_display->last().active, false);
        QCOMPARE(m_display->last().thread, gui);
        // One update for the registration, 100 for the values and one for the end.
        QCOMPARE(m_display->count(), 102);
    }

    void guiThreadWaitingForTheWorkerDoesNotDeadlock()
    {
        std::unique_ptr<QThread> worker(QThread::create([] {
            Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Importing, 0, 10);
            for (uint value = 1; value <= 10; ++value)
                progress.slotSetValue(value);
        }));
        // Only the first hand-over waits; the rest queue behind it.
        QTest::ignoreMessage(QtWarningMsg, "progress hand-over to the GUI thread timed out");
        QElapsedTimer elapsed;
        elapsed.start();
        worker->start();
        // Blocks the GUI thread without handling events, so no hand-over can be completed while
        // the worker runs.
        QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));
        // The worker makes 12 hand-overs. If each one waited for its timeout, the run would take
        // about 12 of them; the bound leaves room for one.
        QVERIFY(elapsed.elapsed() < 2 * Vtl15IegProgress::kHandOverTimeoutMs);

        // Everything the worker announced arrives afterwards, in order.
        QTRY_COMPARE_WITH_TIMEOUT(m_display->count(), 12, VtlTest::kWaitTimeoutMs);
        const QList<FakeDisplay::Shown> shown = m_display->shown();
        // Entry 0 is the registration with value 0, entries 1 to 10 are the values set, and entry
        // 11 is the end.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(shown.at(i).value, uint(i));
        QCOMPARE(shown.last().active, false);
        QCOMPARE(manager()->activeCount(), 0);
    }

    void misuseIsHarmless()
    {
        QTest::ignoreMessage(QtWarningMsg, "Null pointer argument");
        manager()->slotRegister(nullptr);
        QCOMPARE(manager()->activeCount(), 0);
        manager()->slotUnregister(nullptr);
        QVERIFY(!overrideCursor());

        // A display that forgets to remove itself is removed on destruction.
        auto forgotten = std::make_unique<FakeDisplay>();
        manager()->addDisplay(forgotten.get());
        forgotten.reset();
        manager()->removeDisplay(nullptr);
        // Starting and updating an operation calls the attached displays, so a destroyed one still
        // in the list would be used here. The regular display must go on receiving values.
        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Loading, 0, 10);
        progress.slotSetValue(3);
        QCOMPARE(m_display->last().value, 3u);
    }
};

VTL_TEST_MAIN(TstVtl15CegProgressManager)
#include "tst_vtl15cegprogressmanager.moc"
