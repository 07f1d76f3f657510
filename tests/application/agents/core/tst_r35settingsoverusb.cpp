// ctest-labels: integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The settings image of a simulated OQT-R35 on a pseudo-terminal, through the program's own
// module, the admiral and the transfer commander, into and out of the settings presenter's
// documents: a read fills the edited and the analyzer's document, a write of an edited value
// shows the progress maximum 2 of its one container and comes back in the next remote read; the
// clock is refused before the end of the card log's last recording; a norm file missing on the
// card marks its point and fails the read with Status_Analyzer_NormFileError.
#include "AdmiralTasks.h"
#include "LogFileParser.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimOptions.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Cps.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IegProgressDisplay.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// Set in the simulated analyzer and sent when connecting; the two must agree for the login to
// succeed.
constexpr quint16 kPin = 123;
// The averaging statistic of a point's aggregation.
constexpr int kAverage = 130;

// The bar maxima the progress manager shows while an operation runs.
class MaximaDisplay final : public Vtl15IegProgressDisplay
{
public:
    // Collects the maximum of active updates only; an idle bar says nothing about an operation.
    // The list grows until a test clears it.
    void update(const QPair<QString, QColor>&, bool active, uint, uint displayMaximum) override
    {
        if (active)
            maxima.append(displayMaximum);
    }
    QList<uint> maxima;
};

} // namespace

