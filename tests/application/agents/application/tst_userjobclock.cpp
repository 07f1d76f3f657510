// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer's clock, as the user sets it from the main window's Analyzer settings: the page
// shows the analyzer's clock as read, "Set" puts it to the PC clock, and where the model keeps a
// time zone the user picks a zone and switches summer time on; the screen opened again reads all
// of it back. Each analyzer has recorded until a minute ago (its card's log says so), which a
// change of the zone alone must not run into. A clock set to before the end of the last recording
// is refused and leaves the analyzer's clock as it was. Run for the registered simulated OQT-R69P
// over TCP and for an OQT-R35 and an OQT-R26 on USB cables (pseudo-terminals). Beside the clock
// the page shows the analyzer's GPS receiver as its status answer reports it, the Control window
// never opened.
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <map>
#include <memory>

using namespace Vtl15;

namespace {

const QString kNetworkModule = QStringLiteral("OQT-R69P");
const QString kNetworkSerial = QStringLiteral("WA0000");
constexpr quint16 kNetworkCode = 472;
const QString kUsbR35 = QStringLiteral("OQT-R35");
const QString kUsbR26 = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 123;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
// Where the analyzer's clock stands before the user sets it.
constexpr qint64 kClockBehindSecs = 3 * 3600;
// The zone the user picks: UTC+02:00, with summer time one hour more.
constexpr int kZoneMinutes = 120;
constexpr qint64 kSummerTimeSecs = 3600;
// The last recording in each analyzer's log ended that long ago.
constexpr qint64 kRecordingEndedSecsAgo = 60;
// The date and time patterns of the analyzer date the page shows.
constexpr int kDatePattern = 14;
constexpr int kTimePattern = 15;

// A log line of point 1 as the analyzers write it: code ("M01" a start, "M11" a stop by the user),
// point digit, UTC date-time with milliseconds, text.
QByteArray logLine(const char* code, const QDateTime& utc, const char* text)
{
    return QByteArray(code) + "1 "
        + utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1() + ' ' + text + "\r\n";
}

} // namespace

