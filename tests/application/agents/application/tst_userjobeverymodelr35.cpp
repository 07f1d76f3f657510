// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// ctest-part cable: overACable
// ctest-part gsm: "overTheNetwork:OQT-R35 over GSM" "overTheNetwork:OQT-R35B over GSM"
// ctest-part gsm: "overTheNetwork:OQT-R35M over GSM" "overTheNetwork:OQT-R43 over GSM"
// ctest-part gsm: "overTheNetwork:OQT-R69 over GSM" "overTheNetwork:OQT-R82 over GSM"
// ctest-part wifi: "overTheNetwork:OQT-R69 over Wi-Fi" "overTheNetwork:OQT-R82 over Wi-Fi"
// ctest-part wifi: "overTheNetwork:OQT-R69P registered simulator"
// ctest-part radio: byRadio
// ctest-part card: fromACardInAReader
// Every model of the R35 protocol family does its day's jobs from the main window, over each
// medium the simulator plays for it: an analyzer on a USB cable (a pseudo-terminal), one reached
// over GSM or Wi-Fi at its address on loopback, one in range of the XR-9 radio receiver, the
// registered simulated OQT-R69P, and the card of each cabled model in a reader (the R43 line's
// with its points in their second layout). On a link
// the user connects, switches sleep mode and finds the analyzer keeping it and the screen opened
// anew showing it, sets the analyzer's clock from the PC, watches the live voltage, and reads
// point 1 into an analysis whose measurements are the simulator's recorded rows (the registered
// simulator hands over its data folder instead); from a card only the reading is offered. The program runs with "--oqtR82", so that the OQT-R82 is installed beside the others.
// Each connection waits for the whole search of every model's links, some ten seconds.
#include "AnalysisJourney.h"
#include "FakeNetworkUnits.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimModels.h"
#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "SimXr9DriverPort.h"
#include "SimXr9Port.h"
#include "UsbSerialIdentities.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdmXr9.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15Cpl.h"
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
#include <QtWidgets/QToolButton>

#include <atomic>
#include <cmath>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

// How the program reaches the analyzer of a row.
enum Medium : int {
    Medium_Usb,
    Medium_Gsm,
    Medium_WiFi,
    Medium_Radio,
    Medium_RegisteredSimulator,
    Medium_Card
};

constexpr quint16 kPin = 123;
// The code the registered simulator opens with.
constexpr quint16 kSimulatorCode = 472;
const QString kSimulatorSerial = QStringLiteral("WA0000");
// The serial number of the analyzer whose card is put in the reader.
const QString kCardSerial = QStringLiteral("0456");
constexpr int kDownloadTimeoutMs = 120000;
// The whole run, as the file's ctest time-out gives it.
constexpr int kRunTimeoutMs = 900000;
// A port on loopback where no analyzer listens (the discard service, not run here).
constexpr quint16 kClosedPort = 9;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindMs = 3 * 3600 * 1000;
// Long enough for a few 400 ms live polls over a slow link.
constexpr int kPollsMs = 8000;
// The day the simulator's cards record (--recording-days 1) and its 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr qint64 kRowMs = 600000;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// The serial number of the row's analyzer: the card's carries the model's prefix.
QString serialOf(const QString& model, Medium medium)
{
    const QString serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
    if (medium == Medium_RegisteredSimulator)
        return kSimulatorSerial;
    if (medium == Medium_Card)
        return serial.left(2) + kCardSerial;
    return serial;
}

// An analyzer in range of the XR-9 receiver on the PC's USB (simulated inside the program's port:
// a pseudo-terminal has no modem-control lines), with its card.
struct RadioRig
{
    // Without inRange the receiver hears nobody.
    RadioRig(const Vtl::SimR35Identity& identity, bool inRange)
        : analyzer(identity, nullptr, nullptr)
        , peer(&analyzer, nullptr)
        , receiver(inRange ? QList<Vtl::SimXr9Port::Analyzer>{{identity, &peer}}
                           : QList<Vtl::SimXr9Port::Analyzer>())
    {
    }

    Vtl::SimR35Analyzer analyzer;
    Vtl::SimR35Peer peer;
    Vtl::SimXr9Port receiver;
    Vtl::SimXr9DriverPort::Record record;
};

// The receiver the program's radio links open now. Rigs are never deleted: a link may hold its
// port until the program ends.
std::atomic<RadioRig*> g_radio{nullptr};

