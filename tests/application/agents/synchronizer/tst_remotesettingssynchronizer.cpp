// The settings exchanges of the synchronizer over an admiral that records the queued tasks and
// completes them as the test says, with the real model catalogue: the chains of a send, a
// receive over an online and a card link, the refusals, and the pre-send check's messages.

#include "VtlTest.h"

#include "RemoteSettingsServices.h"
#include "RemoteSettingsSynchronizer.h"

#include "CatalogueLookups.h"
#include "ModelModules.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IagTaskRecipient.h"
#include "WriteSelectedSettingsTelegram.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;
using Vtl::RemoteSettingsServices;
using Vtl::RemoteSettingsSynchronizer;

namespace {

// Takes every task and keeps it; the test completes them.
class RecordingAdmiral final : public QObject, public Vtl15IagTaskRecipient
{
    Q_OBJECT

public:
    QSet<Vtl15Imo::Operation> supportedOperations() const override { return {}; }
    // Accepts whatever it is given, so the tests follow the chains that come after a successful
    // queueing. The empty set from supportedOperations() plays no part here.
    bool queueTask(const Vtl15CmgTask& task) override
    {
        queued.append(task);
        return true;
    }
    void discardTasks() override { }
    void shutdown() override { }

    // Gives the types in the order of queueing. Completed tasks stay in the list, so mid(n) shows
    // what was queued after the first n tasks.
    QList<Vtl15Imo::Operation> queuedTypes() const
    {
        QList<Vtl15Imo::Operation> types;
        for (const Vtl15CmgTask& task : queued)
            types << task.operation()->type();
        return types;
    }
    // Completes the queued task of the index with the status, as the commander would.
    void complete(int index, Status status)
    {
        // The status goes into the operation before the signal is emitted, because the receiver
        // learns the result from the task itself. The tests check the outcome as soon as
        // complete() returns, so they rely on the connected slots running directly during the
        // emit.
        Vtl15CmgTask done(queued.at(index));
        done.operation()->setStatus(status);
        emit signalTaskCompleted(done);
    }

    // Nothing is removed from this list, so an index means the same task for the whole test: after
    // a send, 0 is the date-time read, 1 the format, 2 the write and 3 the reference read.
    QList<Vtl15CmgTask> queued;

signals:
    // The parameter type is written with its namespace because moc records it as spelled; it has
    // to match the name registered in initTestCase().
    void signalTaskCompleted(Vtl15::Vtl15CmgTask task);
};

// Plays the program around the synchronizer. A test sets the state through the public members
// before a call and reads afterwards what was shown or refreshed.
class Services final : public RemoteSettingsServices
{
public:
    // Index 1 is the reference copy of the analyzer's settings; any other index gives the local
    // settings, which the tests edit before a send.
    Vtl15Cps& settings(int index) override { return index == 1 ? remote : local; }
    bool hasUnsavedChanges() const override { return false; }
    void setReadingFromAnalyzer(bool value) override { reading = value; }
    Vtl15CmgAnalyzerUnit presentUnit() const override { return unit; }
    std::optional<bool> allowsOnlineWork() const override { return online; }
    void showConnectionWizard() override { }
    QDateTime analyzerDateTime() const override { return clock; }
    int recordingState() const override { return recording; }
    // Answers every message with a confirmation, so a send goes on past its question. The messages
    // are kept in order, which lets a test tell the question from a later failure report.
    int showMessage(MessageId message) override
    {
        messages << int(message);
        return kConfirmed;
    }
    bool askStartRecording() override { return false; }
    // Keeps the serial number of the unit passed in, not that of the present unit, so a test can
    // see which analyzer the list was made for.
    void showMissingNormSettings(const Vtl15CmgAnalyzerUnit& of) override
    {
        missingNormUnits << of.medium().serial();
    }
    void showStatusScreen() override { }
    void refreshLiveMode() override { ++liveRefreshes; }
    void updateLiveModeTabs() override { ++liveTabUpdates; }
    void restoreOverrideCursor() override { }