class TstUserJobClock : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobClock(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    QTemporaryDir m_cards;
    std::map<QString, std::unique_ptr<Vtl::SimThread>> m_simulators;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    static QString serialOf(const QString& model)
    {
        return model == kNetworkModule
            ? kNetworkSerial
            : QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
    }
    QString cardOf(const QString& model) const { return m_cards.filePath(model); }

    // One simulator per analyzer, each with a card of its own; they share the port registry.
    bool startSimulator(const QString& model)
    {
        Vtl::SimOptions options;
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serialOf(model);
        identity.pin = model == kNetworkModule ? kNetworkCode : kPin;
        options.analyzers = {identity};
        options.cardFolder = cardOf(model);
        if (model == kNetworkModule) {
            options.transport = Vtl::SimOptions::Transport_Tcp;
            options.port = 0;
        } else {
            options.transport = Vtl::SimOptions::Transport_Pty;
            options.registryFile = m_program.portRegistry();
        }
        auto simulator = std::make_unique<Vtl::SimThread>(options);
        if (!simulator->start())
            return false;
        if (model == kNetworkModule) {
            const quint16 port =
                quint16(simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
            if (!VtlTest::pointSimulatorAt(model, port))
                return false;
        }
        m_simulators[model] = std::move(simulator);
        return true;
    }

    // Replaces the card's log by one closed recording on point 1 that ended at end (UTC).
    bool logRecordingUntil(const QString& model, const QDateTime& end)
    {
        const QStringList logs =
            QDir(cardOf(model)).entryList({QStringLiteral("*.LOG")}, QDir::Files);
        if (logs.size() != 1)
            return false;
        QFile file(QDir(cardOf(model)).filePath(logs.first()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray text = logLine("M01", end.addSecs(-3600), "Measurement started")
            + logLine("M11", end, "Measurement stopped");
        return file.write(text) == text.size();
    }

    bool isR26(const QString& model) const { return model == kUsbR26; }
    Vtl::SimR35Analyzer* r35(const QString& model) const
    {
        return m_simulators.at(model)->analyzer();
    }
    Vtl::SimR26Peer* r26(const QString& model) const { return m_simulators.at(model)->r26Peer(); }

    // Milliseconds the simulated analyzer's UTC clock runs ahead of the PC's.
    qint64 clockAheadMs(const QString& model) const
    {
        return isR26(model) ? r26(model)->settings().clockOffsetSecs() * 1000
                            : r35(model)->clockAheadMs();
    }
    void putClockAhead(const QString& model, qint64 secs) const
    {
        if (isR26(model))
            r26(model)->setClockOffsetSecs(secs);
        else
            r35(model)->setClockAheadMs(secs * 1000);
    }
    // The zone and summer-time flag the analyzer keeps (none for the R26 family).
    int zoneOf(const QString& model) const
    {
        return isR26(model) ? 0 : r35(model)->clock().timeZoneOffset();
    }
    bool summerTimeOf(const QString& model) const
    {
        return !isR26(model) && r35(model)->clock().daylightSavingTime();
    }

    // Analyzer settings from the main window, once the time page shows the analyzer's clock.
    Vtl15CwvasTimeSecurity* openAnalyzerSettings()
    {
        ui()->mainWindow()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        if (!QTest::qWaitFor([] { return VtlTest::shownAnalyzerSettings() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwvasTimeSecurity* page = VtlTest::shownAnalyzerSettings()->pageTimeSecurity();
        auto* shown = page->findChild<QLabel*>(QStringLiteral("analyzer_date"));
        if (!QTest::qWaitFor(
                [page, shown] { return page->isVisible() && !shown->text().isEmpty(); },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return page;
    }

    // The analyzer date the page shows, compared with a local time of the analyzer: true when it
    // shows one of the seconds around it (the page reads the clock once a second).
    static bool showsAround(Vtl15CwvasTimeSecurity* page, const QDateTime& local)
    {
        const QString shown = page->findChild<QLabel*>(QStringLiteral("analyzer_date"))->text();
        for (int secs = -2; secs <= 2; ++secs) {
            const QDateTime candidate = local.addSecs(secs);
            const QString text =
                candidate.date().toString(Vtl15CegDateTimeFormater::formatPattern(kDatePattern))
                + QLatin1Char(' ')
                + candidate.time().toString(Vtl15CegDateTimeFormater::formatPattern(kTimePattern));
            if (text == shown)
                return true;
        }
        return false;
    }
    // The PC's wall clock moved by the analyzer's clock lead and its zone: the analyzer's local
    // time as its date label must show it.
    QDateTime analyzerLocalNow(const QString& model) const
    {
        const QDateTime pc = QDateTime::currentDateTime();
        const qint64 zoneSecs =
            qint64(zoneOf(model)) * 60 + (summerTimeOf(model) ? kSummerTimeSecs : 0);
        return pc.addMSecs(clockAheadMs(model)).addSecs(zoneSecs);
    }

    // The rows of every job: the three analyzers, and whether the model keeps a time zone.
    static void addModelRows()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("hasTimeZone");
        QTest::newRow("OQT-R69P over TCP") << kNetworkModule << true;
        QTest::newRow("OQT-R35 on USB") << kUsbR35 << true;
        QTest::newRow("OQT-R26 on USB") << kUsbR26 << false;
    }

    bool connectTo(const QString& model)
    {
        return VtlTest::connectFromMainWindow(
            serialOf(model), model == kNetworkModule ? QString() : QString::number(kPin));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cards.isValid());
        for (const QString& model : {kNetworkModule, kUsbR35, kUsbR26})
            QVERIFY2(startSimulator(model), qPrintable(model));
        QVERIFY(r26(kUsbR26));
    }

    // A job that stopped half-way leaves neither the screen nor the connection to the next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void cleanupTestCase() { m_simulators.clear(); }

    // The simulated OQT-R69P reports a position fix with three bars (no GPS time), which the
    // status line's polls bring into the live status data; the page shows it as it opens, as the
    // Control window does, not the form's "no signal" until the next answer.
    void gpsReceiverAsTheStatusReportsIt()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(kNetworkModule));
        const Vtl15CplStatusData& status =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        QTRY_VERIFY_WITH_TIMEOUT(status.isGps2dFix() && status.gpsSignalLevel() == 3,
                                 VtlTest::kWaitTimeoutMs);
        ui()->mainWindow()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        Vtl15CwsAnalyzerSettings* screen = VtlTest::shownAnalyzerSettings();
        QVERIFY(screen);
        Vtl15CwvasTimeSecurity* page = screen->pageTimeSecurity();
        QVERIFY(page->isVisible());
        const auto* text = page->findChild<QLabel*>(QStringLiteral("label_gpsSignalText"));
        const auto* icon = page->findChild<QLabel*>(QStringLiteral("label_gpsSignalIcon"));
        QVERIFY(text && icon);
        QCOMPARE(text->text(), QStringLiteral("YES (2D)"));
        QCOMPARE(
            icon->pixmap(Qt::ReturnByValue).toImage(),
            QPixmap(QStringLiteral(":/pixmaps/dialogs/generals/graph_gps_signal_3.png")).toImage());
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // The analyzer three hours behind; Set puts it to the PC clock; the zone and then summer time
    // follow, each keeping the clock; all of it arrives and is shown after a fresh read.
    void clockZoneAndSummerTimeFromThePc_data() { addModelRows(); }
    void clockZoneAndSummerTimeFromThePc()
    {
        QFETCH(QString, model);
        QFETCH(bool, hasTimeZone);
        const QDateTime utcNow = QDateTime::currentDateTimeUtc();
        QVERIFY(logRecordingUntil(model, utcNow.addSecs(-kRecordingEndedSecsAgo)));
        putClockAhead(model, -kClockBehindSecs);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model));

        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);
        // The clock read: the page shows the analyzer's time, not the PC's.
        QTRY_VERIFY_WITH_TIMEOUT(showsAround(page, analyzerLocalNow(model)),
                                 VtlTest::kWaitTimeoutMs);
        auto* zones = page->findChild<QComboBox*>(QStringLiteral("timeZone_comboBox"));
        auto* summerTime = page->findChild<QCheckBox*>(QStringLiteral("timeZone_checkBox"));
        QVERIFY(zones && summerTime);
        QCOMPARE(zones->isEnabled(), hasTimeZone);
        QCOMPARE(summerTime->isEnabled(), hasTimeZone);
        if (hasTimeZone) {
            // The analyzer's own zone is selected once its clock came in.
            QTRY_COMPARE_WITH_TIMEOUT(zones->currentText(),
                                      Vtl15CwvasTimeSecurity::timeZoneText(zoneOf(model)),
                                      VtlTest::kWaitTimeoutMs);
            QCOMPARE(summerTime->isChecked(), summerTimeOf(model));
        }

        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY2(qAbs(clockAheadMs(model)) <= kClockToleranceMs,
                 qPrintable(QString::number(clockAheadMs(model))));

        if (hasTimeZone) {
            // A change of the zone alone keeps the analyzer's clock: it does not run into the
            // recording that ended a minute ago, though the new zone is two hours ahead.
            const int index = Vtl15CwvasTimeSecurity::timeZoneOffsets().indexOf(kZoneMinutes);
            QVERIFY(index >= 0);
            zones->setCurrentIndex(index);
            emit zones->activated(index);
            QTRY_COMPARE_WITH_TIMEOUT(messages.asked().size(), 2, VtlTest::kWaitTimeoutMs);
            QCOMPARE(messages.asked().last(), Message_SettingSetCompleted);
            QCOMPARE(zoneOf(model), kZoneMinutes);
            QVERIFY(!summerTimeOf(model));

            QTest::mouseClick(summerTime, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(messages.asked().size(), 3, VtlTest::kWaitTimeoutMs);
            QCOMPARE(messages.asked().last(), Message_SettingSetCompleted);
            QVERIFY(summerTimeOf(model));
            QCOMPARE(zoneOf(model), kZoneMinutes);
            QVERIFY2(qAbs(clockAheadMs(model)) <= kClockToleranceMs,
                     qPrintable(QString::number(clockAheadMs(model))));
        }
        VtlTest::screenshot(QStringLiteral("clock-set-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        // A fresh read shows what the analyzer keeps.
        page = openAnalyzerSettings();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(showsAround(page, analyzerLocalNow(model)),
                                 VtlTest::kWaitTimeoutMs);
        if (hasTimeZone) {
            QTRY_COMPARE_WITH_TIMEOUT(
                page->findChild<QComboBox*>(QStringLiteral("timeZone_comboBox"))->currentText(),
                Vtl15CwvasTimeSecurity::timeZoneText(kZoneMinutes), VtlTest::kWaitTimeoutMs);
            QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("timeZone_checkBox"))->isChecked());
        }
        VtlTest::screenshot(QStringLiteral("clock-read-back-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QCOMPARE(messages.asked().count(Message_SettingSetCompleted), messages.asked().size());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // The analyzer's clock a day ahead and a recording that ended an hour ago by that clock: the
    // PC's time lies before it, so Set is refused and the analyzer keeps its clock.
    void clockBeforeTheLastRecordingIsRefused_data() { addModelRows(); }
    void clockBeforeTheLastRecordingIsRefused()
    {
        QFETCH(QString, model);
        constexpr qint64 kDaySecs = 24 * 3600;
        QVERIFY(logRecordingUntil(model, QDateTime::currentDateTimeUtc().addSecs(kDaySecs - 3600)));
        putClockAhead(model, kDaySecs);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model));
        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);

        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_EarlierTimeForbidden},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(clockAheadMs(model), kDaySecs * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(showsAround(page, analyzerLocalNow(model)),
                                 VtlTest::kWaitTimeoutMs);
        VtlTest::screenshot(QStringLiteral("clock-refused-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobClock)
#include "tst_userjobclock.moc"
