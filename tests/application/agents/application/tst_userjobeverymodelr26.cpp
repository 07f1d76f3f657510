// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 300
// Every model of the R18 and R26 lines does its jobs from the main window, over each medium the
// simulator plays for it: the OQT-R18, OQT-R26, OQT-R26K and OQT-R26Kx on USB cables
// (pseudo-terminals) and on their memory cards in a reader, the OQT-R26Kx also on its network
// port (registered with its address, searched once "TCP/IP over GSM" is on), the simulated
// OQT-R18P registered on loopback TCP. On a link the user switches sleep mode and reads it back,
// sets the analyzer's clock to the PC's and watches the live measurements; on every medium point
// 1's recorded day is read and imported, and the analysis shows the voltages and the frequency the
// simulator recorded. One program start serves all rows.
#include "AnalysisJourney.h"
#include "ModelJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR26Settings.h"
#include "SimR35Analyzer.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <map>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

enum Medium {
    Medium_Usb,
    Medium_Card,
    Medium_Registered,
    Medium_Network,
};

// The simulated OQT-R18P the program registers, with its access code.
const QString kRegisteredModel = QStringLiteral("OQT-R18P");
const QString kRegisteredSerial = QStringLiteral("RA0000");
constexpr quint16 kRegisteredCode = 472;
// The OQT-R26Kx on its Ethernet port, entered in the analyzer database with its address.
const QString kNetworkModel = QStringLiteral("OQT-R26Kx");
const QString kNetworkSerial = QStringLiteral("280789");
const QStringList kUsbModels = {QStringLiteral("OQT-R18"), QStringLiteral("OQT-R26"),
                                QStringLiteral("OQT-R26K"), QStringLiteral("OQT-R26Kx")};
constexpr quint16 kPin = 123;
// The day every analyzer has recorded on point 1, in 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr int kJobTimeoutMs = 120000;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindSecs = 3 * 3600;
// Long enough for a few live polls over a slow link.
constexpr int kPollsMs = 8000;

bool isR26(const QString& model)
{
    return model.startsWith(QLatin1String("OQT-R26"));
}

// The serial number of the analyzer of the row: a card taken out of another analyzer of the
// model carries a number of its own.
QString serialOf(const QString& model, int medium)
{
    if (medium == Medium_Registered)
        return kRegisteredSerial;
    if (medium == Medium_Network)
        return kNetworkSerial;
    QString serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
    if (medium == Medium_Card)
        serial.replace(serial.size() - 4, 4, QStringLiteral("0456"));
    return serial;
}

// The rows of a job: every model on every medium it has, cards only where the job reads one.
void addRows(bool withCards)
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("medium");
    for (const QString& model : kUsbModels) {
        QTest::newRow(qPrintable(model + QStringLiteral(" on USB"))) << model << int(Medium_Usb);
        if (withCards)
            QTest::newRow(qPrintable(model + QStringLiteral(" card in a reader")))
                << model << int(Medium_Card);
    }
    QTest::newRow("OQT-R26Kx over TCP") << kNetworkModel << int(Medium_Network);
    QTest::newRow("OQT-R18P registered over TCP") << kRegisteredModel << int(Medium_Registered);
}

} // namespace

class TstUserJobEveryModelR26 : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEveryModelR26(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    // The analyzer on each link, by model and medium.
    std::map<std::pair<QString, int>, std::unique_ptr<Vtl::SimThread>> m_simulators;
    QString m_startFolder;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    QString cardFolderOf(const QString& model, int medium) const
    {
        return m_program.home() + QStringLiteral("/card-%1-%2").arg(model).arg(medium);
    }

    Vtl::SimR35Analyzer* r35(const QString& model, int medium) const
    {
        return m_simulators.at({model, medium})->analyzer();
    }
    Vtl::SimR26Peer* r26(const QString& model, int medium) const
    {
        return m_simulators.at({model, medium})->r26Peer();
    }

    bool storedSleepMode(const QString& model, int medium) const
    {
        return isR26(model) ? r26(model, medium)->settings().protection().sleepMode()
                            : r35(model, medium)->configuration().sleepMode();
    }
    qint64 clockAheadMs(const QString& model, int medium) const
    {
        return isR26(model) ? r26(model, medium)->settings().clockOffsetSecs() * 1000
                            : r35(model, medium)->clockAheadMs();
    }
    void putClockAhead(const QString& model, int medium, qint64 secs) const
    {
        if (isR26(model))
            r26(model, medium)->setClockOffsetSecs(secs);
        else
            r35(model, medium)->setClockAheadMs(secs * 1000);
    }

    // An analyzer on loopback TCP at a free port with its recorded card; its port, or 0 when it
    // did not start.
    quint16 startOnTcp(const QString& model, const QString& serial, quint16 code, int medium)
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        options.cardFolder = cardFolderOf(model, medium);
        options.identityKey = Vtl15::defaultAnalyzerKey();
        options.recordingDays = 1;
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serial;
        identity.pin = code;
        options.analyzers = {identity};
        auto simulator = std::make_unique<Vtl::SimThread>(options);
        if (!simulator->start())
            return 0;
        const quint16 port = quint16(simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        m_simulators[{model, medium}] = std::move(simulator);
        return port;
    }

    // An analyzer entered in the analyzer database as the user enters it: its serial number,
    // its PIN and its address on the network.
    static bool registerAt(const QString& model, const QString& serial, quint16 pin, quint16 port)
    {
        const Vtl15Imd descriptor(model, serial, QString(), QString(), model, QString(),
                                  Vtl15Imd::Medium_Undefined);
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("ip"), QStringLiteral("127.0.0.1"), false);
        info.setItem(QStringLiteral("port"), QString::number(port), false);
        const Vtl15CmgAnalyzerUnit unit(descriptor, QVariant(QString::number(pin)),
                                        Vtl15CmtDateTime::fromQDate(QDate::currentDate()), false, 1,
                                        false, QString(), info);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        return devices->add(unit) == Status_Ok && devices->save() == Status_Ok;
    }

    // Connects to the analyzer of the row; a card is first put into the reader alone.
    bool connectTo(const QString& model, int medium)
    {
        if (medium == Medium_Card) {
            QDir(m_program.cardRoot()).removeRecursively();
            if (!VtlTest::putRecordedCardInReader(m_program, model, serialOf(model, medium), kPin,
                                                  kRecordedDay, 1))
                return false;
        }
        // The program's simulator opens with the code it registered; the user types the PIN of
        // every other analyzer.
        return VtlTest::connectFromMainWindow(serialOf(model, medium),
                                              medium == Medium_Registered ? QString()
                                                                          : QString::number(kPin));
    }

