// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 300
// The OQT-R26Kx on an RS-232 port does its jobs from the main window. Its line is a pseudo-terminal
// that the system does not list as a serial port (and that carries no USB identity, so the USB
// search cannot find it): the program offers it beside the system's ports because the environment
// names it (VTL_SERIAL_PORTS). In the options the user switches the serial medium on, ticks that
// port and the analyzer's line (115200 baud, no parity, one stop bit, hardware flow control) on the
// serial port page and saves; the connection wizard's search then finds the analyzer on that port,
// and the line that answered is remembered. Over the RS-232 link the user switches sleep mode and
// reads it back, sets the analyzer's clock to the PC's, watches the live 230 V and 50 Hz, and reads
// point 1, whose recorded day is imported with its 144 rows as the simulator recorded them. One
// program start serves all jobs.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ModelJourney.h"
#include "SimFaults.h"
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR26Settings.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfMediaSerial.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpdSerial.h"
#include "Vtl15CpdSerialPort.h"
#include "Vtl15CpdSerialPortItem.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplMeasurements.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

const QString kModel = QStringLiteral("OQT-R26Kx");
constexpr quint16 kPin = 123;
// The day the analyzer has recorded on point 1, in 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr int kJobTimeoutMs = 120000;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindSecs = 3 * 3600;
// Long enough for a few live polls over a slow link.
constexpr int kPollsMs = 8000;
// The serial port page's row in the media page's tree.
constexpr int kSerialPortRow = 1;
// The boxes of the simulated analyzer's line on the serial port page.
const char* const kLineBoxes[] = {"cb_115200", "cb_none", "cb_stop1", "cb_hardware"};

int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

Vtl15CwiConfiguration* optionsWindow()
{
    Vtl15CwsConfig* screen = ui()->configScreen();
    return screen ? screen->configuration() : nullptr;
}

// Ticks a box as the user does, scrolled into view first; false when it is not shown or stays
// unticked.
bool tick(QCheckBox* box)
{
    if (!box)
        return false;
    for (QWidget* parent = box->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(box);
    }
    if (!QTest::qWaitFor([box] { return box->isVisible(); }))
        return false;
    if (!box->isChecked())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    return box->isChecked();
}

// The port's box on the serial port page, once its list shows it.
QCheckBox* portBox(Vtl15CdfMediaSerial* page, const QString& port)
{
    QCheckBox* found = nullptr;
    const bool listed = QTest::qWaitFor([page, port, &found] {
        const QList<QCheckBox*> boxes =
            page->findChild<QWidget*>(QStringLiteral("sa_ports"))->findChildren<QCheckBox*>();
        for (QCheckBox* box : boxes) {
            if (box->text() == port)
                found = box;
        }
        return found != nullptr;
    });
    return listed ? found : nullptr;
}

} // namespace

