// ctest-labels: integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// The norm report run over an opened recording: an OQT-R35 card recording with ten-minute phase
// voltages and frequency imported through the importer thread, its settings taken as the opened
// recording's, then evaluated against the low-voltage EN 50160 norm by the window, which gathers
// its inputs from the archive. A missing archive or an unset end of the range does nothing; the
// run over the archive reaches the evaluation, whose answer it returns; the firmware for the
// extended report by model, norm and version compared as a number, the firmware gates read from
// the recording model's minima, and an archive without settings that lacks the firmware.

#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "Norm.h"
#include "NormReportAhead.h"
#include "NormReportEvaluation.h"
#include "NormTracker.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "ReportsMicroinstallationSettings.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Cps.h"
#include "Vtl15CwiReport50160.h"
#include "VtlTest.h"

#include <QtCore/QFile>

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <functional>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

// Two whole days. The recording plan starts at its beginning, and the import and the report
// choices use the same range, so the reported period matches what was imported.
const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));
// Serves both as the key for looking up the built-in norm and as the name the window must report
// back after a run.
const QString kNormFile = QStringLiteral("en50160_lv_default.xml");

using VtlTest::fileBytes;
using VtlTest::testKey;
using VtlTest::writeFile;

// Phase voltages and frequency averaged over ten minutes.
QByteArray voltageConfiguration()
{
    // The returned bytes become the card's POINT1.PQC, so these settings decide which columns the
    // recording has and which settings the import carries into the archive.
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
    // Only these two groups register averages. Current gets an averaging time above, but its group
    // is not switched on here. A group the configuration does not have comes back null and is
    // skipped.
    for (auto id : {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_4_Frequency}) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id))
            group->parameterConfig().setRegisterAverage(true);
    }
    return RecordedAggregates::frameOf(config);
}

} // namespace

// The test data table stores these functions as a column, and addColumn and QFETCH need a
// registered metatype for that. The macro has to stand at global scope, ahead of the first use,
// hence the fully qualified type.
Q_DECLARE_METATYPE(std::function<void(Vtl15::NormReportChoice&)>)

class TstNormReportRunOverArchive : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    // Holds the card, the probe and the archives. Members are destroyed in reverse order, so
    // m_archive lets go of its file before this directory is removed.
    QTemporaryDir m_dir;
    // Null until initTestCase opens it; afterwards every test shares it, read-only.
    QSharedPointer<Vtl15CeaArchiverTRVAR20> m_archive;

    // The baseline choice of all tests. Members not set here keep the defaults of
    // NormReportChoice, and tests that need a different choice copy this one and change a single
    // member.
    NormReportChoice choice(const QSharedPointer<Vtl15IeaArchiver>& archive,
                            const Vtl15CmtDateTimeRange& range, const Norm& norm) const
    {
        NormReportChoice made;
        made.timeRange = range;
        made.archive = archive;
        made.normFileName = kNormFile;
        made.norm = norm;
        // These two values must differ from the ones set by the "harmonics" and "synchronous" rows
        // of choicesDifferInEachMember, 25 and false. With equal values those rows would compare a
        // choice with itself.
        made.harmonicsCount = 40;
        made.synchronousConnection = true;
        return made;
    }

    // Passes no prepared evaluation, so the window has to run its own. The tests of
    // NormReportAhead call generate with a third argument instead.
    Status run(Vtl15CwiReport50160& window, const QSharedPointer<Vtl15IeaArchiver>& archive,
               const Vtl15CmtDateTimeRange& range, const Norm& norm)
    {
        Reports::ReportAdditionalData header;
        header.setReportNumber(QStringLiteral("R-17"));
        return window.generate(choice(archive, range, norm), header);
    }

