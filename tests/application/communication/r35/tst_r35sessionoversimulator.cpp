// ctest-labels: integration
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_core
// The R35 session of the program's OQT-R69P simulator module against the analyzer simulator on
// loopback TCP, through the admiral and the transfer commander, with the settings presenter's
// documents: the clock set with a zone and summer time reads back, a change of the zone alone
// keeps the analyzer's clock, a settings read marks the firmware, and a link lost during the polls
// ends them with a bounded number of log lines.
#include "AdmiralTasks.h"
#include "FakeNetworkUnits.h"
#include "GetDateTimeTelegram.h"
#include "ModelModules.h"
#include "ReadSettingsTelegram.h"
#include "SetDateTimeTelegram.h"
#include "SimThread.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsTimeDateTime.h"
#include "Vtl15IasSettingsDocuments.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
const QString kFirmware = QStringLiteral("1.50");
constexpr int kPin = 472;
// How many polls go on after the link is lost, each asking for nothing and writing no line.
constexpr int kPollsAfterLoss = 15;
constexpr int kPollIntervalMs = 50;

QStringList* s_warnings = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && s_warnings)
        s_warnings->append(text);
}

Vtl15CpsTimeDateTime& presenterClock()
{
    return Vtl15CagPresenterSettings::instance()->timeDateTime();
}

Vtl15Cps& document(Vtl15CagPresenterSettings::SettingsSource source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

Status run(const Vtl15Imo& operation)
{
    return VtlTest::admiralTaskStatus(Vtl15CmgTask(VtlTest::presentUnit(), operation));
}

} // namespace

