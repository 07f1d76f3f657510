// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// ctest-part cable: "everyJobOfTheModel:OQT-R57 on USB" "everyJobOfTheModel:OQT-R57 memory card"
// ctest-part cable: "everyJobOfTheModel:HQZ-R57 on USB" "everyJobOfTheModel:HQZ-R57 memory card"
// ctest-part away: "everyJobOfTheModel:OQT-R57 by radio" "everyJobOfTheModel:HQZ-R57 by radio"
// ctest-part away: "everyJobOfTheModel:OQT-R57 over GSM" "everyJobOfTheModel:HQZ-R57 over GSM"
// ctest-part r64: "everyJobOfTheModel:OQT-R64 on USB" "everyJobOfTheModel:OQT-R64 memory card"
// ctest-part r64: "everyJobOfTheModel:OQT-R64 over GSM" "everyJobOfTheModel:OQT-R64 over Wi-Fi"
// ctest-part r64: "everyJobOfTheModel:OQT-R64 by radio"
// Every job of the OQT-R57, the HQZ-R57 and the OQT-R64, as the user takes it from the main
// window against the simulator, over each medium the test can play: the analyzer on its USB
// cable (a pseudo-terminal), its memory card in a card reader, and the analyzer on loopback TCP
// as the analyzer database reaches it over GSM (and the R64 over its Wi-Fi module's external
// address), with that medium among the active media, and the analyzer in range of the XR-9 radio
// receiver on the PC's USB (simulated inside the program's port: a pseudo-terminal has no
// modem-control lines). (The database entries and the active media
// are set as their dialogs leave them, which other journeys drive.) Each row connects, then does
// the jobs the model has: the analyzer's own settings and clock (the R64 keeps them; the two
// Linux-based meters show every page of Analyzer settings disabled), live mode, and the
// recording read into an analysis (the R64 through its points, the meters through their list of
// recordings) whose measurements are the simulator's recorded values and whose events page lists
// the recorded disturbances with their oscillograms. Over a card no on-line job is offered.
#include "AnalysisJourney.h"
#include "FakeNetworkUnits.h"
#include "MeasurementsPage.h"
#include "ModelFacts.h"
#include "R35LiveFeatures.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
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
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15Cpd.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvR57DataRetrieval.h"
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
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr quint16 kPin = 123;
constexpr int kDownloadTimeoutMs = 120000;
// The whole run, as the file's ctest time-out gives it.
constexpr int kRunTimeoutMs = 900000;
// Long enough for a few live polls over a cable.
constexpr int kPollsMs = 8000;
// The day the simulator's cards record and its 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr qint64 kRowMs = 600000;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindMs = 3 * 3600 * 1000;

enum Medium : int {
    Medium_Usb = 0,
    Medium_Card = 1,
    // Loopback TCP, as the analyzer database reaches the analyzer: at its GSM address, or at
    // the external address of its Wi-Fi module.
    Medium_Gsm = 2,
    Medium_WiFi = 3,
    // In range of the XR-9 radio receiver.
    Medium_Radio = 4
};

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

Vtl15CwsMain* window()
{
    return Vtl15CagUserInterface::instance()->mainWindow();
}

// The serial number of the model's analyzer on the medium: each medium has an analyzer of its
// own (the one on the cable has the model's default number).
QString serialOf(const QString& model, int medium)
{
    static const char* const kNumbers[] = {"0123", "0456", "0789", "0790", "0791"};
    return QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber).left(2)
        + QLatin1String(kNumbers[medium]);
}
QString cardSerialOf(const QString& model)
{
    return serialOf(model, Medium_Card);
}

// An analyzer in range of the XR-9 receiver, with its card; without inRange the receiver hears
// nobody.
struct RadioRig
{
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
RadioRig* silentReceiver()
{
    static RadioRig* const rig = new RadioRig(Vtl::SimR35Identity{}, false);
    return rig;
}

} // namespace

