// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Live mode from the main window, against an analyzer of each protocol family: the registered
// simulated OQT-R69P over TCP and an OQT-R26 on a USB cable. Each tab the model has shows the
// simulator's values within a few polls (the simulated R26 family gives its frequency and filler
// spectra, not the live signal); a tab the model lacks is disabled, never an empty page.
#include "SimModels.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CalPhasor.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwvPhasor.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15IwsScreens.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
const QString kUsbR26 = QStringLiteral("OQT-R26");
const QString kUsbR18 = QStringLiteral("OQT-R18");
constexpr quint16 kPin = 123;
constexpr int kVoltageRow = 0;
constexpr int kFrequencyRow = 2;
// Long enough for a few 400 ms polls over a slow link.
constexpr int kPollsMs = 8000;

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// The first value of a wire column among L1 and L1-L2 (a point without neutral shows only the
// phase-to-phase voltages).
float firstVoltage()
{
    const Vtl15CplMeasurementsData& values = live().measurements().data();
    return std::isnan(values.value(0, 0)) ? values.value(0, 4) : values.value(0, 0);
}

// Some column of the row holds a value.
bool rowHasValue(int row)
{
    const Vtl15CplMeasurementsData& values = live().measurements().data();
    for (int column = 0; column < Vtl15CplMeasurementsData::kPhaseCount; ++column) {
        if (!std::isnan(values.value(row, column)))
            return true;
    }
    return false;
}

float fundamentalOfShownWire()
{
    const QVector<float> orders =
        live().harmonics().data(live().harmonics().currentWire()).voltageHarmonics(0, 0);
    return orders.size() > 1 ? orders.at(1) : invalidFloat();
}

} // namespace