class TstR35SessionOverSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
    }

    void init() { QVERIFY(startSimulator()); }

    void cleanup()
    {
        if (VtlTest::presentUnit().isValid())
            run(Vtl15CmotUnitDisconnect(false));
        m_simulator.reset();
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
    }

    // The drivers' file transfers sit below the transfer registry and find the connected unit's
    // link through the lookup the transfer commander installs: it gives what the commander
    // gives for the unit, and nothing while no unit is there.
    void driversFindThePresentLinksCapabilities()
    {
        QVERIFY(!Vtl15CegMacAddressFormatter::presentTransferCapabilities());
        QVERIFY(connectAnalyzer());
        const Vtl15ImtcCapabilities* present =
            Vtl15CegMacAddressFormatter::presentTransferCapabilities();
        QVERIFY(present);
        QCOMPARE(present,
                 Vtl15CagTaskCommanderTransfer::capabilities(VtlTest::presentUnit().medium()));
    }

    void clockSetReadsBackWithZoneAndSummerTime_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("summerTime");
        QTest::newRow("two hours east, summer time") << 120 << true;
        QTest::newRow("five hours west, winter") << -300 << false;
    }

    // The wall-clock time sent with a zone and the summer-time flag comes back from the analyzer
    // as the same wall-clock time (within a second) with that zone and flag.
    void clockSetReadsBackWithZoneAndSummerTime()
    {
        QFETCH(int, zone);
        QFETCH(bool, summerTime);
        QVERIFY(connectAnalyzer());
        Vtl15CpsTimeDateTime& clock = presenterClock();
        clock.setRequestedTimeZone(zone);
        clock.setRequestedDst(summerTime);
        const QDateTime wall(QDate(2027, 5, 4), QTime(13, 14, 15));
        clock.setSendDateTime(wall);
        QCOMPARE(run(SetDateTimeTelegram()), Status_Ok);
        QCOMPARE(run(GetDateTimeTelegram()), Status_Ok);
        QCOMPARE(clock.timeZone(), zone);
        QCOMPARE(clock.isDst(), summerTime);
        const QDateTime read = clock.analyzerDateTime().value();
        const QDateTime sent(wall.date(), wall.time(), Qt::UTC);
        QVERIFY2(qAbs(read.secsTo(sent)) <= 1, qPrintable(read.toString(Qt::ISODate)));
        QVERIFY(VtlTest::presentUnit().isValid());
    }

    // A change of the zone alone leaves the analyzer's clock where it is: the instant stays, the
    // wall-clock time moves with the zone. The analyzer's log holds recordings, which the check
    // measures against the analyzer's own time.
    void zoneAloneKeepsTheClock()
    {
        QVERIFY(connectAnalyzer());
        Vtl15CpsTimeDateTime& clock = presenterClock();
        QCOMPARE(run(GetDateTimeTelegram()), Status_Ok);
        const QDateTime before = clock.analyzerUtcDateTime();
        clock.setRequestedTimeZone(clock.timeZone() + 60);
        clock.setRequestedDst(!clock.isDst());
        const int zone = clock.requestedTimeZone();
        const bool summerTime = clock.requestedDst();
        clock.setSendDateTime(QDateTime());
        QCOMPARE(run(SetDateTimeTelegram()), Status_Ok);
        QCOMPARE(run(GetDateTimeTelegram()), Status_Ok);
        QCOMPARE(clock.timeZone(), zone);
        QCOMPARE(clock.isDst(), summerTime);
        QVERIFY(qAbs(clock.analyzerUtcDateTime().secsTo(before)) <= 2);
    }

    // Both documents get the marks the model catalogue gives this firmware, as an opened
    // recording of the same analyzer would.
    void settingsReadMarksTheFirmware()
    {
        QVERIFY(connectAnalyzer());
        QString supported;
        QString current;
        QVERIFY(Vtl15CmgModelCatalogue::instance().firmwareLimits(kModule, supported, current));
        const bool isSupported = Vtl15CmgVersion::compareTexts(kFirmware, supported) >= 0;
        const bool isCurrent = Vtl15CmgVersion::compareTexts(kFirmware, current) >= 0;
        QVERIFY(isSupported && isCurrent);
        for (auto source : {Vtl15CagPresenterSettings::SettingsSource_Local,
                            Vtl15CagPresenterSettings::SettingsSource_Remote}) {
            for (const Vtl15CmgMeasurementPointNumber& point :
                 Vtl15CmgMeasurementPointNumber::all()) {
                document(source).measurementPoint(point).general().setFirmwareSupported(false);
                document(source).measurementPoint(point).general().setFirmwareCurrent(false);
            }
        }
        QCOMPARE(run(ReadSettingsTelegram()), Status_Ok);
        for (auto source : {Vtl15CagPresenterSettings::SettingsSource_Local,
                            Vtl15CagPresenterSettings::SettingsSource_Remote}) {
            for (const Vtl15CmgMeasurementPointNumber& point :
                 Vtl15CmgMeasurementPointNumber::all()) {
                const Vtl15CpsGeneral& general = document(source).measurementPoint(point).general();
                QCOMPARE(general.isFirmwareSupported(), isSupported);
                QCOMPARE(general.isFirmwareCurrent(), isCurrent);
            }
        }
    }

    // The simulator goes away while a status poll runs every 50 ms, as the open status window
    // and live screen poll. The failing exchange ends in one disconnect; afterwards the polls ask
    // for nothing and nothing more is logged, however long they go on.
    void lostLinkEndsThePollsQuietly()
    {
        QVERIFY(connectAnalyzer());
        QCOMPARE(run(ReadSettingsTelegram()), Status_Ok);
        QVERIFY(document(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded());
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        QSignalSpy lost(commander, &Vtl15CagTaskCommanderTransfer::signalConnectionLost);

        QTimer poll;
        int polls = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            ++polls;
            // What the screens do on every tick: a status request while an analyzer is
            // present, the live controller while the analyzer's document is loaded.
            const Vtl15CmgAnalyzerUnit present = VtlTest::presentUnit();
            if (present.isValid())
                Vtl15CagTaskAdmiral::instance()->queueTask(
                    Vtl15CmgTask(present, Vtl15CmotAnalyzerStatus()));
            if (document(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded())
                Vtl15CagTaskCommanderTransfer::presentLiveController();
            Vtl15CagTaskCommanderTransfer::capabilities(present.medium());
        });
        poll.start(kPollIntervalMs);
        QTRY_VERIFY_WITH_TIMEOUT(polls >= 3, VtlTest::kWaitTimeoutMs);

        QStringList warnings;
        s_warnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        m_simulator.reset();
        const bool disconnected = QTest::qWaitFor([] { return !VtlTest::presentUnit().isValid(); },
                                                  VtlTest::kWaitTimeoutMs);
        const int atLoss = warnings.size();
        const int pollsAtLoss = polls;
        // A check that nothing happens (no request, no line) over a number of polls.
        QTRY_VERIFY_WITH_TIMEOUT(polls - pollsAtLoss >= kPollsAfterLoss,
                                 kPollsAfterLoss * kPollIntervalMs + VtlTest::kWaitTimeoutMs);
        qInstallMessageHandler(previous);
        s_warnings = nullptr;
        poll.stop();

        QVERIFY(disconnected);
        QCOMPARE(lost.count(), 1);
        QVERIFY2(warnings.size() == atLoss, qPrintable(warnings.mid(atLoss).join(" | ")));
        QVERIFY2(atLoss <= 10, qPrintable(warnings.join(" | ")));
        QVERIFY(!document(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded());
    }

private:
    bool startSimulator()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = kSerial;
        identity.pin = quint16(kPin);
        identity.firmwareVersion = kFirmware;
        options.analyzers = {identity};
        options.cardFolder = m_card.path();
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        if (!m_simulator->start())
            return false;
        // The card's log under the model's own name, with the recordings the card holds (a card
        // written with the family's name gets a copy).
        const QString log = m_card.filePath(QStringLiteral("OQTR69.LOG"));
        if (!QFile::exists(log) && !QFile::copy(m_card.filePath(QStringLiteral("OQTR35.LOG")), log))
            return false;
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_units.setUnits({VtlTest::FakeNetworkUnits::gsmUnit(
            kModule, kSerial, QStringLiteral("127.0.0.1"), port, QVariant(QString::number(kPin)))});
        m_units.setScanned(false, false);
        return true;
    }

    static bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(kModule, Vtl15Imd::Medium_GSM, QVariant(kPin));
    }

    VtlTest::FakeNetworkUnits m_units;
    QTemporaryDir m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN(TstR35SessionOverSimulator)
#include "tst_r35sessionoversimulator.moc"
