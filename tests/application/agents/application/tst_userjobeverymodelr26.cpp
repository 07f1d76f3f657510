// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// ctest-part sleep: sleepModeSentAndReadBack
// ctest-part clock: clockSetToThePc
// ctest-part live: liveMeasurementsShown
// ctest-part cable: "recordingReadAndImported:OQT-R18 on USB"
// ctest-part cable: "recordingReadAndImported:OQT-R18 card in a reader"
// ctest-part cable: "recordingReadAndImported:OQT-R26 on USB"
// ctest-part cable: "recordingReadAndImported:OQT-R26 card in a reader"
// ctest-part cable: "recordingReadAndImported:OQT-R26K on USB"
// ctest-part cable: "recordingReadAndImported:OQT-R26K card in a reader"
// ctest-part cable: "recordingReadAndImported:OQT-R26Kx on USB"
// ctest-part cable: "recordingReadAndImported:OQT-R26Kx card in a reader"
// ctest-part away: "recordingReadAndImported:OQT-R26Kx over TCP"
// ctest-part away: "recordingReadAndImported:OQT-R18P registered over TCP"
// ctest-part away: "recordingReadAndImported:OQT-R26 by radio"
// ctest-part away: "recordingReadAndImported:OQT-R26K by radio"
// ctest-part away: "recordingReadAndImported:OQT-R26Kx by radio"
// Every model of the R18 and R26 lines does its jobs from the main window, over each medium the
// simulator plays for it: the OQT-R18, OQT-R26, OQT-R26K and OQT-R26Kx on USB cables
// (pseudo-terminals) and on their memory cards in a reader, the OQT-R26Kx also on its network
// port (registered with its address, searched once "TCP/IP over GSM" is on), the OQT-R26,
// OQT-R26K and OQT-R26Kx in range of the XR-9 radio receiver on the PC's USB (simulated inside
// the program's port: a pseudo-terminal has no modem-control lines; the OQT-R18 has no radio;
// the radio brings long answers in pieces with pauses between them),
// the simulated OQT-R18P registered on loopback TCP. On a link the user switches sleep mode and reads it back,
// sets the analyzer's clock to the PC's and watches the live measurements; on every medium point
// 1's recorded day is read and imported, and the analysis shows the voltages and the frequency the
// simulator recorded, and on the R26 family's rows the day's events (its 26-byte event records)
// on the events page. One program start serves all rows.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ModelJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimModels.h"
#include "SimR26Card.h"
#include "SimR26Peer.h"
#include "SimR26Settings.h"
#include "SimR35Analyzer.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "UsbSerialIdentities.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdmXr9.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <atomic>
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
    // In range of the XR-9 radio receiver.
    Medium_Radio,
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
// The models with the XR-9 radio module.
const QStringList kRadioModels = {QStringLiteral("OQT-R26"), QStringLiteral("OQT-R26K"),
                                  QStringLiteral("OQT-R26Kx")};
constexpr quint16 kPin = 123;
// The radio brings the answers in pieces of this size, with a pause before each: a block of a
// recorded file comes in many.
constexpr int kRadioPieceBytes = 16;
// The day every analyzer has recorded on point 1, in 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr int kJobTimeoutMs = 120000;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindSecs = 3 * 3600;
// Long enough for a few live polls over a slow link.
constexpr int kPollsMs = 8000;
// The whole run, as the file's ctest time-out gives it.
constexpr int kRunTimeoutMs = 900000;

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
    if (medium == Medium_Radio)
        serial.replace(serial.size() - 4, 4, QStringLiteral("0791"));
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
    for (const QString& model : kRadioModels)
        QTest::newRow(qPrintable(model + QStringLiteral(" by radio")))
            << model << int(Medium_Radio);
}

// An R26-family analyzer in range of the XR-9 receiver, with its card; without inRange the
// receiver hears nobody.
struct RadioRig
{
    RadioRig(const Vtl::SimR35Identity& identity, bool inRange)
        : peer(identity, nullptr, nullptr)
        , receiver(inRange ? QList<Vtl::SimXr9Port::Analyzer>{{identity, &peer}}
                           : QList<Vtl::SimXr9Port::Analyzer>())
    {
    }

    Vtl::SimR26Peer peer;
    Vtl::SimXr9Port receiver;
    Vtl::SimXr9DriverPort::Record record;
};