    Vtl15Cps local;
    Vtl15Cps remote;
    Vtl15CmgAnalyzerUnit unit;
    // Three states: true for an online link, false for a card link, and empty when the link's
    // capabilities are not known, which receiveRefusals() uses.
    std::optional<bool> online = true;
    // A fixed clock keeps the schedule checks independent of the day the test runs.
    // sendRefusals_data() builds its start times around the same moment, so the two must be
    // changed together.
    QDateTime clock = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    bool reading = false;
    int recording = 0;
    QList<int> messages;
    // The serial numbers of the units whose missing norm settings were listed.
    QStringList missingNormUnits;
    int liveRefreshes = 0;
    int liveTabUpdates = 0;
};

// Also the serial number expected in missingNormUnits, so connectR43() and
// normFileErrorOnReadIsSuccess() share it.
constexpr const char* kR43Serial = "TA1234";

// An R43 with the given board and firmware, and settings meant for the model.
void connectR43(Services& services, const QString& board,
                const QString& firmware = QStringLiteral("1.60"),
                const QString& settingsModel = QStringLiteral("OQT-R43"))
{
    // The unit is an R43 whatever settingsModel says. Passing another model there gives settings
    // that do not belong to the connected analyzer.
    services.unit = Vtl15CmgAnalyzerUnit(
        Vtl15Imd(QStringLiteral("OQT-R43"), QString::fromLatin1(kR43Serial), board, firmware,
                 QStringLiteral("OQT-R43"), QString(), Vtl15Imd::Medium_Usb),
        QVariant(QStringLiteral("000")));
    // The lookup needs the catalogue that initTestCase() installs, so this helper can run only
    // after it.
    const Vtl15IpsAnalyzerCapabilities* r43 =
        Vtl15CmgModelCatalogue::instance().analyzerByName(settingsModel);
    // Every point gets the same acceptable values, because the pre-send check is asked about all
    // points. A test then spoils one point, and a refusal can come only from that change.
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CpsGeneral& general = services.local.measurementPoint(number).general();
        general.setAnalyzer(r43);
        general.setMainsType(3);
        general.setClampsType(1);
        general.setAveragingTime(13);
    }
}

using Types = QList<Vtl15Imo::Operation>;

} // namespace

class TstRemoteSettingsSynchronizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sendChain();
    void failedDateTimeReadNeverFormats();
    void failedFormatStopsBeforeWrite();
    void receiveChains_data();
    void receiveChains();
    void normFileErrorOnReadIsSuccess_data();
    void normFileErrorOnReadIsSuccess();
    void staleCompletionIsIgnored();
    void hardwareMessages_data();
    void hardwareMessages();
    void firmwareAndModelChecks_data();
    void firmwareAndModelChecks();
    void r26FamilyPassesTheFirmwareChecks();
    void receiveRefusals();
    void sendSelectedChain();
    void writeFailureLeavesTheReadBehindIt();
    void sendRefusals_data();
    void sendRefusals();

private:
    // Members are destroyed in reverse order, so the synchronizer goes first and does not outlive
    // the services and the admiral whose raw pointers it was given.
    std::unique_ptr<Services> m_services;
    std::unique_ptr<RecordingAdmiral> m_admiral;
    std::unique_ptr<RemoteSettingsSynchronizer> m_synchronizer;
};

void TstRemoteSettingsSynchronizer::initTestCase()
{
    // QSignalSpy and queued connections need the argument types known by name. Without the
    // registration of the operation type the spies could not record the value that the tests read
    // back.
    qRegisterMetaType<Vtl15CmgTask>("Vtl15::Vtl15CmgTask");
    qRegisterMetaType<RemoteSettingsSynchronizer::Operation>(
        "Vtl::RemoteSettingsSynchronizer::Operation");
    // The models have to be in place before init() runs, since connectR43() looks them up for each
    // test.
    installProgramModels(false);
    // The firmware checks read the models' requirements as the program installs them.
    installCatalogueLookups();
}