// The medium the present unit is reached on, as the program names it.
Vtl15Imd::Medium linkMedium(Medium medium)
{
    switch (medium) {
    case Medium_Usb: return Vtl15Imd::Medium_Usb;
    case Medium_WiFi: return Vtl15Imd::Medium_WiFi;
    case Medium_Radio: return Vtl15Imd::Medium_Radio;
    case Medium_Card: return Vtl15Imd::Medium_SDCard;
    case Medium_Gsm:
    case Medium_RegisteredSimulator: break;
    }
    return Vtl15Imd::Medium_GSM;
}

// The least L1 voltage the live measurements show; NaN before the first poll.
float liveVoltage()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data().value(0, 0);
}

} // namespace

class TstUserJobEveryModelR35 : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEveryModelR35(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

    // The radio links take their receiver's port when the program installs them.
    static bool prepareStart(VtlTest::JourneyProgram& program)
    {
        program.setProgramArguments({QStringLiteral("--oqtR82")});
        // Qt Test's watchdog misses the start of a row that follows the last one at once and
        // then times the rows together: the file's own time-out bounds the run instead.
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kRunTimeoutMs));
        // The XR-9 receiver plugged in, no analyzer in range until a radio row.
        g_radio.store(new RadioRig(Vtl::SimR35Identity{}, false));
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
    std::unique_ptr<Vtl::SimThread> m_simulator;
    // The analyzer the row's jobs check: the simulator's, or the one in radio range.
    Vtl::SimR35Analyzer* m_analyzer = nullptr;
    QString m_cardFolder;

    // The analyzer in radio range, its card written as the simulator writes its own, and its
    // registration for the radio.
    bool startRadioAnalyzer(const Vtl::SimR35Identity& identity)
    {
        const QString card = m_program.home() + QStringLiteral("/card-radio-") + identity.model;
        if (!Vtl::SimCard::generate(card, identity, 1, {}, defaultAnalyzerKey())
            || !Vtl::SimRecordingCard::writeDays(card, identity, defaultAnalyzerKey(), kRecordedDay,
                                                 1))
            return false;
        auto* rig = new RadioRig(identity, true);
        rig->analyzer.setCardFolder(card);
        g_radio.store(rig);
        m_analyzer = &rig->analyzer;
        const Vtl15Imd registered(QStringLiteral("Meter"), identity.serialNumber, QString(),
                                  QString(), identity.model, QString(), Vtl15Imd::Medium_Radio);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        const int known = devices->indexOf(identity.model, identity.serialNumber);
        if (known >= 0)
            devices->removeAt(known);
        return devices->add(Vtl15CmgAnalyzerUnit(registered, QVariant(int(kPin)))) == Status_Ok
            && devices->save() == Status_Ok;
    }

    // The row's analyzer: its simulator with a card of one recorded day, or (for the card) the
    // card alone in the reader, the only one there.
    bool startAnalyzer(const QString& model, Medium medium, const QString& serial)
    {
        if (medium == Medium_Card) {
            QDir root(m_program.cardRoot());
            if (!root.removeRecursively() || !QDir().mkpath(root.path()))
                return false;
            return VtlTest::putRecordedCardInReader(m_program, model, serial, kPin, kRecordedDay,
                                                    1);
        }
        Vtl::SimOptions options;
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serial;
        identity.pin = medium == Medium_RegisteredSimulator ? kSimulatorCode : kPin;
        if (medium == Medium_Radio)
            return startRadioAnalyzer(identity);
        options.analyzers = {identity};
        m_cardFolder = m_program.home() + QStringLiteral("/card-") + model + QLatin1Char('-')
            + QString::number(medium);
        options.cardFolder = m_cardFolder;
        options.identityKey = defaultAnalyzerKey();
        options.recordingDays = 1;
        if (medium == Medium_Usb) {
            options.transport = Vtl::SimOptions::Transport_Pty;
            options.registryFile = m_program.portRegistry();
        } else {
            options.transport = Vtl::SimOptions::Transport_Tcp;
            options.port = 0;
        }
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        if (!m_simulator->start())
            return false;
        m_analyzer = m_simulator->analyzer();
        const quint16 port =
            quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
        if (medium == Medium_RegisteredSimulator)
            return VtlTest::pointSimulatorAt(model, port);
        if (medium == Medium_Usb)
            return true;
        // Registered with its addresses as the analyzer database keeps them. Reached over Wi-Fi,
        // its GSM address is one where nothing listens.
        Vtl15CmgAnalyzerUnit unit = VtlTest::FakeNetworkUnits::gsmUnit(
            model, serial, QStringLiteral("127.0.0.1"), medium == Medium_Gsm ? port : kClosedPort);
        if (medium == Medium_WiFi) {
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.enabled"),
                                          QStringLiteral("TRUE"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.ip"),
                                          QStringLiteral("127.0.0.1"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.port"), QString::number(port),
                                          false);
        }
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        const int known = devices->indexOf(model, serial);
        if (known >= 0)
            devices->removeAt(known);
        return devices->add(unit) == Status_Ok && devices->save() == Status_Ok;
    }

    // Analyzer settings from the main window, once its time-and-security page has read the
    // analyzer.
    static Vtl15CwvasTimeSecurity* openAnalyzerSettings()
    {
        ui()->mainWindow()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        if (!QTest::qWaitFor([] { return VtlTest::shownAnalyzerSettings() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwvasTimeSecurity* page = VtlTest::shownAnalyzerSettings()->pageTimeSecurity();
        if (!QTest::qWaitFor(
                [page] { return page->isVisible() && page->pendingTaskIds().isEmpty(); },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return page;
    }

    static QCheckBox* sleepBox(QWidget* page)
    {
        return page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"));
    }

    // Sleep mode switched on the page: the analyzer keeps it, and a fresh read shows it. Then
    // the clock, three hours behind, set from the PC.
    void settingsAndClock(VtlTest::MessageAnswers& messages)
    {
        Vtl::SimR35Analyzer* analyzer = m_analyzer;
        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);
        const bool before = analyzer->configuration().sleepMode();
        QCOMPARE(sleepBox(page)->isChecked(), before);
        QTest::mouseClick(sleepBox(page), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingsWriteCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer->configuration().sleepMode(), !before);
        messages.clear();

        analyzer->setClockAheadMs(-kClockBehindMs);
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY2(qAbs(analyzer->clockAheadMs()) <= kClockToleranceMs,
                 qPrintable(QString::number(analyzer->clockAheadMs())));
        QVERIFY(VtlTest::closeAnalyzerSettings());

        page = openAnalyzerSettings();
        QVERIFY(page);
        QCOMPARE(sleepBox(page)->isChecked(), !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        messages.clear();
    }

    // Live mode from the main window: the measurements show the simulator's 230 V.
    static void liveVoltageShown()
    {
        ui()->mainWindow()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* screen = ui()->liveModeScreen();
        QVERIFY(screen);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(liveVoltage()), kPollsMs);
        QVERIFY2(std::fabs(liveVoltage() - 230.0f) < 30.0f,
                 qPrintable(QString::number(liveVoltage())));
        ui()->closeLiveModeScreen();
    }

    // The measurements of the shown analysis in the user's aggregation: every 10-minute row of
    // the recorded day holds the mean L1 voltage the simulator recorded in it.
    static void recordedRowsShown()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview(),
                                 VtlTest::kWaitTimeoutMs);
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        QVERIFY(userData);
        QTest::mouseClick(userData, Qt::LeftButton);
        const Vtl15CmstAggregateQTableModel* table =
            VtlTest::tableModel(*ScriptedRunWidgets::measurementsPreview());
        QTRY_VERIFY_WITH_TIMEOUT(table && table->rowCount() == kRowsOfTheDay,
                                 VtlTest::kWaitTimeoutMs);
        const int column = VtlTest::meanL1VoltageColumn(*table);
        QVERIFY2(column > 0, "no mean L1 voltage of 10 minutes");
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        for (int row = 0; row < kRowsOfTheDay; ++row) {
            const qint64 from = midnight + row * kRowMs;
            const double expected = signal.meanVoltsRms(MeasureChannel_L1N, from, from + kRowMs);
            const QString text = table->data(table->index(row, column)).toString().trimmed();
            bool ok = false;
            const double value = QLocale().toDouble(text, &ok);
            QVERIFY2(
                ok && qAbs(value - expected) < 0.006,
                qPrintable(
                    QStringLiteral("row %1: %2 instead of %3").arg(row).arg(text).arg(expected)));
        }
    }

    // The models with a USB cable, a radio module and a card of their own.
    static QStringList cabledModels()
    {
        return {QStringLiteral("OQT-R35"), QStringLiteral("OQT-R35B"), QStringLiteral("OQT-R35M"),
                QStringLiteral("OQT-R43"), QStringLiteral("OQT-R69"),  QStringLiteral("OQT-R82")};
    }
    static void addColumns()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("medium");
    }

    // Connects to the row's analyzer and does every job offered over the medium.
    void doTheJobs()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        const QString serial = serialOf(model, Medium(medium));
        QVERIFY(startAnalyzer(model, Medium(medium), serial));
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(
            serial, medium == Medium_RegisteredSimulator ? QString() : QString::number(kPin)));
        const Vtl15Imd present = Vtl15CagUnitsTransfer::instance()->presentUnit().medium();
        QCOMPARE(present.module(), model);
        QCOMPARE(int(present.medium()), int(linkMedium(Medium(medium))));
        if (medium != Medium_Card) {
            settingsAndClock(messages);
            if (QTest::currentTestFailed())
                return;
            liveVoltageShown();
            if (QTest::currentTestFailed())
                return;
        }
        // An analysis shown from the row before is given up when the user is asked; the
        // registered simulator's data folder, opened as a file, asks once more.
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(ui()->existingScreen(ScreenType_Analysis));
        QList<int> questions;
        if (shown && shown->isLoaded()) {
            questions.append(Message_OpenAnalysis);
            if (medium == Medium_RegisteredSimulator)
                questions.append(Message_OpenNewAnalysisFile);
        }
        const QString saved = m_program.home() + QLatin1Char('/')
            + QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
            + QLatin1Char('.') + Vtl::simModelDescription(model)->familyKey();
        // The registered simulator hands over the data folder it names, which the program finds
        // in its working folder when it runs in the simulator's card folder (as scripts/run
        // starts the two).
        const QString working = QDir::currentPath();
        if (medium == Medium_RegisteredSimulator)
            QDir::setCurrent(m_cardFolder);
        const bool read = VtlTest::readPointIntoAnalysis(saved, kDownloadTimeoutMs);
        QDir::setCurrent(working);
        QVERIFY(read);
        if (medium != Medium_RegisteredSimulator)
            QVERIFY(QFileInfo(saved).size() > 0);
        recordedRowsShown();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(messages.asked(), questions);
    }

