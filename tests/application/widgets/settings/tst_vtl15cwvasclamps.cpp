// ctest-labels: gui
// ctest-links: vtl_testfakes
// The probes page over a transfer commander that only keeps its tasks: the reads of a
// connection, a flipped probe stored in the edited document and sent (or refused while
// recording) with the orientation read back, the labels and button texts of a refresh, the
// type kept when the link's capabilities cannot be had.
#include "FakeTransferCommander.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Stands in for the message boxes and returns 1 without waiting, so a refusal or confirmation
// cannot hold up the test. The recorded ids show which message came and how often.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 1;
    }
    QList<int> asked;
};

Vtl15CmgAnalyzerUnit connectedUnit()
{
    const Vtl15Imd medium(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("a"),
                          QStringLiteral("1.30"), QStringLiteral("OQT-R35"),
                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb);
    return Vtl15CmgAnalyzerUnit(medium, QVariant(123));
}

// The local document in which the page stores a flipped probe. It is a reference into a
// process-wide presenter, so the tests also use it to play the analyzer's answer, changing it just
// before they complete a read.
Vtl15Cps& edited()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
}

} // namespace

// The tests drive the page from two sides: clicks and signals make it queue tasks in the fake
// commander, and complete() lets those tasks end. Between the two, a test may change the edited
// document as the real transfer would. Document, live mode and present unit are shared by the
// whole process, so init() puts them back before each test and data row.
class TstVtl15CwvasClamps : public QObject
{
    Q_OBJECT

    FakeTransferCommander* m_commander = nullptr;
    ScriptedMessages m_messages;

    // Keeps the queue's order, so that a comparison checks which task comes first as well as which
    // tasks exist.
    QList<Vtl15Imo::Operation> queuedTypes() const
    {
        QList<Vtl15Imo::Operation> types;
        for (const Vtl15CmgTask& task : m_commander->queued)
            types << task.operationType();
        return types;
    }

private slots:
    void initTestCase()
    {
        auto commander = std::make_unique<FakeTransferCommander>();
        // Ownership passes to the admiral with the move below; this plain pointer stays so the
        // tests can reach the queue.
        m_commander = commander.get();
        QVERIFY(Vtl15CagTaskAdmiral::instance()->installCommanders(std::move(commander), nullptr));
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    void cleanupTestCase() { Vtl15IdgMessages::setInstalled(nullptr); }

    void init()
    {
        m_commander->queued.clear();
        m_messages.asked.clear();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(connectedUnit());
        // The state lives in the shared live mode. Left at "in progress" by the recording row, it
        // would make the page refuse the probes in later tests.
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().setRecordingState(
            Vtl15CplStatusData::AnalyzerState_Stopped);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            edited().clampsOrientation().setOpposite(wire, false);
    }

    void connectionReadsSettingsAndOrientation()
    {
        Vtl15CwvasClamps page;
        emit m_commander->signalConnectionChanged(true);
        // The mark is set as soon as the read is queued and goes away when that read completes, as
        // the check after complete() shows.
        QVERIFY(edited().isReadFromAnalyzer());
        QCOMPARE(queuedTypes(),
                 (QList<Vtl15Imo::Operation>{Vtl15Imo::Operation_SettingsReadRemote,
                                             Vtl15Imo::Operation_ClampsOrientationGet}));

        // Without the link's capabilities the type stays; the refresh shows the settings' type.
        edited().clampsOrientation().setOpposite(Wire_L3, true);
        // The three warnings have to be announced before the call that logs them, with their exact
        // text. QtTest fails the test if an announced message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "Failure to obtain module");
        QTest::ignoreMessage(QtWarningMsg, "Failure to obtain storage");
        QTest::ignoreMessage(QtWarningMsg, "capabilites for present unit not available");
        // The first task is the remote settings read. L3 was reversed in the document just before,
        // so the refresh that follows shows "Reversed" and a checked button for L3, while L2 keeps
        // "Default".
        m_commander->complete(m_commander->queued.first(), Status_Ok);
        QVERIFY(!edited().isReadFromAnalyzer());
        QCOMPARE(page.currentClampsType(), quint8(0));
        QVERIFY(!page.isAccessoryPolling());
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("probe_n_label"))->text(),
                 QStringLiteral("None\n(from settings)"));
        QCOMPARE(page.findChild<QToolButton*>(QStringLiteral("tb_l2"))->text(),
                 QStringLiteral("L2/B\nDefault"));
        QCOMPARE(page.findChild<QToolButton*>(QStringLiteral("tb_l3"))->text(),
                 QStringLiteral("L3/C\nReversed"));
        QVERIFY(page.findChild<QToolButton*>(QStringLiteral("tb_l3"))->isChecked());