void TstRemoteSettingsSynchronizer::init()
{
    // The old synchronizer must go before its services and admiral are replaced. Otherwise it
    // would for a moment hold pointers to deleted objects, and its destructor would run after
    // theirs.
    m_synchronizer.reset();
    m_services = std::make_unique<Services>();
    m_admiral = std::make_unique<RecordingAdmiral>();
    m_synchronizer =
        std::make_unique<RemoteSettingsSynchronizer>(m_services.get(), m_admiral.get());
    // Every test starts from a board, firmware and settings that pass the pre-send checks, so
    // send() works without further preparation.
    connectR43(*m_services, QStringLiteral("HWg"));
}

// Follows a full send: each of the first two steps is queued only when the one before it has
// succeeded, so the disk is not formatted before the analyzer has answered, nor written before it
// is formatted.
void TstRemoteSettingsSynchronizer::sendChain()
{
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    QVERIFY(m_synchronizer->send());
    QVERIFY(m_synchronizer->isBusy());
    QCOMPARE(m_admiral->queuedTypes(), Types{Vtl15Imo::Operation_DateTimeGet});
    m_admiral->complete(0, Status_Ok);
    QCOMPARE(m_admiral->queuedTypes().mid(1), Types{Vtl15Imo::Operation_DiskFormat});
    // The cast is unchecked; it relies on the comparison just above, which ends the test if the
    // second task is not a disk format.
    QVERIFY(!static_cast<const Vtl15CmotDiskFormat*>(m_admiral->queued.at(1).operation())
                 ->backupNorms());
    m_admiral->complete(1, Status_Ok);
    // The write and the reference read are queued together, so the read is already waiting when
    // the write completes. The outer parentheses keep the comma inside the braces from splitting
    // the macro's arguments.
    QCOMPARE(m_admiral->queuedTypes().mid(2),
             (Types{Vtl15Imo::Operation_SettingsWrite, Vtl15Imo::Operation_SettingsReadRemote}));
    m_admiral->complete(2, Status_Ok);
    // One signal for the whole send: the date-time read and the format completed without emitting
    // one.
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).value<RemoteSettingsSynchronizer::Operation>(),
             RemoteSettingsSynchronizer::Operation_SettingsSent);
    // The exchange ends with the write. The reference read at index 3 is still pending here, yet
    // the synchronizer is no longer busy.
    QVERIFY(!m_synchronizer->isBusy());
    QCOMPARE(m_services->messages, QList<int>{Message_ConfirmSettingsWrite});
    // The written settings restart an open live-mode screen; the reference read behind the
    // write has it choose its tabs again.
    QCOMPARE(m_services->liveRefreshes, 1);
    QCOMPARE(m_services->liveTabUpdates, 0);
    m_admiral->complete(3, Status_Ok);
    QCOMPARE(m_services->liveTabUpdates, 1);
    QVERIFY(m_services->missingNormUnits.isEmpty());
}

void TstRemoteSettingsSynchronizer::failedDateTimeReadNeverFormats()
{
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    QVERIFY(m_synchronizer->send());
    // The expected warning has to be announced before complete(), since it is logged during that
    // call. If it did not appear, the test would fail.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to processTask"));
    m_admiral->complete(0, Status_TimedOut);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).value<RemoteSettingsSynchronizer::Operation>(),
             RemoteSettingsSynchronizer::Operation_Failed);
    // The request has to be cleared on failure. A flag left behind would make the next successful
    // date-time read look like the first step of a send and lead to a format.
    QVERIFY(!m_synchronizer->isSendRequested());
    QVERIFY(!m_synchronizer->isBusy());

    // The date-time read of a later receive reads the settings, nothing else.
    QVERIFY(m_synchronizer->receive());
    // On an online link a receive queues both of its tasks at once; mid(1) skips the failed read
    // of the earlier send.
    QCOMPARE(m_admiral->queuedTypes().mid(1),
             (Types{Vtl15Imo::Operation_DateTimeGet, Vtl15Imo::Operation_SettingsRead}));
    m_admiral->complete(1, Status_Ok);
    // One task from the send and two from the receive make three. A fourth would be a disk format
    // started by a leftover send request.
    QCOMPARE(m_admiral->queued.size(), 3);
}