private slots:
    // The network media the analyzers are searched on, as the program options' media page
    // switches them on (a fresh installation searches neither).
    void initTestCase()
    {
        Vtl15Cpd* media = Vtl15CagPresenterMedia::instance()->media();
        media->gprs().setEnabled(true);
        media->wifi().setEnabled(true);
    }

    // A row that stopped half-way leaves neither a screen, the connection nor its analyzer to the
    // next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        ui()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
        m_analyzer = nullptr;
        g_radio.store(new RadioRig(Vtl::SimR35Identity{}, false));
        // The row's registration goes with its analyzer.
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        for (int i = devices->count() - 1; i >= 0; --i) {
            const Vtl15Imd::Medium medium = devices->device(i).medium().medium();
            if ((medium == Vtl15Imd::Medium_GSM || medium == Vtl15Imd::Medium_Radio)
                && !devices->isSimulatorUnit(devices->device(i)))
                devices->removeAt(i);
        }
        devices->save();
    }

    // The models on a USB cable, and reached over the network: over GSM at their address, the
    // Wi-Fi models also over Wi-Fi, and the registered simulator.
    void overACable_data()
    {
        addColumns();
        for (const QString& model : cabledModels())
            QTest::addRow("%s on USB", qPrintable(model)) << model << int(Medium_Usb);
    }
    void overACable() { doTheJobs(); }

    void overTheNetwork_data()
    {
        addColumns();
        for (const QString& model : cabledModels())
            QTest::addRow("%s over GSM", qPrintable(model)) << model << int(Medium_Gsm);
        for (const QString& model : {QStringLiteral("OQT-R69"), QStringLiteral("OQT-R82")})
            QTest::addRow("%s over Wi-Fi", qPrintable(model)) << model << int(Medium_WiFi);
        QTest::newRow("OQT-R69P registered simulator")
            << QStringLiteral("OQT-R69P") << int(Medium_RegisteredSimulator);
    }
    void overTheNetwork() { doTheJobs(); }

    void byRadio_data()
    {
        addColumns();
        for (const QString& model : cabledModels())
            QTest::addRow("%s by radio", qPrintable(model)) << model << int(Medium_Radio);
    }
    void byRadio() { doTheJobs(); }

    // The cards of the R35 and its variants, and of the R43 line, whose card session reads the
    // points in their second layout.
    void fromACardInAReader_data()
    {
        addColumns();
        for (const QString& model : cabledModels())
            QTest::addRow("%s card", qPrintable(model)) << model << int(Medium_Card);
    }
    void fromACardInAReader() { doTheJobs(); }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobEveryModelR35)
#include "tst_userjobeverymodelr35.moc"