private slots:
    // The steps build on each other: key, models and point source first, then the card, its
    // configuration, the recording data, the import and the opened archive. QVERIFY and QCOMPARE
    // leave the function on failure, and Qt Test then runs none of the tests, so they may rely on
    // m_archive being open.
    void initTestCase()
    {
        // The same key is handed to the card generator below, so that what is written and what is
        // read agree on it.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();

        const QString card = m_dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        // Has to be in place before the probe reads it and before the import. Both then work from
        // the same bytes, and the payload columns match the imported settings.
        QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), voltageConfiguration()));
        // A throwaway archive holding just the identity and the configuration. It is enough for
        // readRecordedPoint to derive the settings, from which the schema gives the columns the
        // simulated payload must fill.
        Vtl15CeaArchiverTRVAR20 probe;
        QCOMPARE(probe.create(m_dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
        QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
                 Status_Ok);
        QCOMPARE(
            probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
            Status_Ok);
        const PqaRecordedPoint point = readRecordedPoint(probe);
        // The settings are dereferenced in the next statement, so a card that yields none must
        // stop here.
        QVERIFY(point.settings);
        const QVector<Vtl15SmstColumnDescription> columns =
            Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

        Vtl::SimRecordingWriter::Plan plan;
        // Nanoseconds to milliseconds, 1,000,000 to one. The end follows from the number of blocks
        // and their length, not from the end of kRange.
        plan.beginMs = kRange.begin().nanoseconds() / 1000000;
        plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
        plan.partFiles = true;
        plan.pqaVersion = 5;
        // The block index is the distance from the start divided by the block length: a part
        // beginning at beginMs gets 0, one beginning kBlockMs later gets 1. The function captures
        // columns and plan by reference, and the copy of the plan given to the writer still refers
        // to these locals, so they must live until writeRecording returns.
        plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
            return RecordedAggregates::payload(
                columns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
        };
        QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
        const QString path = m_dir.filePath(QStringLiteral("out.trvar20"));
        VtlTest::ImportRun importRun;
        importRun.range = kRange;
        // Statuses are compared as text, so that a failure prints readable values.
        QCOMPARE(statusToString(VtlTest::runImportThread(card, path, importRun)),
                 statusToString(Status_Ok));

        // The importer's result is opened anew from its path, so the tests see what was really
        // written to the file.
        m_archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(m_archive->open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        // The analysis window reads the opened recording's settings before any report.
        Vtl15CpsMeasurementPoint& opened =
            Vtl15CagPresenterSettings::instance()
                ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
                .measurementPoint(Vtl15CmgMeasurementPointNumber());
        // The settings are a reference into the shared presenter settings instance, not a local
        // copy, so they are still there for the window after this temporary provider is gone.
        QVERIFY(Vtl15CestPointPresentationProvider(*m_archive, opened).isAdapted());
    }

    // The override is static state set by initTestCase, so it is taken back here rather than by a
    // destructor.
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    // Each row leaves out exactly one input and keeps the other two valid, so every check is shown
    // to refuse on its own. A time of 0 nanoseconds stands for an unset one.
    void incompleteInputsDoNothing_data()
    {
        QTest::addColumn<bool>("withArchive");
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        const quint64 b = kRange.begin().nanoseconds();
        const quint64 e = kRange.end().nanoseconds();
        QTest::newRow("no archive") << false << b << e;
        QTest::newRow("no start") << true << quint64(0) << e;
        QTest::newRow("no end") << true << b << quint64(0);
    }
    void incompleteInputsDoNothing()
    {
        QFETCH(bool, withArchive);
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        const Norm norm = NormTracker::builtInNorm(kNormFile);
        Vtl15CwiReport50160 window;
        QSignalSpy busy(&window, &Vtl15CwiReport50160::signalBusy);
        const Vtl15CmtDateTimeRange range{Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end)};
        QCOMPARE(int(run(window, withArchive ? m_archive : nullptr, range, norm)),
                 int(Status_IOError));
        // No busy signal, no norm name and no ready state: the refusal comes before the window
        // takes over anything from the choice.
        QCOMPARE(busy.count(), 0);
        QVERIFY(window.normFileName().isEmpty());
        QVERIFY(!window.isReady());
    }

    void userRecordingReachesTheEvaluation()
    {
        const Norm norm = NormTracker::builtInNorm(kNormFile);
        Vtl15CwiReport50160 window;
        QSignalSpy busy(&window, &Vtl15CwiReport50160::signalBusy);
        // The recording holds user data only, no norm aggregation: the evaluation over the
        // archive's norm tables finds nothing to evaluate and the window stays unfinished.
        QCOMPARE(statusToString(run(window, m_archive, kRange, norm)),
                 statusToString(Status_Analysis_DataError));
        // Unlike a refused run, a failed evaluation leaves the norm's file name in the window.
        QCOMPARE(window.normFileName(), kNormFile);
        // The norm passed in is the built-in one for this very file name, so it must not count as
        // modified.
        QVERIFY(!window.isNormModified());
        // Busy while it ran, and no longer once it failed.
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.first().first().toBool(), true);
        QCOMPARE(busy.last().first().toBool(), false);
        QVERIFY(!window.isReady());
        QVERIFY(!window.isRunning());
    }

    void firmwareForTheExtendedTables_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<bool>("unbalance");
        QTest::addColumn<bool>("harmonics");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("sufficient");
        // Equality is enough. The minimum carries an "FW" prefix that the version lacks, and the
        // comparison has to cope with that.
        QTest::newRow("R26 at the minimum") << 2 << true << false << "1.18"
                                            << "FW1.18" << true;
        // The part after the dot counts as a whole number: 9 is less than 18. Read as a decimal
        // fraction or compared as text, 1.9 would wrongly come out above 1.18.
        QTest::newRow("1.9 is below 1.18") << 2 << true << true << "1.9"
                                           << "FW1.18" << false;
        // One kind of extended table is enough; here only harmonics are asked for, and 20 is above
        // 18.
        QTest::newRow("1.20 above, extended harmonics") << 4 << false << true << "1.20"
                                                        << "FW1.18" << true;
        // A minimum of 0.00 lets every known version through.
        QTest::newRow("any version of another model") << 3 << true << false << "2.00"
                                                      << "0.00" << true;
        // An empty version is refused even against 0.00, so unknown is not treated as the lowest
        // version.
        QTest::newRow("unknown version") << 3 << true << false << ""
                                         << "0.00" << false;
        // The version would pass, 1.20 against 1.18, but a norm that asks for neither table leaves
        // nothing to be sufficient for.
        QTest::newRow("norm without extended tables") << 2 << false << false << "1.20"
                                                      << "FW1.18" << false;
        // Both tables are asked for and 9.00 is far above 0.00, so the refusal can come only from
        // the analyzer type.
        QTest::newRow("R35 family") << 5 << true << true << "9.00"
                                    << "0.00" << false;
    }
    void firmwareForTheExtendedTables()
    {
        QFETCH(int, analyzerType);
        QFETCH(bool, unbalance);
        QFETCH(bool, harmonics);
        QFETCH(QString, version);
        QFETCH(QString, minimum);
        QFETCH(bool, sufficient);
        QCOMPARE(Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(analyzerType, unbalance,
                                                                   harmonics, version, minimum),
                 sufficient);
    }

    // The firmware gates the run takes from the recording model's minima in the catalogue: the
    // polyphase events by the identity's version, the active-power rows by the settings'
    // firmware, and the extended report by the R26 family's live-mode firmware.
    void firmwareGatesOfTheRecordingModel_data()
    {
        // The two version columns feed different gates, so a row can open one and keep the other
        // closed. The extended report is checked with the identity's version.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("identityVersion");
        QTest::addColumn<QString>("settingsFirmware");
        QTest::addColumn<bool>("polyphaseEvents");
        QTest::addColumn<bool>("activePowerRows");
        QTest::addColumn<bool>("extendedReport");
        // Both minima are inclusive: 1.54 for the polyphase events and 1.30 for the active-power
        // rows. The next row goes one step below each and closes both.
        QTest::newRow("R35 at both minima") << "OQT-R35"
                                            << "1.54"
                                            << "1.30" << true << true << false;
        QTest::newRow("R35 below both") << "OQT-R35"
                                        << "1.53"
                                        << "1.29" << false << false << false;
        // The part before the dot decides first: 10 beats 1 although 0 is less than 54.
        QTest::newRow("R35 version 10 above 1.54") << "OQT-R35"
                                                   << "10.00"
                                                   << "10.00" << true << true << false;
        // The minima belong to the model: an identity version of 1.18 opens the polyphase events
        // here, while an R35 is still refused at 1.53.
        QTest::newRow("R18 at both minima") << "OQT-R18"
                                            << "1.18"
                                            << "1.10" << true << true << false;
        QTest::newRow("R82 any version") << "OQT-R82"
                                         << "0.01"
                                         << "0.01" << true << true << false;
        // No version opens the polyphase events for this model, not even 9.00, while the settings'
        // firmware 1.16 still opens the active-power rows.
        QTest::newRow("R57 never polyphase") << "OQT-R57"
                                             << "9.00"
                                             << "1.16" << false << true << false;
        // The identity's 1.18 opens the extended report. The settings' firmware, FW1.30, opens no
        // active-power rows for this model.
        QTest::newRow("R26 at its live-mode firmware") << "OQT-R26"
                                                       << "1.18"
                                                       << "FW1.30" << false << false << true;
        QTest::newRow("R26Kx above it") << "OQT-R26Kx"
                                        << "1.30"
                                        << "FW1.30" << false << false << true;
        QTest::newRow("R26 below it") << "OQT-R26"
                                      << "1.17"
                                      << "FW1.30" << false << false << false;
        // Without a known model every gate stays closed, however high the versions are.
        QTest::newRow("unknown model") << ""
                                       << "1.56"
                                       << "1.56" << false << false << false;
        // Empty versions close the gates even for a model that has minima.
        QTest::newRow("no versions") << "OQT-R35"
                                     << ""
                                     << "" << false << false << false;
    }
    void firmwareGatesOfTheRecordingModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, identityVersion);
        QFETCH(QString, settingsFirmware);
        QFETCH(bool, polyphaseEvents);
        QFETCH(bool, activePowerRows);
        QFETCH(bool, extendedReport);
        const Vtl15CwiReport50160::FirmwareFlags flags =
            Vtl15CwiReport50160::firmwareFlags(model, identityVersion, settingsFirmware);
        QCOMPARE(flags.polyphaseEvents, polyphaseEvents);
        QCOMPARE(flags.activePowerRows, activePowerRows);
        // This overload takes the model's name and finds the minimum itself. Unbalance is asked
        // for and harmonics are not, which is enough to make the version matter.
        QCOMPARE(
            Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(model, true, false, identityVersion),
            extendedReport);
    }

    // A choice differs from another in any one of its members; numbers without a value are the
    // same (an automatic load current), the norm is compared by its content.
    void choicesDifferInEachMember_data()
    {
        using Change = std::function<void(NormReportChoice&)>;
        // The column holds a function instead of a value, so each row can touch a member of a
        // different type while the test body stays the same.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("nothing") << Change([](NormReportChoice&) {}) << true;
        QTest::newRow("a copy of the norm")
            << Change([](NormReportChoice& c) { c.norm = Norm(c.norm); }) << true;
        // One nanosecond less at the end must already count as another period.
        QTest::newRow("period") << Change([](NormReportChoice& c) {
            c.timeRange = Vtl15CmtDateTimeRange(
                c.timeRange.begin(), Vtl15CmtDateTime(c.timeRange.end().nanoseconds() - 1));
        }) << false;
        QTest::newRow("time shift")
            << Change([](NormReportChoice& c) { c.timeShift = 3600; }) << false;
        // Drops only the copy's reference; m_archive keeps the archive open for the other rows.
        QTest::newRow("archive") << Change([](NormReportChoice& c) { c.archive.reset(); }) << false;
        QTest::newRow("norm file")
            << Change([](NormReportChoice& c) { c.normFileName += "x"; }) << false;
        // The file name stays as it was, so the difference has to be found in the norm's content.
        // The row above does the opposite and changes just the name.
        QTest::newRow("norm") << Change([](NormReportChoice& c) {
            c.norm = NormTracker::builtInNorm(QStringLiteral("en50160_mv_default.xml"));
        }) << false;
        QTest::newRow("flagged data")
            << Change([](NormReportChoice& c) { c.excludeData = 1; }) << false;
        QTest::newRow("harmonics")
            << Change([](NormReportChoice& c) { c.harmonicsCount = 25; }) << false;
        QTest::newRow("line voltages")
            << Change([](NormReportChoice& c) { c.lineVoltages = true; }) << false;
        QTest::newRow("RVC") << Change([](NormReportChoice& c) { c.rapidVoltageChanges = true; })
                             << false;
        QTest::newRow("tan phi") << Change([](NormReportChoice& c) { c.tangentPhi = true; })
                                 << false;
        QTest::newRow("Isc") << Change([](NormReportChoice& c) { c.shortCircuitCurrent = 20000; })
                             << false;
        QTest::newRow("IL basic") << Change([](NormReportChoice& c) { c.loadCurrentBasic = 100; })
                                  << false;
        QTest::newRow("IL additional")
            << Change([](NormReportChoice& c) { c.loadCurrentAdditional = 100; }) << false;
        QTest::newRow("synchronous")
            << Change([](NormReportChoice& c) { c.synchronousConnection = false; }) << false;
        QTest::newRow("only 95 %")
            << Change([](NormReportChoice& c) { c.onlyPercentile95 = true; }) << false;
        QTest::newRow("min/max") << Change([](NormReportChoice& c) { c.minMax = true; }) << false;
        QTest::newRow("events") << Change([](NormReportChoice& c) { c.events = true; }) << false;
        QTest::newRow("breaker") << Change([](NormReportChoice& c) { c.circuitBreakerRating = 63; })
                                 << false;
        QTest::newRow("device current")
            << Change([](NormReportChoice& c) { c.deviceNominalCurrent = 16; }) << false;
        // NaN is unequal to itself under the plain operator, so this row fails if the members are
        // compared with a bare ==.
        QTest::newRow("micro-installation values not given") << Change([](NormReportChoice& c) {
            c.microinstallation.setInverterPower(qQNaN());
            c.microinstallation.setReactivePowerLimit(qQNaN());
        }) << true;
        // The reactive power limit remains NaN on both sides, so the inverter power alone makes
        // the difference: NaN against 3.6.
        QTest::newRow("micro-installation")
            << Change([](NormReportChoice& c) { c.microinstallation.setInverterPower(3.6); })
            << false;
        QTest::newRow("HVDC") << Change([](NormReportChoice& c) { c.hvdc = true; }) << false;
    }
    void choicesDifferInEachMember()
    {
        QFETCH(std::function<void(NormReportChoice&)>, change);
        QFETCH(bool, same);
        NormReportChoice first = choice(m_archive, kRange, NormTracker::builtInNorm(kNormFile));
        // Set before the copy is made, so both choices begin with values not given and a row
        // changes just its own member.
        first.microinstallation.setInverterPower(qQNaN());
        first.microinstallation.setReactivePowerLimit(qQNaN());
        NormReportChoice second = first;
        change(second);
        QCOMPARE(first == second, same);
        // The second operator is checked too, so that the two cannot drift apart.
        QCOMPARE(first != second, !same);
    }

    // The choice shown is evaluated at the first poll and handed to the report of that very
    // choice; a report of another choice evaluates its own.
    void aheadHandsOverOnlyItsOwnChoice()
    {
        const NormReportChoice shown =
            choice(m_archive, kRange, NormTracker::builtInNorm(kNormFile));
        int polls = 0;
        // The callback refers to polls and shown, which are declared earlier and therefore outlive
        // this object. The other tests of NormReportAhead keep the same order.
        NormReportAhead ahead([&]() -> std::optional<NormReportChoice> {
            ++polls;
            return shown;
        });
        ahead.start();
        // The QTRY macros process events while they wait, which gives the polls a chance to run. A
        // plain comparison straight after start could come too early.
        QTRY_COMPARE(ahead.startedCount(), 1);
        QVERIFY(ahead.evaluatedChoice() && *ahead.evaluatedChoice() == shown);
        QTRY_VERIFY(ahead.evaluation()->isFinished());
        // The same choice polled again starts nothing.
        const int seen = polls;
        QTRY_VERIFY(polls >= seen + 2);
        QCOMPARE(ahead.startedCount(), 1);

        NormReportChoice other = shown;
        other.rapidVoltageChanges = true;
        // A refused take returns null and must leave the evaluation in place, since it is taken
        // for its own choice next.
        QVERIFY(!ahead.take(other));
        // Taking ends the polls; the evaluation is still there for its own choice.
        std::unique_ptr<Reports::NormReportEvaluation> taken = ahead.take(shown);
        QVERIFY(taken);
        // The first successful take moved the evaluation out, so even the matching choice finds
        // nothing now.
        QVERIFY(!ahead.take(shown));
        // The evaluation the report waits for is the one it would have run itself.
        Vtl15CwiReport50160 window;
        // The same status as in userRecordingReachesTheEvaluation: handing over a finished
        // evaluation must not change the answer.
        QCOMPARE(statusToString(
                     window.generate(shown, Reports::ReportAdditionalData(), std::move(taken))),
                 statusToString(Status_Analysis_DataError));
        QCOMPARE(window.normFileName(), kNormFile);
        QVERIFY(window.wasEvaluatedAhead());
        QVERIFY(!window.isRunning());
    }

    // A changed choice is evaluated once it has stayed the same over a poll; one that changes at
    // every poll (the user typing) starts nothing new, and nothing is started while the choice
    // cannot be evaluated.
    void aheadFollowsASettledChoice()
    {
        NormReportChoice shown = choice(m_archive, kRange, NormTracker::builtInNorm(kNormFile));
        bool typing = false;
        bool none = true;
        int polls = 0;
        NormReportAhead ahead([&]() -> std::optional<NormReportChoice> {
            ++polls;
            if (none)
                return std::nullopt;
            // Every poll sees a current one higher than the last, so no two polls in a row return
            // equal choices.
            if (typing)
                shown.shortCircuitCurrent += 1;
            return shown;
        });
        ahead.start();
        // Two polls without a choice show that polling goes on and still starts nothing.
        QTRY_VERIFY(polls >= 2);
        QCOMPARE(ahead.startedCount(), 0);
        none = false;
        QTRY_COMPARE(ahead.startedCount(), 1);
        typing = true;
        const int seen = polls;
        // Three polls with three different currents leave the count at 1, the evaluation started
        // before the typing.
        QTRY_VERIFY(polls >= seen + 3);
        QCOMPARE(ahead.startedCount(), 1);
        typing = false;
        // Once the typing stops, the last current is returned unchanged by the following poll.
        // That makes the choice settled and starts the second evaluation.
        QTRY_COMPARE(ahead.startedCount(), 2);
        QVERIFY(ahead.evaluatedChoice() && *ahead.evaluatedChoice() == shown);
        QVERIFY(ahead.take(shown));
    }

    // An evaluation begun when the recording was opened is taken over by the dialog that shows
    // its choice, and no other is started; a dialog that shows another choice evaluates that one
    // at its first poll, and the earlier evaluation is stopped.
    void aheadTakesOverAnEarlierEvaluation_data()
    {
        QTest::addColumn<bool>("sameChoice");
        QTest::newRow("the choice shown") << true;
        QTest::newRow("another choice") << false;
    }
    void aheadTakesOverAnEarlierEvaluation()
    {
        QFETCH(bool, sameChoice);
        const NormReportChoice early =
            choice(m_archive, kRange, NormTracker::builtInNorm(kNormFile));
        NormReportChoice shown = early;
        if (!sameChoice)
            shown.rapidVoltageChanges = true;
        std::unique_ptr<Reports::NormReportEvaluation> begun =
            Vtl15CwiReport50160::startEvaluation(early);
        QVERIFY(begun);
        // Kept to compare identity after ownership moves on. It must never be dereferenced,
        // because with another choice the evaluation is dropped by the time it is compared.
        const Reports::NormReportEvaluation* earlyEvaluation = begun.get();
        int polls = 0;
        NormReportAhead ahead([&]() -> std::optional<NormReportChoice> {
            ++polls;
            return shown;
        });
        ahead.adopt(early, std::move(begun));
        // An adopted evaluation counts as a started one, even before the first poll. The later
        // count is therefore 1 if it is kept and 2 if a new one replaces it.
        QCOMPARE(ahead.startedCount(), 1);
        ahead.start();
        // Several polls are awaited, so that a needless second start would have had time to show
        // in the count.
        QTRY_VERIFY(polls >= 3);
        QCOMPARE(ahead.startedCount(), sameChoice ? 1 : 2);
        QVERIFY(ahead.evaluatedChoice() && *ahead.evaluatedChoice() == shown);
        QCOMPARE(ahead.evaluation() == earlyEvaluation, sameChoice);
        NormReportChoice other = shown;
        // Flipping a member that neither row has touched makes this choice differ from the shown
        // one in both rows.
        other.hvdc = !other.hvdc;
        QVERIFY(!ahead.take(other));
        std::unique_ptr<Reports::NormReportEvaluation> taken = ahead.take(shown);
        QVERIFY(taken);
        Vtl15CwiReport50160 window;
        QCOMPARE(statusToString(
                     window.generate(shown, Reports::ReportAdditionalData(), std::move(taken))),
                 statusToString(Status_Analysis_DataError));
        QVERIFY(window.wasEvaluatedAhead());
    }

    void archiveWithoutSettingsLacksTheFirmware()
    {
        // Created like the probe in initTestCase but given no identity or configuration entry, so
        // this overload, which takes its inputs from the archive, has no settings to read and must
        // answer no.
        Vtl15CeaArchiverTRVAR20 empty;
        QCOMPARE(empty.create(m_dir.filePath(QStringLiteral("empty.trvar20")), 4), Status_Ok);
        QVERIFY(!Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(empty));
    }
};

VTL_TEST_MAIN(TstNormReportRunOverArchive)
#include "tst_normreportrunoverarchive.moc"
