// ctest-labels: gui
// ctest-links: vtl_testfakes
// The task exchange of the analyzer-settings pages: a page gets back exactly its own finished
// tasks, once each, whatever their status, and the connection changes of the transfer side;
// ensureConnected runs the wizard only without a connection; isRecording needs a connection.
#include "FakeTransferCommander.h"
#include "GetDateTimeTelegram.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotAnalyzerSettingsRead.h"
#include "Vtl15Iwvas.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A page that notes what its base hands it.
class NotingPage final : public Vtl15Iwvas
{
public:
    void retranslate() override { }
    // Id and status are appended in the same call, so equal positions in the two lists describe
    // the same task. The operation is dereferenced unchecked, which relies on the base holding
    // back a task that has none.
    void onTaskCompleted(const Vtl15CmgTask& task) override
    {
        completed.append(task.id());
        statuses.append(task.operation()->status());
    }
    void onConnectionChanged(bool connected) override { connections.append(connected); }
    using Vtl15Iwvas::queueOperation;

    // Filled in the order of delivery, not of queueing, and repeats are kept, so a task handed
    // over twice would show as an extra entry.
    QList<quint32> completed;
    QList<Status> statuses;
    QList<bool> connections;
};

// Serves as the present unit wherever a test needs a connection; a default-constructed
// Vtl15CmgAnalyzerUnit serves as its opposite.
Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), QStringLiteral("OQT-R35"),
                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

} // namespace

class TstVtl15Iwvas : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;

private slots:
    void initTestCase()
    {
        auto commander = std::make_unique<FakeTransferCommander>();
        // The pointer must be taken before the move, which leaves the local unique_ptr empty.
        // m_commander does not own the fake and must not delete it.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
    }

    // Runs before every test function and every data row, because the admiral, the units transfer
    // and the wizard hook are shared by them all. Without the clear, queued.at(0) could be a task
    // of an earlier test. Resetting the wizard drops a lambda that holds references to locals of a
    // finished test.
    void init()
    {
        m_commander->queued.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        Vtl15Iwvas::setConnectionWizard(nullptr);
    }

    void ownCompletionsOnceEach()
    {
        NotingPage page;
        NotingPage other;
        page.queueOperation(GetDateTimeTelegram());
        page.queueOperation(Vtl15CmotAnalyzerSettingsRead());
        other.queueOperation(GetDateTimeTelegram());
        // Both pages feed the same commander: entries 0 and 1 belong to page, entry 2 to other.
        QCOMPARE(m_commander->queued.size(), 3);
        const Vtl15CmgTask first = m_commander->queued.at(0);
        const Vtl15CmgTask second = m_commander->queued.at(1);
        QCOMPARE(page.pendingTaskIds(), (QList<quint32>{first.id(), second.id()}));

        // Any order, each once; the other page's task and a repeated delivery are not ours.
        m_commander->complete(second, Status_Ok);
        m_commander->complete(m_commander->queued.at(2), Status_Ok);
        // The repeated delivery must find the id of second no longer pending; otherwise completed
        // would hold it twice.
        m_commander->complete(second, Status_Ok);
        m_commander->complete(first, Status_Dequeued);
        // Completion order counts, so second comes before first although it was queued later.
        // Status_Dequeued ends the waiting just as Status_Ok does, and the page is told which of
        // them it was.
        QCOMPARE(page.completed, (QList<quint32>{second.id(), first.id()}));
        QCOMPARE(page.statuses, (QList<Status>{Status_Ok, Status_Dequeued}));
        QVERIFY(page.pendingTaskIds().isEmpty());
        QCOMPARE(other.completed.size(), 1);
    }

    void taskWithoutOperationIsIgnored()
    {
        NotingPage page;
        page.queueOperation(GetDateTimeTelegram());
        Vtl15CmgTask empty(m_commander->queued.at(0));
        empty.clear();
        // Emitted directly instead of through complete(), as there is no operation here to carry a
        // status. The id stays pending, since nothing has finished the queued task.
        emit m_commander->signalTaskCompleted(empty);
        QVERIFY(page.completed.isEmpty());
        QCOMPARE(page.pendingTaskIds().size(), 1);
    }

    // A task the admiral refuses never completes: the page does not keep waiting for it.
    void refusedTaskIsForgotten()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        NotingPage page;
        // Must stand before the queueing that triggers the warning. QTest also fails the test if
        // the announced message never arrives, so this line checks the refusal as well.
        QTest::ignoreMessage(QtWarningMsg, "Unit not authorized");
        page.queueOperation(GetDateTimeTelegram());
        QVERIFY(m_commander->queued.isEmpty());
        QVERIFY(page.pendingTaskIds().isEmpty());
        QVERIFY(page.completed.isEmpty());
    }

    void connectionChangesReachThePage()
    {
        NotingPage page;
        emit m_commander->signalConnectionChanged(true);
        emit m_commander->signalConnectionChanged(false);
        // The whole list is compared, so a call made during construction, with a unit already
        // present, would fail the test too.
        QCOMPARE(page.connections, (QList<bool>{true, false}));
    }

    void ensureConnectedRunsTheWizardOnlyWithoutConnection_data()
    {
        QTest::addColumn<bool>("connectedBefore");
        QTest::addColumn<bool>("wizardConnects");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("result");
        // The wizard would not connect in this row, so a true result can only come from the
        // connection that was there before.
        QTest::newRow("connected") << true << false << 0 << true;
        QTest::newRow("wizard connects") << false << true << 1 << true;
        QTest::newRow("wizard cancelled") << false << false << 1 << false;
    }

    void ensureConnectedRunsTheWizardOnlyWithoutConnection()
    {
        QFETCH(bool, connectedBefore);
        QFETCH(bool, wizardConnects);
        QFETCH(int, runs);
        QFETCH(bool, result);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedBefore ? connectedUnit()
                                                                          : Vtl15CmgAnalyzerUnit());
        int wizardRuns = 0;
        // The lambda works on locals by reference, so it may run only while this function does;
        // init() replaces it before the next row.
        Vtl15Iwvas::setConnectionWizard([&] {
            ++wizardRuns;
            if (wizardConnects)
                Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        });
        QCOMPARE(Vtl15Iwvas::ensureConnected(), result);
        // Read after ensureConnected() has returned, so the wizard must have run within that call.
        // In the cancelled row it runs once and the result is still false: the result tells
        // whether there is a connection, not whether the wizard was shown.
        QCOMPARE(wizardRuns, runs);
    }

    void recordingNeedsAConnection()
    {
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        status.setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        QVERIFY(Vtl15Iwvas::isRecording());
        // Only the unit is taken away; the recording state still says in progress, so the missing
        // connection alone must turn the answer to false.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        QVERIFY(!Vtl15Iwvas::isRecording());
        // init() does not touch the live-mode status, so the state is put back here for whatever
        // runs later.
        status.setRecordingState(Vtl15CplStatusData::AnalyzerState_Stopped);
    }
};

VTL_TEST_MAIN(TstVtl15Iwvas)
#include "tst_vtl15iwvas.moc"