class TstR35SettingsOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        NormTracker::instance()->initialise(m_folder.filePath(QStringLiteral("norms")));

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        // Changes the PIN of the analyzer the options already contain; its model and serial number
        // stay at their defaults.
        options.analyzers.first().pin = kPin;
        // The simulated card is an ordinary folder, so the tests can read its log and remove its
        // norm files directly.
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        // The manager is given the address of a member, so cleanupTestCase() has to remove it
        // before this object is destroyed.
        Vtl15CegProgressManager::instance()->addDisplay(&m_display);
    }

    void cleanupTestCase()
    {
        Vtl15CegProgressManager::instance()->removeDisplay(&m_display);
        // The admiral goes first because its tasks use the documents and the simulated port, which
        // are taken away in the next steps.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        if (m_simulator)
            m_simulator->stop();
    }

    void readEditWriteReadBack()
    {
        QVERIFY(connectAnalyzer());

        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps& edited = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps& remote = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        // A local edit that the read must overwrite: if the read left the edited document alone, 7
        // would still be there and the check below would fail.
        edited.measurementPoint(point).general().setHarmonicsOrder(7);

        // One container reads the whole image into documents 0 and 1.
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        // Base value for the container counts: the read makes it one more, and the write after it
        // two more.
        const int containers = counter.count(Consts::TelegramIdentifier_Other_Transport);
        QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Other_Transport), containers + 1);
        QVERIFY(remote.isLoaded());
        const int read = edited.measurementPoint(point).general().harmonicsOrder();
        QVERIFY(read != 7);
        QCOMPARE(remote.measurementPoint(point).general().harmonicsOrder(), read);

        const int averaging = edited.measurementPoint(point).general().averagingCode();
        // Picks a value that is sure to differ from the present one: 4 becomes 5, and anything
        // else becomes 4. Writing back an equal value would prove nothing.
        const quint8 changed = averaging == 4 ? 5 : 4;
        edited.measurementPoint(point).general().setAveragingTime(changed);
        // Drops the maxima shown during the read, so that the 2 awaited below belongs to the
        // write.
        m_display.maxima.clear();
        QCOMPARE(status(Vtl15CmgTask(present(), WriteSettingsTelegram())), Status_Ok);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Other_Transport), containers + 2);
        // The bar may be updated after the task has returned its status, so the check waits. Other
        // maxima may occur too; it is enough that 2 is among them.
        QTRY_VERIFY_WITH_TIMEOUT(m_display.maxima.contains(2u), VtlTest::kWaitTimeoutMs);
        // The write leaves the analyzer's document alone until it is read again.
        QCOMPARE(int(remote.measurementPoint(point).general().averagingCode()), averaging);

        QCOMPARE(status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())), Status_Ok);
        QCOMPARE(int(remote.measurementPoint(point).general().averagingCode()), int(changed));
        // The whole image was written, so a value that was not edited must come back as it was
        // read.
        QCOMPARE(remote.measurementPoint(point).general().harmonicsOrder(), read);

        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    void clockGuardedByTheCardLog()
    {
        QVERIFY(connectAnalyzer());
        QFile logFile(m_folder.filePath(QStringLiteral("card/OQTR35.LOG")));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        Vtl::LogFileParser parser;
        QCOMPARE(parser.parse(logFile.readAll()), Status_Ok);
        QDateTime lastEnd;
        for (int list = 0; list < Vtl::LogFileParser::kPointCount; ++list) {
            // Only the last period of each list is looked at, which relies on the lists being in
            // order of time. If no list holds a period, lastEnd stays invalid and the check after
            // the loop stops the test.
            const Vtl::LogFileParser::Periods periods = parser.periods(list);
            if (!periods.isEmpty() && periods.last().end.toQDateTime() > lastEnd)
                lastEnd = periods.last().end.toQDateTime();
        }
        QVERIFY(lastEnd.isValid());

        Vtl15CpsTimeDateTime& clock = Vtl15CagPresenterSettings::instance()->timeDateTime();
        clock.setRequestedTimeZone(0);
        clock.setRequestedDst(false);
        const Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        const int clocks = counter.count(Consts::TelegramIdentifier_Settings_RealTimeClock);
        // Tries both sides of the limit: one second before the last recording's end is refused, 60
        // seconds after it is accepted.
        clock.setSendDateTime(lastEnd.addSecs(-1).toLocalTime());
        QCOMPARE(status(Vtl15CmgTask(present(), SetDateTimeTelegram())),
                 Status_Analyzer_TimeChangeForbidden);
        // The count is unchanged, so the refusal came before a clock telegram reached the
        // analyzer.
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_RealTimeClock), clocks);
        clock.setSendDateTime(lastEnd.addSecs(60).toLocalTime());
        QCOMPARE(status(Vtl15CmgTask(present(), SetDateTimeTelegram())), Status_Ok);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_RealTimeClock), clocks + 1);
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    // The statistics a point records are read under the norm the analyzer holds for it, not the
    // one the document had before the read: after a norm that forces the phase voltages' averages,
    // an analyzer told to record a NEC load study without them reads back without them.
    void aggregationReadUnderTheAnalyzersNorm()
    {
        QVERIFY(connectAnalyzer());
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps& edited = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps& remote = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const auto averages = [&](Vtl15Cps& document) {
            return document.measurementPoint(point).aggregate().isCheckedForSource(MTVoltage,
                                                                                   kAverage);
        };
        // Returns a bool rather than using QVERIFY, whose plain return does not fit a lambda with
        // a result. It writes the point with the given norm and choice, reads it back, and is true
        // only if the norm arrived as well.
        const auto writeAndRead = [&](const QString& norm, bool recordAverages, int reads) {
            Vtl15CpsMeasurementPoint& configured = edited.measurementPoint(point);
            configured.general().setEn50160(true);
            configured.general().setNormName(norm);
            configured.aggregate().setChecked(MTVoltage, kAverage, recordAverages);
            if (status(Vtl15CmgTask(present(), WriteSettingsTelegram())) != Status_Ok)
                return false;
            // The number of reads matters: the first read starts from a document still holding the
            // previous norm, while a second one starts with the new norm in place.
            for (int i = 0; i < reads; ++i) {
                if (status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())) != Status_Ok)
                    return false;
            }
            return remote.measurementPoint(point).general().normName() == norm;
        };
        const QString nec = QStringLiteral("nec22087_default.xml");
        const QString en50160 = QStringLiteral("en50160_lv_pl.xml");
        // Shows first that averages switched on do come back under this norm, so their absence at
        // the end means something.
        QVERIFY(writeAndRead(nec, true, 2));
        QVERIFY(averages(remote));
        // The norm that forces the averages, read into the analyzer's document.
        QVERIFY(writeAndRead(en50160, true, 2));
        QVERIFY(averages(remote));
        // A single read on purpose: the remote document still holds the norm that forces the
        // averages. Had the statistics been taken under that norm, the averages would read back as
        // recorded although they were switched off.
        QVERIFY(writeAndRead(nec, false, 1));
        QVERIFY(!averages(remote));
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

    void missingNormFileMarksItsPoint()
    {
        QVERIFY(connectAnalyzer());
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        Vtl15CpsGeneral& general =
            presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                .measurementPoint(point)
                .general();
        general.setEn50160(true);
        general.setNormName(QStringLiteral("TESTNORM"));
        QCOMPARE(status(Vtl15CmgTask(present(), WriteSettingsTelegram())), Status_Ok);
        // The write put the norm file of point 3 on the card in the folder POINT3; the check makes
        // sure there is something to remove.
        const QString norm = m_folder.filePath(QStringLiteral("card/POINT3/NORM.CFG"));
        QVERIFY(QFile::exists(norm));

        QCOMPARE(status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())), Status_Ok);
        // With the file in place the point is unmarked, so the mark found after the removal comes
        // from the missing file.
        QVERIFY(!presenter.normFileFlag(Vtl15CagPresenterSettings::SettingsSource_Remote, point));
        QVERIFY(QFile::remove(norm));
        QCOMPARE(status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())),
                 Status_Analyzer_NormFileError);
        QVERIFY(presenter.normFileFlag(Vtl15CagPresenterSettings::SettingsSource_Remote, point));
        // The read reports an error, yet the settings themselves arrived: the document counts as
        // loaded and only the point is marked.
        QVERIFY(presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded());
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
    }

private:
    // Each test connects for itself and disconnects at its end, so none of them depends on a
    // connection left by another.
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb, kPin);
    }

    static Vtl15CmgAnalyzerUnit present() { return VtlTest::presentUnit(); }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    MaximaDisplay m_display;
};

VTL_TEST_MAIN(TstR35SettingsOverUsb)
#include "tst_r35settingsoverusb.moc"