        // A language change empties the four labels until the next refresh; the buttons keep
        // their words until then.
        page.retranslate();
        for (const char* name :
             {"probe_l1_label", "probe_l2_label", "probe_l3_label", "probe_n_label"})
            QVERIFY2(page.findChild<QLabel*>(QLatin1String(name))->text().isEmpty(), name);
        QCOMPARE(page.findChild<QToolButton*>(QStringLiteral("tb_l3"))->text(),
                 QStringLiteral("L3/C\nReversed"));
    }

    void flippedProbeSent_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("stopped") << false;
        QTest::newRow("recording") << true;
    }

    void flippedProbeSent()
    {
        QFETCH(bool, recording);
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().setRecordingState(
            recording ? Vtl15CplStatusData::AnalyzerState_InProgress
                      : Vtl15CplStatusData::AnalyzerState_Stopped);
        Vtl15CwvasClamps page;
        page.findChild<QToolButton*>(QStringLiteral("tb_n"))->click();
        // The flip is in the document in both rows, recording or not; only the sending depends on
        // the recording state. L1 is checked to show that the other probes are left alone.
        QVERIFY(edited().clampsOrientation().isOpposite(Wire_N));
        QVERIFY(!edited().clampsOrientation().isOpposite(Wire_L1));
        // While recording, a message replaces the set task, but the orientation is still read
        // back. The test ends here because the steps below complete a set task that this row does
        // not have.
        if (recording) {
            QCOMPARE(m_messages.asked, QList<int>{Message_ProbesWhileRecording});
            QCOMPARE(queuedTypes(),
                     QList<Vtl15Imo::Operation>{Vtl15Imo::Operation_ClampsOrientationGet});
            return;
        }
        QCOMPARE(queuedTypes(),
                 (QList<Vtl15Imo::Operation>{Vtl15Imo::Operation_ClampsOrientationSet,
                                             Vtl15Imo::Operation_ClampsOrientationGet}));
        // Completing a task leaves it in the list, so the read-back is still at index 1 further
        // down.
        m_commander->complete(m_commander->queued.first(), Status_Ok);
        QCOMPARE(m_messages.asked, QList<int>{Message_ProbesSetCompleted});
        // The analyzer's orientation comes back into the edited document, then onto the button.
        edited().clampsOrientation().setOpposite(Wire_N, false);
        m_commander->complete(m_commander->queued.at(1), Status_Ok);
        QVERIFY(!page.findChild<QToolButton*>(QStringLiteral("tb_n"))->isChecked());
    }

    void currentPointChangeRereadsWhileThePageLives()
    {
        Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        {
            // The inner block ends the page's life at a known point, while the status object
            // belongs to the live mode and carries on.
            Vtl15CwvasClamps page;
            page.onConnectionChanged(true);
            // Drops the tasks of the connection, so the list below holds just what the new point
            // causes: a SettingsRead, not the SettingsReadRemote of a connection.
            m_commander->queued.clear();
            status.setCurrentPoint(Vtl15CmgMeasurementPointNumber::fromNumber(2));
            QCOMPARE(queuedTypes(), QList<Vtl15Imo::Operation>{Vtl15Imo::Operation_SettingsRead});
        }
        // A page that is gone hears nothing any more.
        m_commander->queued.clear();
        // Point 3 differs from the 2 set above, so this is a real change and the empty queue
        // cannot come from an unchanged value.
        status.setCurrentPoint(Vtl15CmgMeasurementPointNumber::fromNumber(3));
        QVERIFY(m_commander->queued.isEmpty());
    }

    void flipWithoutConnectionKeepsTheDocument()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        // The wizard is a static setting. With none installed, the click below has nothing to
        // start for the lacking connection, and the flip is just kept in the document.
        Vtl15Iwvas::setConnectionWizard(nullptr);
        Vtl15CwvasClamps page;
        page.findChild<QToolButton*>(QStringLiteral("tb_l1"))->click();
        QVERIFY(edited().clampsOrientation().isOpposite(Wire_L1));
        QVERIFY(m_commander->queued.isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CwvasClamps)
#include "tst_vtl15cwvasclamps.moc"