class TstUserJobEveryModelR57 : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEveryModelR57(VtlTest::JourneyProgram& program)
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
    std::map<QString, std::unique_ptr<Vtl::SimThread>> m_usb;
    // By serial number, on loopback TCP.
    std::map<QString, std::unique_ptr<Vtl::SimThread>> m_network;
    // By model, in range of the receiver during the model's radio row.
    std::map<QString, RadioRig*> m_radio;

    // The model's analyzer for the radio, its card written as the simulator writes its own (a
    // Linux-based meter's with its identity block, an R64's in the model's layout), entered in
    // the analyzer database.
    bool makeRadioAnalyzer(const QString& model)
    {
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serialOf(model, Medium_Radio);
        identity.pin = kPin;
        const QString card = m_program.home() + QStringLiteral("/card-") + identity.serialNumber;
        const bool written = isLinuxMeterModel(model)
            ? Vtl::SimLinuxMeterCard::generate(card, identity, defaultAnalyzerKey())
            : Vtl::SimCard::generate(card, identity, 1, {}, defaultAnalyzerKey(),
                                     Vtl::SimCard::programLayout(model));
        if (!written
            || !Vtl::SimRecordingCard::writeDays(card, identity, defaultAnalyzerKey(), kRecordedDay,
                                                 1))
            return false;
        // The radio lists only the analyzers entered in the analyzer database; the meters have
        // no PIN there.
        const Vtl15Imd registered(model, identity.serialNumber, QString(), QString(), model,
                                  QString(), Vtl15Imd::Medium_Radio);
        const QVariant code = isLinuxMeterModel(model) ? QVariant() : QVariant(int(kPin));
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        if (devices->add(Vtl15CmgAnalyzerUnit(registered, code)) != Status_Ok
            || devices->save() != Status_Ok)
            return false;
        auto* rig = new RadioRig(identity, true);
        rig->analyzer.setCardFolder(card);
        m_radio[model] = rig;
        return true;
    }

    // The analyzer on loopback TCP with its recorded card, entered in the analyzer database as
    // its dialogs enter it: its GSM address, or its Wi-Fi module's external address.
    bool startNetworkAnalyzer(const QString& model, int medium)
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Tcp;
        options.port = 0;
        options.cardFolder = m_program.home() + QStringLiteral("/card-") + serialOf(model, medium);
        options.identityKey = defaultAnalyzerKey();
        options.recordingDays = 1;
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serialOf(model, medium);
        identity.pin = kPin;
        options.analyzers = {identity};
        auto simulator = std::make_unique<Vtl::SimThread>(options);
        if (!simulator->start())
            return false;
        const QString port = simulator->endpoint().section(QLatin1Char(':'), -1);
        Vtl15CmgAnalyzerUnit unit = VtlTest::FakeNetworkUnits::gsmUnit(
            model, identity.serialNumber, QStringLiteral("127.0.0.1"), quint16(port.toUInt()));
        if (medium == Medium_WiFi) {
            // Its GSM address leads nowhere; the Wi-Fi module is reached at its external one.
            unit = VtlTest::FakeNetworkUnits::gsmUnit(model, identity.serialNumber,
                                                      QStringLiteral("192.0.2.1"), 4002);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.enabled"),
                                          QStringLiteral("TRUE"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.ip"),
                                          QStringLiteral("127.0.0.1"), false);
            unit.additionalInfo().setItem(QStringLiteral("wifi.ext.port"), port, false);
        }
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        if (devices->add(unit) != Status_Ok || devices->save() != Status_Ok)
            return false;
        m_network[identity.serialNumber] = std::move(simulator);
        return true;
    }
    // The media the connection search goes through besides the cables and cards, as the
    // options' Active media page sets them.
    static void scanNetwork(bool gsm, bool wifi)
    {
        Vtl15Cpd* media = Vtl15CagPresenterMedia::instance()->media();
        media->gprs().setEnabled(gsm);
        media->wifi().setEnabled(wifi);
    }

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    // The card of the model, taken out of an analyzer and put into the reader alone: an R64's
    // as the simulator's card writer makes it, a Linux-based meter's with its identity block and
    // its recording folder.
    bool putCardInReader(const QString& model, bool linuxMeter)
    {
        QDir root(m_program.cardRoot());
        if (!root.removeRecursively() || !QDir().mkpath(root.path()))
            return false;
        if (!linuxMeter)
            return VtlTest::putRecordedCardInReader(m_program, model, cardSerialOf(model), kPin,
                                                    kRecordedDay, 1);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = cardSerialOf(model);
        return Vtl::SimLinuxMeterCard::generate(root.path(), identity, defaultAnalyzerKey())
            && Vtl::SimRecordingCard::writeDays(root.path(), identity, defaultAnalyzerKey(),
                                                kRecordedDay, 1);
    }

    // Analyzer settings from the main window; its time-and-security page once shown.
    static Vtl15CwvasTimeSecurity* openAnalyzerSettings()
    {
        window()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        if (!QTest::qWaitFor([] { return VtlTest::shownAnalyzerSettings() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        return VtlTest::shownAnalyzerSettings()->pageTimeSecurity();
    }
    static bool hasRead(Vtl15CwvasTimeSecurity* page)
    {
        auto* shown = page->findChild<QLabel*>(QStringLiteral("analyzer_date"));
        return QTest::qWaitFor(
            [page, shown] {
                return page->isVisible() && page->pendingTaskIds().isEmpty() && shown
                    && !shown->text().isEmpty();
            },
            VtlTest::kWaitTimeoutMs);
    }

    // The R64 keeps its clock and its sleep mode: Set puts the clock three hours behind to the
    // PC's, the sleep mode is switched, and the screen opened again shows what the analyzer
    // keeps. A Linux-based meter shows every page disabled.
    void analyzerSettingsAndClock(Vtl::SimR35Analyzer* analyzer, bool linuxMeter)
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);
        if (linuxMeter) {
            QVERIFY(!page->isEnabled());
            QVERIFY(
                !page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isEnabled());
            QVERIFY(VtlTest::closeAnalyzerSettings());
            QCOMPARE(messages.asked(), QList<int>());
            return;
        }
        QVERIFY(hasRead(page));
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY2(qAbs(analyzer->clockAheadMs()) <= kClockToleranceMs,
                 qPrintable(QString::number(analyzer->clockAheadMs())));

        auto* sleep = page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"));
        QVERIFY(sleep);
        const bool before = analyzer->configuration().sleepMode();
        QCOMPARE(sleep->isChecked(), before);
        QTest::mouseClick(sleep, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            messages.asked(),
            (QList<int>{Message_SettingSetCompleted, Message_SettingsWriteCompleted}),
            VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer->configuration().sleepMode(), !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        page = openAnalyzerSettings();
        QVERIFY(page && hasRead(page));
        QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isChecked(),
                 !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());
    }

    // Live mode: the simulator's 230 V in the measurements; the interharmonics tab only where
    // the model has them, over every medium (the meters' GSM and radio links carry the
    // capabilities of the R35 family's, yet their live handler serves no interharmonics).
    void liveMeasurements(bool interharmonics)
    {
        VtlTest::MessageAnswers messages;
        window()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* screen = ui()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QTabWidget* tabs = screen->tabWidget();
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        const auto voltage = [] { return live().measurements().data().value(0, 0); };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()), kPollsMs);
        QVERIFY2(std::fabs(voltage() - 230.0f) < 1.0f, qPrintable(QString::number(voltage())));
        QCOMPARE(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Interharmonics), interharmonics);
        VtlTest::screenshot(QStringLiteral("everymodel-live"));
        ui()->closeLiveModeScreen();
        QCOMPARE(messages.asked(), QList<int>());
    }

    // A Linux-based meter's recording read as the user does: Analysis, "recordings" as the
    // type of data, the first recording of the list chosen and read, imported from the
    // timeline.
    static void readRecordingIntoAnalysis(const QString& saved)
    {
        VtlTest::MessageAnswers messages;
        messages.answer(Message_SelectTypeOfData, 1);
        VtlTest::FileAnswers files;
        files.choose(saved);
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval),
                                  VtlTest::kWaitTimeoutMs);
        // The analysis of an earlier row is given up when asked.
        QCOMPARE(messages.asked().count(Message_SelectTypeOfData), 1);
        auto* retrieval = qobject_cast<Vtl15CwvR57DataRetrieval*>(screen->dataRetrieval());
        QVERIFY(retrieval);
        auto* table = retrieval->findChild<Vtl15CwgDataRetrievalTableModel*>();
        QVERIFY(table);
        Vtl15CwgDataRetrievalTableView* view = table->tableView();
        QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() > 0,
                                 kDownloadTimeoutMs);
        VtlTest::screenshot(QStringLiteral("everymodel-recordings"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(0, 0)).center());
        auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        QVERIFY(read);
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), VtlTest::kWaitTimeoutMs);
        read->click();
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                  kDownloadTimeoutMs);
        QString notice;
        QVERIFY(VtlTest::importShownRecording(screen, kDownloadTimeoutMs, &notice));
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
        QList<int> asked = messages.asked();
        asked.removeAll(Message_OpenAnalysis);
        QCOMPARE(asked, QList<int>{Message_SelectTypeOfData});
    }

    // The measurements of the shown analysis: each 10-minute mean of the L1 voltage is the
    // simulator's recorded value.
    static void verifyRecordedVoltage()
    {
        QVERIFY(ScriptedRunWidgets::analysisWindow());
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (userData && userData->isEnabled())
            QTest::mouseClick(userData, Qt::LeftButton);
        const Vtl15CmstAggregateQTableModel* table = VtlTest::tableModel(*preview);
        QTRY_VERIFY_WITH_TIMEOUT(table && table->rowCount() > 0, VtlTest::kWaitTimeoutMs);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const int column = VtlTest::meanL1VoltageColumn(*table);
        QVERIFY2(column > 0, "no 10-minute mean of the L1 voltage");
        for (int row = 0; row < table->rowCount(); ++row) {
            const qint64 from = midnight + row * kRowMs;
            const double expected = signal.meanVoltsRms(MeasureChannel_L1N, from, from + kRowMs);
            bool ok = false;
            const QString text = table->data(table->index(row, column)).toString().trimmed();
            const double value = QLocale().toDouble(text, &ok);
            QVERIFY2(
                ok && qAbs(value - expected) < 0.006,
                qPrintable(
                    QStringLiteral("row %1: %2 instead of %3").arg(row).arg(text).arg(expected)));
        }
    }