private slots:
    void initTestCase()
    {
        for (const QString& model : kUsbModels) {
            auto simulator = VtlTest::startUsbAnalyzer(m_program, model, kPin,
                                                       cardFolderOf(model, Medium_Usb), 1);
            QVERIFY2(simulator, qPrintable(model));
            m_simulators[{model, Medium_Usb}] = std::move(simulator);
            QVERIFY2(isR26(model) ? bool(r26(model, Medium_Usb)) : bool(r35(model, Medium_Usb)),
                     qPrintable(model));
        }
        // The simulated OQT-R18P, the program's unit of it pointed at it.
        const quint16 registered =
            startOnTcp(kRegisteredModel, kRegisteredSerial, kRegisteredCode, Medium_Registered);
        QVERIFY(registered != 0);
        QVERIFY(VtlTest::pointSimulatorAt(kRegisteredModel, registered));
        const quint16 network = startOnTcp(kNetworkModel, kNetworkSerial, kPin, Medium_Network);
        QVERIFY(network != 0);
        QVERIFY(registerAt(kNetworkModel, kNetworkSerial, kPin, network));
        // The search takes the analyzers registered with an address once the medium is on, as
        // the media options' "TCP/IP over GSM" box switches it.
        Vtl15CagPresenterMedia::instance()->media()->gprs().setEnabled(true);
        m_startFolder = QDir::currentPath();
    }

    // A job that stopped half-way leaves neither a screen nor the connection to the next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        ui()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        QDir::setCurrent(m_startFolder);
    }

    void cleanupTestCase() { m_simulators.clear(); }

    // Sleep mode switched on the page is one write the analyzer confirms and keeps; the screen
    // opened anew shows it from a fresh read.
    void sleepModeSentAndReadBack_data() { addRows(false); }
    void sleepModeSentAndReadBack()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model, medium));
        Vtl15CwvasTimeSecurity* page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        auto* sleep = page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"));
        QVERIFY(sleep);
        const bool before = storedSleepMode(model, medium);
        QCOMPARE(sleep->isChecked(), before);
        QTest::mouseClick(sleep, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingsWriteCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(storedSleepMode(model, medium), !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isChecked(),
                 !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // The analyzer three hours behind; Set puts it to the PC clock.
    void clockSetToThePc_data() { addRows(false); }
    void clockSetToThePc()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        putClockAhead(model, medium, -kClockBehindSecs);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model, medium));
        Vtl15CwvasTimeSecurity* page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY2(qAbs(clockAheadMs(model, medium)) <= kClockToleranceMs,
                 qPrintable(QString::number(clockAheadMs(model, medium))));
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Live mode shows the simulator's 230 V and 50 Hz within a few polls.
    void liveMeasurementsShown_data() { addRows(false); }
    void liveMeasurementsShown()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model, medium));
        ui()->mainWindow()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* screen = ui()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        auto value = [](int row, int column) {
            return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data().value(
                row, column);
        };
        // L1 to N, or L1 to L2 on a point without neutral; the frequency row.
        auto voltage = [&value] { return std::isnan(value(0, 0)) ? value(0, 4) : value(0, 0); };
        auto frequency = [&value] {
            for (int column = 0; column < Vtl15CplMeasurementsData::kPhaseCount; ++column) {
                if (!std::isnan(value(2, column)))
                    return value(2, column);
            }
            return std::nanf("");
        };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()) && !std::isnan(frequency()), kPollsMs);
        QVERIFY2(std::fabs(voltage() - 230.0f) < 5.0f, qPrintable(QString::number(voltage())));
        QVERIFY2(std::fabs(frequency() - 50.0f) < 0.1f, qPrintable(QString::number(frequency())));
        QCOMPARE(messages.asked(), QList<int>());
        ui()->closeLiveModeScreen();
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Point 1 read, its recorded day imported, and the user's measurements are the recorded
    // signal's, row by row.
    void recordingReadAndImported_data() { addRows(true); }
    void recordingReadAndImported()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        VtlTest::MessageAnswers messages;
        // A simulated analyzer hands its recording over as a folder beside the program.
        if (medium == Medium_Registered)
            QVERIFY(QDir::setCurrent(cardFolderOf(model, medium)));
        QVERIFY(connectTo(model, medium));
        const QString saved = m_program.home() + QLatin1Char('/') + QString(model).remove('-')
            + QString::number(medium)
            + (isR26(model) ? QStringLiteral(".oqtR26") : QStringLiteral(".oqtR18"));
        QVERIFY(VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs));
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        const QString differs =
            VtlTest::recordedRowsDiffer(preview->tableModel(), kRecordedDay, kRowsOfTheDay);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobEveryModelR26)
#include "tst_userjobeverymodelr26.moc"