class TstUserJobR26kxSerial : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobR26kxSerial(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QString m_serial;

    Vtl::SimR26Peer* analyzer() const { return m_simulator->r26Peer(); }

    // The analyzer on its line: a pseudo-terminal entered in no port registry, its card holding
    // the recorded day, and the device named for the serial port list.
    bool startOnRs232()
    {
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.cardFolder = m_program.home() + QStringLiteral("/card-rs232");
        options.identityKey = Vtl15::defaultAnalyzerKey();
        options.recordingDays = 1;
        Vtl::SimR35Identity identity;
        identity.model = kModel;
        identity.serialNumber = m_serial;
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        if (!m_simulator->start() || !analyzer())
            return false;
        qputenv("VTL_SERIAL_PORTS", m_simulator->endpoint().toUtf8());
        return true;
    }

    // Options, media settings: the serial medium switched on, the analyzer's port and line
    // ticked on the serial port page, saved.
    bool chooseTheSerialPortInTheOptions() const
    {
        ui()->mainWindow()->action(QStringLiteral("actionConfiguration"))->trigger();
        if (!QTest::qWaitFor(
                [] {
                    Vtl15CwiConfiguration* window = optionsWindow();
                    return ui()->isScreenOpen(ScreenType_Config) && window && window->isVisible();
                },
                VtlTest::kWaitTimeoutMs))
            return false;
        Vtl15CwiConfiguration* window = optionsWindow();
        auto* mediaAction = window->findChild<QAction*>(QStringLiteral("actionTB7"));
        if (!mediaAction || !mediaAction->isEnabled())
            return false;
        mediaAction->trigger();
        Vtl15CdfMedia* media = window->mediaPage();
        if (!QTest::qWaitFor([media] { return media->isVisible() && media->serialPage(); }))
            return false;
        if (!tick(media->findChild<QCheckBox*>(QStringLiteral("check_serial"))))
            return false;

        auto* tree = media->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        QTreeWidgetItem* row = tree->topLevelItem(kSerialPortRow);
        if (!QTest::qWaitFor([tree, row] {
                const QRect rect = tree->visualItemRect(row);
                return rect.isValid() && tree->viewport()->rect().contains(rect.center());
            }))
            return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
        Vtl15CdfMediaSerial* page = media->serialPage();
        if (!QTest::qWaitFor([page] { return page->isVisible(); })
            || !tick(portBox(page, m_simulator->endpoint())))
            return false;
        for (const char* name : kLineBoxes) {
            if (!tick(page->findChild<QCheckBox*>(QLatin1String(name))))
                return false;
        }
        window->findChild<QToolButton*>(QStringLiteral("toolButton_save"))->click();
        return QTest::qWaitFor([] { return !ui()->isScreenOpen(ScreenType_Config); },
                               VtlTest::kWaitTimeoutMs);
    }

    // Connect, the analyzer's row, its PIN; the link is the RS-232 one.
    bool connectOverRs232() const
    {
        return VtlTest::connectFromMainWindow(m_serial, QString::number(kPin))
            && Vtl15CagUnitsTransfer::instance()->presentUnit().medium().medium()
            == Vtl15Imd::Medium_Serial;
    }

private slots:
    void initTestCase()
    {
        m_serial = QString::fromLatin1(Vtl::simModel(kModel).defaultSerialNumber);
        QVERIFY(startOnRs232());
        QVERIFY(chooseTheSerialPortInTheOptions());
        const Vtl15CpdSerial& serial = Vtl15CagPresenterMedia::instance()->media()->serial();
        QVERIFY(serial.isActive());
        QVERIFY(serial.ports().contains(m_simulator->endpoint()));
        QVERIFY(serial.baudRates().contains(QSerialPort::Baud115200));
    }

    // A job that stopped half-way leaves neither a screen nor the connection to the next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        ui()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        qunsetenv("VTL_SERIAL_PORTS");
    }

    // The search probes the ticked port with the ticked line: the analyzer is asked for its
    // port settings ("OU") before anything else, and the line that answered is remembered for
    // the port.
    void searchFindsTheAnalyzerOnItsLine()
    {
        const int questions = m_simulator->counter()->count(code("OU"));
        QVERIFY(connectOverRs232());
        QVERIFY(m_simulator->counter()->count(code("OU")) > questions);
        Vtl15CpdSerialPortItem remembered;
        QVERIFY(Vtl15CagPresenterMedia::instance()->media()->serialPort().find(
            m_simulator->endpoint(), remembered));
        QCOMPARE(remembered,
                 Vtl15CpdSerialPortItem(m_simulator->endpoint(), QSerialPort::Baud115200,
                                        QSerialPort::NoParity, QSerialPort::HardwareControl,
                                        QSerialPort::OneStop));
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Sleep mode switched on the page is one write the analyzer confirms and keeps; the screen
    // opened anew shows it from a fresh read.
    void sleepModeSentAndReadBack()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(connectOverRs232());
        Vtl15CwvasTimeSecurity* page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        auto* sleep = page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"));
        QVERIFY(sleep);
        const bool before = analyzer()->settings().protection().sleepMode();
        QCOMPARE(sleep->isChecked(), before);
        QTest::mouseClick(sleep, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingsWriteCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer()->settings().protection().sleepMode(), !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isChecked(),
                 !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // The analyzer three hours behind; Set puts it to the PC clock.
    void clockSetToThePc()
    {
        analyzer()->setClockOffsetSecs(-kClockBehindSecs);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectOverRs232());
        Vtl15CwvasTimeSecurity* page = VtlTest::openTimeAndSecurityPage();
        QVERIFY(page);
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        const qint64 aheadMs = analyzer()->settings().clockOffsetSecs() * 1000;
        QVERIFY2(qAbs(aheadMs) <= kClockToleranceMs, qPrintable(QString::number(aheadMs)));
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Live mode shows the simulator's 230 V and 50 Hz within a few polls.
    void liveMeasurementsShown()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(connectOverRs232());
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
    void recordingReadAndImported()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(connectOverRs232());
        QVERIFY(VtlTest::readPointIntoAnalysis(m_program.home() + QStringLiteral("/rs232.oqtR26"),
                                               kJobTimeoutMs));
        Vtl15CwvMeasurementsPreview* preview = VtlTest::showUserMeasurements();
        QVERIFY(preview);
        const QString differs =
            VtlTest::recordedRowsDiffer(VtlTest::tableModel(*preview), kRecordedDay, kRowsOfTheDay);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobR26kxSerial)
#include "tst_userjobr26kxserial.moc"