private slots:
    void initTestCase()
    {
        for (const QString& model :
             {QStringLiteral("OQT-R57"), QStringLiteral("HQZ-R57"), QStringLiteral("OQT-R64")}) {
            auto simulator = VtlTest::startUsbAnalyzer(
                m_program, model, kPin, m_program.home() + QStringLiteral("/card-") + model, 1);
            QVERIFY2(simulator, qPrintable(model));
            m_usb[model] = std::move(simulator);
            QVERIFY2(startNetworkAnalyzer(model, Medium_Gsm), qPrintable(model));
            QVERIFY2(makeRadioAnalyzer(model), qPrintable(model));
        }
        QVERIFY(startNetworkAnalyzer(QStringLiteral("OQT-R64"), Medium_WiFi));
    }

    void cleanupTestCase()
    {
        m_usb.clear();
        m_network.clear();
    }

    // A row that stopped half-way leaves neither a screen nor the connection to the next.
    void cleanup()
    {
        ui()->closeLiveModeScreen();
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        scanNetwork(false, false);
        g_radio.store(silentReceiver());
    }

    void everyJobOfTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("medium");
        // The model keeps its recordings as a Linux-based meter does (no PIN, no analyzer
        // settings of its own, a list of recordings to read).
        QTest::addColumn<bool>("linuxMeter");
        // The meters come first: the wizard's PIN field has not been typed into yet.
        QTest::newRow("OQT-R57 on USB") << "OQT-R57" << int(Medium_Usb) << true;
        QTest::newRow("OQT-R57 memory card") << "OQT-R57" << int(Medium_Card) << true;
        QTest::newRow("HQZ-R57 on USB") << "HQZ-R57" << int(Medium_Usb) << true;
        QTest::newRow("HQZ-R57 memory card") << "HQZ-R57" << int(Medium_Card) << true;
        QTest::newRow("OQT-R57 by radio") << "OQT-R57" << int(Medium_Radio) << true;
        QTest::newRow("HQZ-R57 by radio") << "HQZ-R57" << int(Medium_Radio) << true;
        QTest::newRow("OQT-R64 on USB") << "OQT-R64" << int(Medium_Usb) << false;
        QTest::newRow("OQT-R64 memory card") << "OQT-R64" << int(Medium_Card) << false;
        QTest::newRow("OQT-R57 over GSM") << "OQT-R57" << int(Medium_Gsm) << true;
        QTest::newRow("HQZ-R57 over GSM") << "HQZ-R57" << int(Medium_Gsm) << true;
        QTest::newRow("OQT-R64 over GSM") << "OQT-R64" << int(Medium_Gsm) << false;
        QTest::newRow("OQT-R64 over Wi-Fi") << "OQT-R64" << int(Medium_WiFi) << false;
        QTest::newRow("OQT-R64 by radio") << "OQT-R64" << int(Medium_Radio) << false;
    }
    void everyJobOfTheModel()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        QFETCH(bool, linuxMeter);
        const bool card = medium == Medium_Card;
        const QString serial = serialOf(model, medium);
        Vtl::SimR35Analyzer* analyzer = card ? nullptr
            : medium == Medium_Usb           ? m_usb.at(model)->analyzer()
            : medium == Medium_Radio         ? &m_radio.at(model)->analyzer
                                             : m_network.at(serial)->analyzer();
        scanNetwork(medium == Medium_Gsm, medium == Medium_WiFi);
        if (medium == Medium_Radio)
            g_radio.store(m_radio.at(model));
        if (card)
            QVERIFY(putCardInReader(model, linuxMeter));
        else
            analyzer->setClockAheadMs(-kClockBehindMs);

        QVERIFY(
            VtlTest::connectFromMainWindow(serial, linuxMeter ? QString() : QString::number(kPin)));
        if (card) {
            // A card allows no on-line work: live mode and the analyzer's own settings are off.
            QVERIFY(!window()->action(QStringLiteral("actionLiveMode"))->isEnabled());
            QVERIFY(!window()->action(QStringLiteral("actionAnalyzerSettings"))->isEnabled());
        } else {
            analyzerSettingsAndClock(analyzer, linuxMeter);
            if (QTest::currentTestFailed())
                return;
            // The live payloads follow the connected analyzer: the two meters, at their firmware,
            // send the extended harmonic set and the reduced quadrant set.
            QCOMPARE(R35LiveFeatures::extendedHarmonicSet(), linuxMeter);
            QCOMPARE(R35LiveFeatures::reducedQuadrantSet(), linuxMeter);
            liveMeasurements(!linuxMeter);
            if (QTest::currentTestFailed())
                return;
        }

        const QString saved = m_program.home() + QLatin1Char('/') + serial + QStringLiteral(".rec");
        if (linuxMeter) {
            readRecordingIntoAnalysis(saved);
        } else {
            VtlTest::MessageAnswers messages;
            QVERIFY(VtlTest::readPointIntoAnalysis(saved, kDownloadTimeoutMs));
        }
        if (QTest::currentTestFailed())
            return;
        VtlTest::screenshot(QStringLiteral("everymodel-analysis-") + serial);
        verifyRecordedVoltage();
        if (QTest::currentTestFailed())
            return;
        // The day's dip, swell and interruption on the events page, each listed once (the
        // polyphase event, grouped as the page starts), and the waveform of the oscillograms
        // recorded with them offered: as the R64 of the R35 family shows the same card.
        int events = 0;
        int waveforms = 0;
        QVERIFY(VtlTest::shownEvents(&events, &waveforms));
        QCOMPARE(events, 3);
        QVERIFY2(waveforms > 0, "no event offers its waveform");
    }
};

VTL_JOURNEY_MAIN_WITH_START(TstUserJobEveryModelR57)
#include "tst_userjobeverymodelr57.moc"