class TstUserJobLiveMode : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobLiveMode(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<Vtl::SimThread> m_r26;
    std::unique_ptr<Vtl::SimThread> m_r18;

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRegisteredSimulator(kModule, kSerial, kCode);
        QVERIFY(m_simulator);
        m_r26 = VtlTest::startUsbAnalyzer(m_program, kUsbR26, kPin,
                                          m_program.home() + QStringLiteral("/r26-card"), 0);
        QVERIFY(m_r26);
        m_r18 = VtlTest::startUsbAnalyzer(m_program, kUsbR18, kPin,
                                          m_program.home() + QStringLiteral("/r18-card"), 0);
        QVERIFY(m_r18);
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        m_r26.reset();
        m_r18.reset();
    }

    void cleanup()
    {
        Vtl15CagUserInterface::instance()->closeLiveModeScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void tabsShowTheAnalyzersValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("interharmonics");
        QTest::addColumn<bool>("liveSignal");
        QTest::newRow("registered OQT-R69P") << kModule << kSerial << QString() << true << true;
        QTest::newRow("OQT-R26 on USB")
            << kUsbR26 << QString::fromLatin1(Vtl::simModel(kUsbR26).defaultSerialNumber)
            << QString::number(kPin) << false << false;
        QTest::newRow("OQT-R18 on USB")
            << kUsbR18 << QString::fromLatin1(Vtl::simModel(kUsbR18).defaultSerialNumber)
            << QString::number(kPin) << false << true;
    }

    void tabsShowTheAnalyzersValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(bool, interharmonics);
        QFETCH(bool, liveSignal);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionLiveMode"))
            ->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QTabWidget* tabs = screen->tabWidget();

        // Measurements: the simulator's voltage (or, where it plays no signal, its frequency),
        // formatted in the table.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        const int row = liveSignal ? kVoltageRow : kFrequencyRow;
        QTRY_VERIFY_WITH_TIMEOUT(rowHasValue(row), kPollsMs);
        if (liveSignal) {
            QVERIFY2(std::fabs(firstVoltage() - 230.0f) < 30.0f,
                     qPrintable(QString::number(firstVoltage())));
            Vtl15CmlMeasurementTable* table = screen->measurementsTab()->view()->table()->model();
            const int column = std::isnan(live().measurements().data().value(0, 0)) ? 5 : 1;
            QTRY_VERIFY_WITH_TIMEOUT(
                table->data(table->index(0, column)).toString() != QStringLiteral("---"), kPollsMs);
        }

        // Waveforms: the simulator's sine of L1, its peak the square root of two times its RMS.
        QVERIFY(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Waveforms));
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Waveforms);
        auto peak = [] {
            float highest = 0.0f;
            for (const float sample : live().waveforms().data(Wire_L1).voltageSamples())
                highest = std::max(highest, std::fabs(sample));
            return highest;
        };
        QTRY_VERIFY_WITH_TIMEOUT(peak() > 0.0f, kPollsMs);
        QVERIFY(live().waveforms().data(Wire_L1).voltageSamplingRate() > 0.0);
        if (liveSignal)
            QVERIFY2(std::fabs(peak() - 230.0f * float(M_SQRT2)) < 40.0f,
                     qPrintable(QString::number(peak())));
        VtlTest::screenshot(QStringLiteral("live-waveforms-") + model);

        // The time plot grows at each poll.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Timeplots);
        const int samples = live().timePlot().data(Wire_L1).count();
        QTRY_VERIFY_WITH_TIMEOUT(live().timePlot().data(Wire_L1).count() > samples + 1, kPollsMs);

        // Phasors: L2 and L3 a third of a turn behind and ahead of L1.
        QVERIFY(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Phasors));
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Phasors);
        auto angle = [](Wire wire) {
            return Vtl15CalPhasor::value(Vtl15CplPhasorData::Measure_VoltageAngle, wire);
        };
        auto anyPhasor = [] {
            for (int measure = 0; measure < Vtl15CplPhasorData::kMeasureCount; ++measure) {
                if (!std::isnan(Vtl15CalPhasor::value(measure, Wire_L1)))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(anyPhasor(), kPollsMs);
        if (liveSignal) {
            auto turn = [](float degrees) { return std::remainder(degrees, 360.0f); };
            QVERIFY2(std::fabs(turn(angle(Wire_L2) - angle(Wire_L1)) + 120.0f) < 5.0f,
                     qPrintable(QString::number(angle(Wire_L2))));
            QVERIFY2(std::fabs(turn(angle(Wire_L3) - angle(Wire_L1)) - 120.0f) < 5.0f,
                     qPrintable(QString::number(angle(Wire_L3))));
        }
        VtlTest::screenshot(QStringLiteral("live-phasors-") + model);
        if (model == kModule) {
            // "Probes setup" opens the analyzer's settings on their probes.
            auto* phasors =
                qobject_cast<Vtl15CwwPhasor*>(screen->tabWidgetAt(Vtl15CwsLiveMode::Tab_Phasors));
            QVERIFY(phasors && phasors->view());
            auto* probes = phasors->view()->findChild<QPushButton*>(
                QStringLiteral("openPhasorsSettigsButton"));
            QVERIFY(probes);
            QTest::mouseClick(probes, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(VtlTest::shownAnalyzerSettings(), VtlTest::kWaitTimeoutMs);
            QVERIFY(VtlTest::closeAnalyzerSettings());
            Vtl15CagUserInterface::instance()->showScreen(ScreenType_LiveMode);
        }

        // Harmonics of the wire the tab offers first.
        QVERIFY(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Harmonics));
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Harmonics);
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(fundamentalOfShownWire()), kPollsMs);
        if (liveSignal)
            QVERIFY2(std::fabs(fundamentalOfShownWire() - 230.0f) < 30.0f,
                     qPrintable(QString::number(fundamentalOfShownWire())));
        VtlTest::screenshot(QStringLiteral("live-harmonics-") + model);

        // Interharmonics only where the model has them.
        QCOMPARE(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Interharmonics), interharmonics);
        if (interharmonics) {
            tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Interharmonics);
            QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(live()
                                                     .interharmonics()
                                                     .data(live().interharmonics().currentWire())
                                                     .voltageInterharmonics(0, 0)
                                                     .value(0, invalidFloat())),
                                     kPollsMs);
        }
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobLiveMode)
#include "tst_userjoblivemode.moc"