void TstRemoteSettingsSynchronizer::failedFormatStopsBeforeWrite()
{
    QVERIFY(m_synchronizer->send());
    m_admiral->complete(0, Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to processTask"));
    m_admiral->complete(1, Status_OperationError);
    // The queue still ends with the format: after its failure neither the write nor the reference
    // read was added.
    QCOMPARE(m_admiral->queuedTypes(),
             (Types{Vtl15Imo::Operation_DateTimeGet, Vtl15Imo::Operation_DiskFormat}));
    // The confirmation asked by send() comes first in the list, so the failure report is looked
    // for at its end.
    QCOMPARE(m_services->messages.last(), int(Message_SettingsWriteFailed));
}

void TstRemoteSettingsSynchronizer::receiveChains_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<Types>("expected");
    QTest::newRow("online link") << true
                                 << Types{Vtl15Imo::Operation_DateTimeGet,
                                          Vtl15Imo::Operation_SettingsRead};
    // A card link has no date-time read in front; the settings read is the first and only task.
    QTest::newRow("card link") << false << Types{Vtl15Imo::Operation_SettingsRead};
}

void TstRemoteSettingsSynchronizer::receiveChains()
{
    QFETCH(bool, online);
    QFETCH(Types, expected);
    // The link has to be set before receive(), which chooses and queues its tasks during the call.
    m_services->online = online;
    QVERIFY(m_synchronizer->receive());
    QCOMPARE(m_admiral->queuedTypes(), expected);
    // The flag is raised as soon as the read is queued and stays up while it is pending;
    // normFileErrorOnReadIsSuccess() checks that it is lowered at the end.
    QVERIFY(m_services->reading);
}

void TstRemoteSettingsSynchronizer::normFileErrorOnReadIsSuccess_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("operation");
    QTest::newRow("settings read")
        << false << int(RemoteSettingsSynchronizer::Operation_SettingsReceived);
    QTest::newRow("reference read")
        << true << int(RemoteSettingsSynchronizer::Operation_RemoteSettingsReceived);
}

// A read that finds points without their norm files succeeds and lists those points of the
// task's analyzer, instead of "Settings read completed successfully.".
void TstRemoteSettingsSynchronizer::normFileErrorOnReadIsSuccess()
{
    QFETCH(bool, reference);
    QFETCH(int, operation);
    // Over a card link receive() queues just the settings read, so index 0 is the read itself in
    // both rows. Online, index 0 would be the date-time read, and the status would go to the wrong
    // step.
    m_services->online = false;
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    QVERIFY(reference ? m_synchronizer->readRemoteSettings() : m_synchronizer->receive());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to processTask"));
    m_admiral->complete(0, Status_Analyzer_NormFileError);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(int(completed.at(0).at(0).value<RemoteSettingsSynchronizer::Operation>()), operation);
    // The second argument tells success. It is true although the task carries an error status and
    // a warning was logged.
    QCOMPARE(completed.at(0).at(1).toBool(), true);
    QCOMPARE(m_services->missingNormUnits, QStringList{QString::fromLatin1(kR43Serial)});
    QVERIFY(m_services->messages.isEmpty());
    // Only the reference read has the live-mode screen choose its tabs again, so the plain
    // settings read leaves the counter at 0.
    QCOMPARE(m_services->liveTabUpdates, reference ? 1 : 0);
    QVERIFY(!m_services->reading);
}