// The receiver the program's radio links open now. Rigs are never deleted: a link may hold its
// port until the program ends.
std::atomic<RadioRig*> g_radio{nullptr};
RadioRig* silentReceiver()
{
    static RadioRig* const rig = new RadioRig(Vtl::SimR35Identity{}, false);
    return rig;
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

    // The XR-9 receiver plugged in before the start, as the radio links take their port factory
    // when the program installs them; nobody in range until a radio row.
    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        // Qt Test's watchdog misses the start of a row that follows the last one at once and
        // then times the rows together: the file's own time-out bounds the run instead.
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kRunTimeoutMs));
        g_radio.store(silentReceiver());
        const UsbSerialIdentity* receiver = usbSerialIdentity(QStringLiteral("XR9"));
        if (!receiver
            || !Vtl15CesUsbSerialEnumerator::registerPort(
                program.portRegistry(), receiver->vendorId, receiver->productId,
                QString::fromLatin1(Vtl::SimXr9DriverPort::kPortName)))
            return false;
        Vtl15CdmXr9::setDefaultPortFactory([](const QString& name) {
            RadioRig* rig = g_radio.load();
            return std::make_unique<Vtl::SimXr9DriverPort>(&rig->receiver, &rig->record, name);
        });
        return true;
    }

private:
    VtlTest::JourneyProgram& m_program;
    // The analyzer on each link, by model and medium.
    std::map<std::pair<QString, int>, std::unique_ptr<Vtl::SimThread>> m_simulators;
    // By model, in range of the receiver during the model's radio rows.
    std::map<QString, RadioRig*> m_radio;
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
        if (medium == Medium_Radio)
            return &m_radio.at(model)->peer;
        return m_simulators.at({model, medium})->r26Peer();
    }

    // The model's analyzer for the radio with its card of one recorded day on point 1, written
    // as the simulator writes its own, and entered in the analyzer database.
    bool makeRadioAnalyzer(const QString& model)
    {
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serialOf(model, Medium_Radio);
        identity.pin = kPin;
        const QString card = cardFolderOf(model, Medium_Radio);
        if (!Vtl::SimR26Card::generate(card, identity, 1, {}, Vtl15::defaultAnalyzerKey())
            || !Vtl::SimRecordingCard::writeDays(card, identity, Vtl15::defaultAnalyzerKey(),
                                                 kRecordedDay, 1))
            return false;
        // The radio lists only the analyzers entered in the analyzer database.
        const Vtl15Imd registered(model, identity.serialNumber, QString(), QString(), model,
                                  QString(), Vtl15Imd::Medium_Radio);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        if (devices->add(Vtl15CmgAnalyzerUnit(registered, QVariant(int(kPin)))) != Status_Ok
            || devices->save() != Status_Ok)
            return false;
        auto* rig = new RadioRig(identity, true);
        rig->peer.setCardFolder(card);
        rig->receiver.setRadioPieceBytes(kRadioPieceBytes);
        m_radio[model] = rig;
        return true;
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
        if (medium == Medium_Radio)
            g_radio.store(m_radio.at(model));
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
        for (const QString& model : kRadioModels)
            QVERIFY2(makeRadioAnalyzer(model), qPrintable(model));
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
        g_radio.store(silentReceiver());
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
        QStringList warnings;
        {
            const VtlTest::WarningCollector collector(&warnings);
            QVERIFY(VtlTest::readPointIntoAnalysis(saved, kJobTimeoutMs));
        }
        // The read and the import say nothing of what the family does not record (RMS values).
        for (const QString& warning : qAsConst(warnings)) {
            QVERIFY2(!warning.contains(QStringLiteral("not implemented")), qPrintable(warning));
            QVERIFY2(!warning.contains(QStringLiteral("Invalid code")), qPrintable(warning));
        }
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        const QString differs =
            VtlTest::recordedRowsDiffer(VtlTest::tableModel(*preview), kRecordedDay, kRowsOfTheDay);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        if (isR26(model)) {
            recordedEventsShown();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

private:
    // The events page of the analysis shown lists the recorded day's dip of L1, swell of L2 and
    // interruption of L3, the first one the dip with its begin and residual voltage.
    void recordedEventsShown()
    {
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        int rows = 0;
        int waveforms = 0;
        QVERIFY(VtlTest::shownEvents(&rows, &waveforms));
        QCOMPARE(rows, signal.disturbances().size());
        auto* events = ui()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
        QVERIFY(events && events->currentPage() && events->currentPage()->eventsModel());
        const Vtl15CmstSingleEvent first = events->currentPage()->eventsModel()->eventAt(0);
        const Vtl::SimDisturbance& dip = signal.disturbances().first();
        const Vtl15CmgValueType type = first.eventId().valueType();
        QCOMPARE(int(type.measureType()), 0);
        QCOMPARE(int(type.channel()), dip.phase);
        QCOMPARE(int(type.value()), int(dip.kind));
        QCOMPARE(qint64(first.begin().nanoseconds() / 1000000), dip.beginMs);
        QCOMPARE(first.extremeValue(), float(dip.volts));
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobEveryModelR26)
#include "tst_userjobeverymodelr26.moc"
