// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Live mode from the main window, against an analyzer of each protocol family: the registered
// simulated OQT-R69P over TCP, an OQT-R26 and an OQT-R18 (with its own adapters) on USB cables.
// Each tab the model has shows the simulator's values within a few polls; a tab the model lacks
// is disabled, never an empty page, and a quantity the model lacks shows "---". The status window
// shows the analyzer's state texts; the plots' scale menus, zoom sliders, minimap buttons and
// waveform strip act on the plots, the harmonics table keeps its leading columns in place, and
// the Screenshot command saves the shown tab. Closing the window ends the polling.
#include "SimFaults.h"
#include "SimModels.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CalPhasor.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CmlProxyMeasurementTable.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwpTableHarmonics.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwplTimePlot.h"
#include "Vtl15CwplWaveforms.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "Vtl15CwtFreezeTableWidget.h"
#include "Vtl15CwtFrozenTableView.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwvPhasor.h"
#include "Vtl15CwvTimePlot.h"
#include "Vtl15CwvWaveforms.h"
#include "Vtl15CwwHarmonics.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwPhasor.h"
#include "Vtl15CwwTimePlot.h"
#include "Vtl15CwwWaveforms.h"
#include "Vtl15IwsScreens.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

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
// The K-factor row, which the R26 family does not measure.
constexpr int kKFactorRow = 52;
// The TID rows of U, relative to the fundamental and to the RMS value.
constexpr int kTidOfFundamentalRow = 44;
constexpr int kTidOfRmsRow = 46;
// The simulated point: 230 V nominal.
constexpr double kNominalVoltage = 230.0;
// Long enough for a few 400 ms polls over a slow link.
constexpr int kPollsMs = 8000;
// The poll ticks a closed live-mode window is watched for a request.
constexpr int kQuietTicks = 4;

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

// The action of the plot's context menu: the entry menuText of the submenu submenuText.
QAction* contextMenuAction(QWidget* plot, const QString& submenuText, const QString& menuText)
{
    for (QAction* submenu : plot->actions()) {
        if (submenu->text() != submenuText || !submenu->menu())
            continue;
        for (QAction* action : submenu->menu()->actions()) {
            if (action->text() == menuText)
                return action;
        }
    }
    return nullptr;
}

// The fixed range of the plot's scales of a measure type; (NaN, NaN) when every such scale
// scales itself.
Vtl15CmgrDoubleRange fixedScale(Vtl15CwgpCompositePlot* plot, int measureType)
{
    Vtl15CegrGraph* graph = plot->graph();
    Vtl15CmgrVerticalRangeCommander* commander = graph ? graph->verticalRangeCommander() : nullptr;
    if (commander) {
        for (Vtl15CmgrVerticalRange* range : commander->ranges()) {
            if (range->waveform() && int(range->valueType().measureType()) == measureType
                && !range->isAutoScale())
                return range->range();
        }
    }
    return Vtl15CmgrDoubleRange(invalidDouble(), invalidDouble());
}