void TstRemoteSettingsSynchronizer::staleCompletionIsIgnored()
{
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    QVERIFY(m_synchronizer->receive());
    // Index 1 is the settings read, while the date-time read at index 0 is still the first pending
    // task. The completion arrives out of turn and must change nothing.
    m_admiral->complete(1, Status_Ok); // not the first pending task
    QCOMPARE(completed.size(), 0);
    m_admiral->complete(0, Status_Ok);
    // The same task completes a second time, now in its turn, and this one counts. Had the early
    // completion removed it from the pending tasks, no signal would follow here.
    m_admiral->complete(1, Status_Ok);
    QCOMPARE(completed.size(), 1);
}

void TstRemoteSettingsSynchronizer::hardwareMessages_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("clamps");
    QTest::addColumn<bool>("transients");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("message");
    // The clamps code 16 selects automatic probes and 1 does not. The rows pair an older board
    // with probes, with a low transient threshold, or with both, and a message of -1 means that
    // the check passes.
    QTest::newRow("automatic probes, no transients")
        << "HWa" << 16 << false << 100.0 << int(Message_NoAutomaticProbes);
    QTest::newRow("automatic probes, high threshold")
        << "HWa" << 16 << true << 150.0 << int(Message_NoAutomaticProbes);
    // Both problems together give one combined message, not two messages one after the other.
    QTest::newRow("automatic probes, low threshold")
        << "HWa" << 16 << true << 100.0 << int(Message_NoAutomaticProbesNoLowTransients);
    QTest::newRow("low threshold") << "HWa" << 1 << true << 100.0 << int(Message_NoLowTransients);
    // The limit is 150 V and belongs to the accepted side: 150.0 passes on HWa, while 149.9 on HWf
    // is refused.
    QTest::newRow("threshold of 150 V passes") << "HWa" << 1 << true << 150.0 << -1;
    QTest::newRow("probes on new hardware") << "HWg" << 16 << true << 100.0 << -1;
    QTest::newRow("probes on HWh") << "HWh" << 16 << false << 100.0 << -1;
    // A lower-case "hwg" does not count as HWg, so it is treated like a board without automatic
    // probes.
    QTest::newRow("board texts compared exactly")
        << "hwg" << 16 << false << 100.0 << int(Message_NoAutomaticProbes);
    QTest::newRow("just below 150 V on HWf")
        << "HWf" << 1 << true << 149.9 << int(Message_NoLowTransients);
    // NaN compares false with every number, so a test of the form "below 150" would let a missing
    // threshold through. This row requires that it be refused like a low one.
    QTest::newRow("no threshold on HWc")
        << "HWc" << 1 << true << qQNaN() << int(Message_NoLowTransients);
    QTest::newRow("low threshold on HWg") << "HWg" << 1 << true << 20.0 << -1;
}

void TstRemoteSettingsSynchronizer::hardwareMessages()
{
    QFETCH(QString, board);
    QFETCH(int, clamps);
    QFETCH(bool, transients);
    QFETCH(double, threshold);
    QFETCH(int, message);
    // Has to come before the edits below, because it sets the clamps code of every point back to
    // 1.
    connectR43(*m_services, board);
    // Only the current point is changed while the check covers all points, so one unsuitable point
    // is enough to refuse the whole send.
    Vtl15CpsMeasurementPoint& point = m_services->local.currentMeasurementPoint();
    point.general().setClampsType(quint8(clamps));
    // Event 35 is the transient event here: the flag switches it on, and the threshold matters
    // only with the flag set, as the "no transients" row shows at 100 V.
    point.event().setEventCheckedStored(35, transients);
    point.event().setEventThreshold(35, 2, 254, threshold);
    // The check is called directly and not through send(), so the list holds no confirmation
    // question, just the reason for a refusal.
    const bool passes = m_synchronizer->checkBeforeSend(Vtl15CmgMeasurementPointNumber::all());
    QCOMPARE(passes, message < 0);
    QCOMPARE(m_services->messages, message < 0 ? QList<int>() : QList<int>{message});
}

void TstRemoteSettingsSynchronizer::firmwareAndModelChecks_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("settingsModel");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<bool>("waveShape");
    QTest::addColumn<int>("message");
    const int update = Message_AnalyzerNeedsUpdate;
    QTest::newRow("current firmware") << "1.60"
                                      << "OQT-R43" << 13 << true << -1;
    // The unit is an R43 but the settings name an R35. The firmware is current, so the refusal can
    // come only from the model.
    QTest::newRow("settings of another model")
        << "1.60"
        << "OQT-R35" << 13 << false << int(Message_SettingsInvalidAnalyzer);
    // Each of the next three rows stays under one more requirement. As 1.49 is refused and 1.54
    // passes with averaging code 13, the highest requirement for that code lies above 1.49 and not
    // above 1.54.
    QTest::newRow("below full support") << "1.29"
                                        << "OQT-R43" << 13 << false << update;
    QTest::newRow("below signed active power") << "1.42"
                                               << "OQT-R43" << 13 << false << update;
    QTest::newRow("below additional averaging") << "1.49"
                                                << "OQT-R43" << 13 << false << update;
    // This row and the next differ only in the averaging code. With the wave shape on, firmware
    // 1.54 is refused at code 1 but accepted at code 13, so the stricter requirement depends on
    // both settings together.
    QTest::newRow("wave shape at half-period averaging") << "1.54"
                                                         << "OQT-R43" << 1 << true << update;
    QTest::newRow("wave shape at 10 minutes") << "1.54"
                                              << "OQT-R43" << 13 << true << -1;
}

void TstRemoteSettingsSynchronizer::firmwareAndModelChecks()
{
    QFETCH(QString, firmware);
    QFETCH(QString, settingsModel);
    QFETCH(int, averaging);
    QFETCH(bool, waveShape);
    QFETCH(int, message);
    connectR43(*m_services, QStringLiteral("HWg"), firmware, settingsModel);
    Vtl15CpsMeasurementPoint& point = m_services->local.currentMeasurementPoint();
    point.general().setAveragingTime(quint8(averaging));
    // Event 49 is the wave shape; it is set on the current point after connectR43(), which does
    // not touch events.
    point.event().setEventCheckedStored(49, waveShape);
    QCOMPARE(m_synchronizer->checkBeforeSend(Vtl15CmgMeasurementPointNumber::all()), message < 0);
    QCOMPARE(m_services->messages, message < 0 ? QList<int>() : QList<int>{message});
    // The check alone must not start an exchange, whether it passes or refuses.
    QVERIFY(m_admiral->queued.isEmpty());
}

// The R26 family never records in the format whose firmware the other models need: its
// "never" threshold does not refuse the send.
void TstRemoteSettingsSynchronizer::r26FamilyPassesTheFirmwareChecks()
{
    const QString model = QStringLiteral("OQT-R26");
    // An R43 is refused even with firmware 1.42, so 1.30 can pass only if the requirements are
    // those of the connected model.
    m_services->unit = Vtl15CmgAnalyzerUnit(Vtl15Imd(model, QStringLiteral("260123"),
                                                     QStringLiteral("HWg"), QStringLiteral("1.30"),
                                                     model, QString(), Vtl15Imd::Medium_Usb),
                                            QVariant(QStringLiteral("000")));
    const Vtl15IpsAnalyzerCapabilities* r26 =
        Vtl15CmgModelCatalogue::instance().analyzerByName(model);
    // The same mains, clamps and averaging values as in connectR43(), so the model and its
    // firmware are what differ from the R43 cases.
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CpsGeneral& general = m_services->local.measurementPoint(number).general();
        general.setAnalyzer(r26);
        general.setMainsType(3);
        general.setClampsType(1);
        general.setAveragingTime(13);
    }
    QVERIFY(m_synchronizer->checkBeforeSend(Vtl15CmgMeasurementPointNumber::all()));
    QCOMPARE(m_services->messages, QList<int>());
}