// The user opens live mode from the main window; the screen once shown.
Vtl15CwsLiveMode* openLiveMode()
{
    Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionLiveMode"))
        ->trigger();
    Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
    if (screen
        && !QTest::qWaitFor([screen] { return screen->isVisible(); }, VtlTest::kWaitTimeoutMs))
        return nullptr;
    return screen;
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
        QTest::newRow("registered OQT-R69P") << kModule << kSerial << QString() << true;
        QTest::newRow("OQT-R26 on USB")
            << kUsbR26 << QString::fromLatin1(Vtl::simModel(kUsbR26).defaultSerialNumber)
            << QString::number(kPin) << false;
        QTest::newRow("OQT-R18 on USB")
            << kUsbR18 << QString::fromLatin1(Vtl::simModel(kUsbR18).defaultSerialNumber)
            << QString::number(kPin) << false;
    }

    void tabsShowTheAnalyzersValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(bool, interharmonics);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));
        Vtl15CwsLiveMode* screen = openLiveMode();
        QVERIFY(screen);
        QTabWidget* tabs = screen->tabWidget();

        // Measurements: the simulator's voltage and frequency, formatted in the table.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        QTRY_VERIFY_WITH_TIMEOUT(rowHasValue(kVoltageRow) && rowHasValue(kFrequencyRow), kPollsMs);
        QVERIFY2(std::fabs(firstVoltage() - 230.0f) < 30.0f,
                 qPrintable(QString::number(firstVoltage())));
        Vtl15CmlMeasurementTable* table = screen->measurementsTab()->view()->table()->model();
        const int column = std::isnan(live().measurements().data().value(0, 0)) ? 5 : 1;
        QTRY_VERIFY_WITH_TIMEOUT(
            table->data(table->index(0, column)).toString() != QStringLiteral("---"), kPollsMs);
        if (model == kUsbR26) {
            // The family measures no K factor: its row shows "---" in every wire column.
            for (int column = 1; column < Vtl15CmlMeasurementTable::kColumnCount; ++column)
                QCOMPARE(table->data(table->index(kKFactorRow, column)).toString(),
                         QStringLiteral("---"));
        }
        // The TID rows only for a model with interharmonics; the K row for every model whose
        // recordings hold the K factor (the R26 family's do, though its live data lack it).
        const Vtl15CmlProxyMeasurementTable* rows =
            screen->measurementsTab()->view()->table()->proxy();
        const auto shown = [table, rows](int row) {
            return rows->mapFromSource(table->index(row, 0)).isValid();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(kTidOfFundamentalRow) || shown(kTidOfRmsRow),
                                  interharmonics, kPollsMs);
        QVERIFY(shown(kKFactorRow));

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
        QVERIFY2(std::fabs(peak() - 230.0f * float(M_SQRT2)) < 40.0f,
                 qPrintable(QString::number(peak())));
        VtlTest::screenshot(QStringLiteral("live-waveforms-") + model);

        // The time plot grows at each poll.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Timeplots);
        const int samples = live().timePlot().data(Wire_L1).count();
        QTRY_VERIFY_WITH_TIMEOUT(live().timePlot().data(Wire_L1).count() > samples + 1, kPollsMs);

        // Phasors: L2 and L3 a third of a turn behind and ahead of L1, the current lagging its
        // voltage by the simulator's 30 degrees.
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
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(angle(Wire_L3)), kPollsMs);
        auto turn = [](float degrees) { return std::remainder(degrees, 360.0f); };
        QVERIFY2(std::fabs(turn(angle(Wire_L2) - angle(Wire_L1)) + 120.0f) < 5.0f,
                 qPrintable(QString::number(angle(Wire_L2))));
        QVERIFY2(std::fabs(turn(angle(Wire_L3) - angle(Wire_L1)) - 120.0f) < 5.0f,
                 qPrintable(QString::number(angle(Wire_L3))));
        const float currentAngle =
            Vtl15CalPhasor::value(Vtl15CplPhasorData::Measure_CurrentAngle, Wire_L1);
        QVERIFY2(std::fabs(turn(currentAngle - angle(Wire_L1)) + 30.0f) < 5.0f,
                 qPrintable(QString::number(currentAngle)));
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
        QVERIFY2(std::fabs(fundamentalOfShownWire() - 230.0f) < 30.0f,
                 qPrintable(QString::number(fundamentalOfShownWire())));
        // The third voltage harmonic at 5 % of the fundamental.
        const QVector<float> relative =
            live().harmonics().data(live().harmonics().currentWire()).voltageHarmonics(1, 0);
        QVERIFY(relative.size() > 3);
        QVERIFY2(std::fabs(relative.at(3) - 5.0f) < 0.5f,
                 qPrintable(QString::number(relative.at(3))));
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

    // The status window, opened from the main window, shows the analyzer's state texts as the
    // live status adapter makes them from the simulator's status answer.
    void statusWindowShowsTheAnalyzersState()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionStartStop"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Vtl15CagUserInterface::instance()->statusScreen(),
                                 VtlTest::kWaitTimeoutMs);
        const Ui_Vtl15CwiStatus& form =
            Vtl15CagUserInterface::instance()->statusScreen()->statusWindow()->form();
        // The position comes only from this analyzer (the R18 before it has no GPS).
        QTRY_VERIFY_WITH_TIMEOUT(form.label_11->text().startsWith(QStringLiteral("N  52.2296")),
                                 kPollsMs);
        QVERIFY2(form.label_11->text().endsWith(QStringLiteral("°")),
                 qPrintable(form.label_11->text()));
        QVERIFY2(form.label_12->text().startsWith(QStringLiteral("E  21.0122")),
                 qPrintable(form.label_12->text()));
        QCOMPARE(form.label_16->text(), QStringLiteral("Mains"));
        // 4.00 V on the 3.55 V to 4.1 V battery scale.
        QCOMPARE(form.label_chargingState->text(), QStringLiteral("82% (4.00V)"));
        QVERIFY2(QRegularExpression(QStringLiteral("^2[45]°C / 76°F$"))
                     .match(form.label_14->text())
                     .hasMatch(),
                 qPrintable(form.label_14->text()));
        QCOMPARE(form.label_10->text(), kSerial);
        // The modem's state goes into the analyzer's record.
        QTRY_COMPARE_WITH_TIMEOUT(
            Vtl15CagUnitsTransfer::instance()->presentUnit().additionalInfo().text(
                QStringLiteral("gsmModemState")),
            QStringLiteral("GsmModemState_Connected"), kPollsMs);
        VtlTest::screenshot(QStringLiteral("status-window"));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // A command that first reads the analyzer's settings marks the edited settings as being read
    // from the analyzer until the read has completed.
    void aCommandMarksTheEditedSettingsWhileItReads()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
        presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Remote).setLoaded(false);
        Vtl15Cps& edited = presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        QList<bool> marks;
        const QMetaObject::Connection watch =
            connect(&edited, &Vtl15Cps::signalDataChanged, this,
                    [&marks, &edited] { marks.append(edited.isReadFromAnalyzer()); });
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionStartStop"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Vtl15CagUserInterface::instance()->statusScreen(),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!edited.isReadFromAnalyzer(), VtlTest::kWaitTimeoutMs);
        disconnect(watch);
        QVERIFY(presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Remote).isLoaded());
        QCOMPARE(marks, QList<bool>({true, false}));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The plots' own controls act on what they draw: the scale menus fix the voltage scales at
    // the nominal ranges, the zoom slider narrows the time span, a minimap button puts the
    // minimap into its corner and the strip hides a curve; the harmonics table keeps its leading
    // columns while it scrolls; the Screenshot command saves the shown tab.
    void plotControlsActOnThePlots()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        Vtl15CwsLiveMode* screen = openLiveMode();
        QVERIFY(screen);
        QTabWidget* tabs = screen->tabWidget();

        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Timeplots);
        auto* timeTab =
            qobject_cast<Vtl15CwwTimePlot*>(screen->tabWidgetAt(Vtl15CwsLiveMode::Tab_Timeplots));
        QVERIFY(timeTab && timeTab->view());
        Vtl15CwplTimePlot* timePlot = timeTab->view()->plot();
        QTRY_VERIFY_WITH_TIMEOUT(live().timePlot().data(Wire_L1).count() > 1, kPollsMs);
        QAction* nominal = contextMenuAction(timePlot, QStringLiteral("Voltage"),
                                             QStringLiteral("Set scale according to nominal"));
        QVERIFY(nominal);
        nominal->trigger();
        QCOMPARE(fixedScale(timePlot, MTVoltage).from(), 0.0);
        QVERIFY(std::fabs(fixedScale(timePlot, MTVoltage).to() - 1.1 * kNominalVoltage) < 1e-6);
        contextMenuAction(timePlot, QStringLiteral("Voltage"),
                          QStringLiteral("Set scale automatically"))
            ->trigger();
        QVERIFY(std::isnan(fixedScale(timePlot, MTVoltage).to()));

        // Zoom in on the time axis by one slider step.
        Vtl15CegrGraph* graph = timePlot->graph();
        QVERIFY(graph && timePlot->horizontalZoom());
        QSlider* slider = timePlot->horizontalZoom()->slider();
        QTRY_VERIFY_WITH_TIMEOUT(graph->horizontalZoom().steps().size() > 1, kPollsMs);
        const qint64 span = graph->horizontalZoom().value();
        const int step = slider->value();
        slider->triggerAction(slider->value() == slider->maximum()
                                  ? QAbstractSlider::SliderSingleStepSub
                                  : QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(slider->value() != step);
        QVERIFY2(graph->horizontalZoom().value() != span,
                 qPrintable(QString::number(graph->horizontalZoom().value())));

        // The top-right minimap button shows the minimap there; a second click hides it.
        QToolButton* minimap = timePlot->minimapButton(1);
        QVERIFY(minimap && minimap->isVisible());
        QTest::mouseClick(minimap, Qt::LeftButton);
        QCOMPARE(graph->minimapCorner(), Vtl15CwgpCompositePlot::kMinimapTopRight);
        QTest::mouseClick(minimap, Qt::LeftButton);
        QCOMPARE(graph->minimapCorner(), Vtl15CwgpCompositePlot::kMinimapNone);

        // The strip's first name button hides its curve.
        const QList<WaveformVisibilityAndColorModifierWidget*> toggles =
            timePlot->modifier()->toggles(0);
        QVERIFY(!toggles.isEmpty());
        QSharedPointer<Vtl15CpcWaveformInfo> first = toggles.first()->waveformInfo();
        QVERIFY(first && first->isVisible());
        QTest::mouseClick(toggles.first()->nameButton(), Qt::LeftButton);
        QVERIFY(!first->isVisible());
        QTest::mouseClick(toggles.first()->nameButton(), Qt::LeftButton);
        QVERIFY(first->isVisible());

        // The Screenshot command saves the time plot as the file the user names.
        const QString timePicture = m_program.home() + QStringLiteral("/timeplot.png");
        files.choose(timePicture);
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionScreenshot"))
            ->trigger();
        QImage saved(timePicture);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), screen->size());

        // The waveforms' voltage scale at plus and minus 1.6 times the nominal voltage.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Waveforms);
        auto* waveTab =
            qobject_cast<Vtl15CwwWaveforms*>(screen->tabWidgetAt(Vtl15CwsLiveMode::Tab_Waveforms));
        QVERIFY(waveTab && waveTab->view());
        Vtl15CwplWaveforms* wavePlot = waveTab->view()->plot();
        QTRY_VERIFY_WITH_TIMEOUT(!live().waveforms().data(Wire_L1).voltageSamples().isEmpty(),
                                 kPollsMs);
        contextMenuAction(wavePlot, QStringLiteral("Voltage"),
                          QStringLiteral("Set scale according to nominal"))
            ->trigger();
        QVERIFY(std::fabs(fixedScale(wavePlot, MTVoltage).from() + 1.6 * kNominalVoltage) < 1e-6);
        QVERIFY(std::fabs(fixedScale(wavePlot, MTVoltage).to() - 1.6 * kNominalVoltage) < 1e-6);

        // The harmonics table holds the order, value and first-harmonic columns in place while
        // the orders scroll; without the held first harmonic only the first column stays.
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Harmonics);
        auto* harmonicsTab =
            qobject_cast<Vtl15CwwHarmonics*>(screen->tabWidgetAt(Vtl15CwsLiveMode::Tab_Harmonics));
        QVERIFY(harmonicsTab && harmonicsTab->view());
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(fundamentalOfShownWire()), kPollsMs);
        Vtl15CwtFreezeTableWidget* orders = harmonicsTab->view()->tables()->harmonicsTable();
        QCOMPARE(orders->frozenColumnCount(), 3);
        orders->horizontalScrollBar()->setValue(orders->horizontalScrollBar()->maximum());
        QVERIFY(orders->horizontalScrollBar()->value() > 0);
        QCOMPARE(orders->frozenView()->horizontalScrollBar()->value(), 0);
        QAction* hold = nullptr;
        for (QAction* action : harmonicsTab->view()->tables()->actions()) {
            if (action->text() == QStringLiteral("Hold first harmonic"))
                hold = action;
        }
        QVERIFY(hold && hold->isChecked());
        hold->trigger();
        QCOMPARE(orders->frozenColumnCount(), 1);
        hold->trigger();
        QCOMPARE(orders->frozenColumnCount(), 3);

        // The value-type choice: harmonics power is polled and shown instead of voltage and
        // current, the simulator's fundamental active power of a phase (230 V, 5 A, 30 degrees).
        auto* measurement =
            harmonicsTab->findChild<QComboBox*>(QStringLiteral("comboBoxMeasurement"));
        QVERIFY(measurement && measurement->count() == 2);
        measurement->setCurrentIndex(1);
        const Wire shown = live().harmonics().currentWire();
        QCOMPARE(live().harmonics().user(shown).tableMode(), 1);
        auto fundamentalPower = [shown] {
            const QVector<float> powers = live().harmonics().data(shown).activePowerHarmonics();
            return powers.size() > 1 ? powers.at(1) : invalidFloat();
        };
        const float expected = 230.0f * 5.0f * std::cos(float(M_PI) / 6.0f);
        QTRY_VERIFY2_WITH_TIMEOUT(std::fabs(fundamentalPower() - expected) < 50.0f,
                                  qPrintable(QString::number(fundamentalPower())), kPollsMs);
        measurement->setCurrentIndex(0);
        QCOMPARE(live().harmonics().user(shown).tableMode(), 0);

        // A tab other than a plot is saved as it is shown.
        const QString harmonicsPicture = m_program.home() + QStringLiteral("/harmonics.png");
        files.choose(harmonicsPicture);
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionScreenshot"))
            ->trigger();
        QVERIFY(!QImage(harmonicsPicture).isNull());
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The user closes the live-mode window: no further live request goes to the analyzer.
    void closingTheWindowEndsThePolling()
    {
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString()));
        Vtl15CwsLiveMode* screen = openLiveMode();
        QVERIFY(screen);
        int liveAnswers = 0;
        const QMetaObject::Connection counting =
            connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted,
                    this, [&liveAnswers](const Vtl15CmgTask& task) {
                        const int type = task.operation() ? int(task.operation()->type()) : -1;
                        if (type >= Vtl15Imo::Operation_Waveforms
                            && type <= Vtl15Imo::Operation_Interharmonics)
                            ++liveAnswers;
                    });
        QTRY_VERIFY_WITH_TIMEOUT(liveAnswers > 2, kPollsMs);

        auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        QVERIFY(window);
        // The sub-window goes with its screen, and the screen's poll with it.
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(
            !Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_LiveMode),
            VtlTest::kWaitTimeoutMs);
        // What was under way comes back; then the link stays quiet for several ticks (a check
        // that nothing happens: a watch of those ticks).
        QVERIFY(
            VtlTest::awaitSettledTasks(Vtl15CwsLiveMode::kPollIntervalMs, VtlTest::kWaitTimeoutMs));
        liveAnswers = 0;
        QTest::qWait(kQuietTicks * Vtl15CwsLiveMode::kPollIntervalMs);
        disconnect(counting);
        QCOMPARE(liveAnswers, 0);
    }

    // A live answer of the wrong size is refused; the link stays up and the next polls show the
    // analyzer's values again.
    void aShortAnswerIsRefusedAndPollingGoesOn()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(
            QString::fromLatin1(Vtl::simModel(kUsbR18).defaultSerialNumber),
            QString::number(kPin)));
        Vtl15CwsLiveMode* screen = openLiveMode();
        QVERIFY(screen);
        screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Phasors);
        auto voltage = [] {
            return Vtl15CalPhasor::value(Vtl15CplPhasorData::Measure_Voltage, Wire_L1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()), kPollsMs);

        Vtl::SimFault fault;
        QVERIFY(Vtl::SimFault::parse(QStringLiteral("short:4@33*1"), &fault));
        m_r18->faults()->add(fault);
        QTRY_VERIFY_WITH_TIMEOUT(m_r18->faults()->faults().isEmpty(), kPollsMs);
        // The refused answer cleared nothing it did not replace: a later poll fills the tab.
        live().phasor().data().clear();
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()), kPollsMs);
        QVERIFY(Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
        QCOMPARE(messages.asked(), QList<int>());
    }
};

VTL_JOURNEY_MAIN(TstUserJobLiveMode)
#include "tst_userjoblivemode.moc"