void TstRemoteSettingsSynchronizer::receiveRefusals()
{
    // Below the full support: Message_AnalyzerNeedsUpdate and nothing queued.
    connectR43(*m_services, QStringLiteral("HWg"), QStringLiteral("1.20"));
    // Firmware 1.20 lies below even the 1.29 that firmwareAndModelChecks() refuses, which shows
    // that a receive has a firmware requirement too, not just a send.
    QVERIFY(!m_synchronizer->receive());
    QCOMPARE(m_services->messages, QList<int>{Message_AnalyzerNeedsUpdate});
    QVERIFY(m_admiral->queued.isEmpty());

    // Without the link's capabilities nothing is queued.
    connectR43(*m_services, QStringLiteral("HWg"));
    // An empty optional is not the same as false: false would be a card link, over which a receive
    // is possible.
    m_services->online.reset();
    // Given as plain text, the message has to match in full, so the spelling here must stay equal
    // to the one logged.
    QTest::ignoreMessage(QtWarningMsg, "capabilites for present unit not available");
    QVERIFY(!m_synchronizer->receive());
    QVERIFY(m_admiral->queued.isEmpty());

    // The reference copy is read only once.
    m_services->online = true;
    QVERIFY(m_synchronizer->readRemoteSettings());
    // Even over an online link this read is queued alone, without the date-time read that
    // receive() puts in front.
    QCOMPARE(m_admiral->queuedTypes(), Types{Vtl15Imo::Operation_SettingsReadRemote});
}

// The data of the chosen point are removed (with the point's own norm flag), then that point is
// written and the reference copy read again.
void TstRemoteSettingsSynchronizer::sendSelectedChain()
{
    const Vtl15CmgMeasurementPointNumber second(1);
    // The flag is set to true because a lookup of a missing point would give false; the true found
    // in the task below can then come only from this setting.
    m_services->local.measurementPoint(second).general().setEn50160(true);
    QVERIFY(m_synchronizer->sendSelected(second));
    // The removal does not count as busy, although its completion starts the write. isBusy() turns
    // true once the write is queued, so a caller cannot use it to tell that a removal is pending.
    QVERIFY(!m_synchronizer->isBusy());
    QCOMPARE(m_admiral->queuedTypes(), Types{Vtl15Imo::Operation_PointRemove});
    const auto* remove =
        static_cast<const Vtl15CmoiPointRemove*>(m_admiral->queued.at(0).operation());
    // Exactly one key: the data of the other points must not be removed when a single point is
    // sent.
    QCOMPARE(remove->config().points().keys(), QList<Vtl15CmgMeasurementPointNumber>{second});
    QVERIFY(remove->config().points().value(second));
    m_admiral->complete(0, Status_Ok);
    QVERIFY(m_synchronizer->isBusy());
    QCOMPARE(
        m_admiral->queuedTypes().mid(1),
        (Types{Vtl15Imo::Operation_SettingsWriteSelected, Vtl15Imo::Operation_SettingsReadRemote}));
    // The write has to be aimed at the point whose data were just removed; any other would leave
    // the chosen point empty and overwrite a different one.
    QCOMPARE(m_admiral->queued.at(1).operation()->measurementPoint().index(), second.index());
    // The spy is made after the removal has completed, so the single signal counted below belongs
    // to the write.
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    m_admiral->complete(1, Status_Ok);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).value<RemoteSettingsSynchronizer::Operation>(),
             RemoteSettingsSynchronizer::Operation_SettingsSent);
    QVERIFY(!m_synchronizer->isBusy());
}

// A write the analyzer refuses with an operation error tells the user and ends the exchange;
// the reference read queued behind it still completes as such.
void TstRemoteSettingsSynchronizer::writeFailureLeavesTheReadBehindIt()
{
    QVERIFY(m_synchronizer->send());
    m_admiral->complete(0, Status_Ok);
    m_admiral->complete(1, Status_Ok);
    // Made after the date-time read and the format, so the two signals counted below come from the
    // write and the reference read.
    QSignalSpy completed(m_synchronizer.get(), &RemoteSettingsSynchronizer::operationCompleted);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to processTask"));
    m_admiral->complete(2, Status_OperationError);
    QCOMPARE(m_services->messages.last(), int(Message_SettingsWriteFailed));
    // The failed write does not cancel the task queued behind it. Its completion must still be
    // recognized as the next pending one and reported under its own operation.
    m_admiral->complete(3, Status_Ok);
    QCOMPARE(completed.size(), 2);
    QCOMPARE(completed.at(0).at(0).value<RemoteSettingsSynchronizer::Operation>(),
             RemoteSettingsSynchronizer::Operation_Failed);
    QVERIFY(!completed.at(0).at(1).toBool());
    QCOMPARE(completed.at(1).at(0).value<RemoteSettingsSynchronizer::Operation>(),
             RemoteSettingsSynchronizer::Operation_RemoteSettingsReceived);
}

// The pre-send refusals that depend on the link, the schedule and the recording state: a card
// link refuses without a message; a scheduled start before the analyzer's clock and a running
// recording refuse with theirs.
void TstRemoteSettingsSynchronizer::sendRefusals_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("recording");
    // A column of its own, because a card link refuses without a message: -1 alone would not tell
    // that case from a pass.
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("message");
    // Has to equal Services::clock, since the rows measure their start times from it.
    const QDateTime clock(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("card link") << false << QDateTime() << 0 << false << -1;
    // One second before the clock is refused, while the next row, exactly at the clock, passes:
    // the limit itself is allowed.
    QTest::newRow("start a second before the clock")
        << true << clock.addSecs(-1) << 0 << false << int(Message_InvalidSchedulerTime);
    QTest::newRow("start at the clock") << true << clock << 0 << true << -1;
    // The analyzer's clock and a scheduled start are wall-clock times: a start's zone is not
    // converted.
    QTest::newRow("start 00:30 at UTC+1 is not before the clock")
        << true << QDateTime(QDate(2026, 1, 1), QTime(0, 30), Qt::OffsetFromUTC, 3600) << 0 << true
        << -1;
    // Converted to UTC this start would be 00:30 on 1 January and would pass; read as wall-clock
    // time, 23:30 on 31 December lies before the clock. The row above is the reverse: 00:30 at
    // UTC+1 would convert to 23:30 the day before and be refused.
    QTest::newRow("start 23:30 the day before at UTC-1 is before the clock")
        << true << QDateTime(QDate(2025, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -3600) << 0
        << false << int(Message_InvalidSchedulerTime);
    // State 2 is a running recording. State 1, a stopped one, passes in the next row, as does 0 in
    // the rows above, so the check must not refuse every state other than 0.
    QTest::newRow("recording") << true << QDateTime() << 2 << false
                               << int(Message_SettingsWhileRecording);
    QTest::newRow("stopped") << true << QDateTime() << 1 << true << -1;
}

void TstRemoteSettingsSynchronizer::sendRefusals()
{
    QFETCH(bool, online);
    QFETCH(QDateTime, start);
    QFETCH(int, recording);
    QFETCH(bool, passes);
    QFETCH(int, message);
    m_services->online = online;
    m_services->recording = recording;
    // An invalid date stands for "no schedule": those rows leave the start settings as init() made
    // them.
    if (start.isValid()) {
        Vtl15CpsMeasurementPoint& point = m_services->local.currentMeasurementPoint();
        // The mode, the enabled flag and the time are set together, so that the check finds an
        // active start in period 1 to compare with the clock.
        point.additional().setStartMode(3);
        point.periods().period(1).setStartEnabled(true);
        point.periods().period(1).assignStart(start);
    }
    QCOMPARE(m_synchronizer->checkBeforeSend(Vtl15CmgMeasurementPointNumber::all()), passes);
    QCOMPARE(m_services->messages, message < 0 ? QList<int>() : QList<int>{message});
}

// Runs with a QCoreApplication, so no display is needed; what would be shown to the user ends in
// Services.
QTEST_GUILESS_MAIN(TstRemoteSettingsSynchronizer)
#include "tst_remotesettingssynchronizer.moc"
