// ctest-labels: gui
// ctest-links: vtl_models_catalogue vtl_communication_links vtl_communication_r35
// The voltage page over the presenter's documents of an R35, an R26 and an R43: the mains decides
// the titles and the N-PE row, the limits show in volts or in percent with their signs and keep
// their stored values across a unit switch, the dip limit never lies below the interruption
// limit, waveshape variations and phase jumps follow the voltage events where the model has them,
// the integer limits are truncated, transients and the min/max period follow the model and the
// averaging, EN 50160 locks the voltage events, only the local source is editable, and over a
// model's built-in defaults the user ticks the voltage events and types a swell limit in volts.
#include "ModelModules.h"
#include "R35FamilyTables.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgTransientsVoltage.h"
#include "Vtl15CwvVoltageBase.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15Ics.h"
#include "Vtl15MeasureType.h"
#include "VtlSpinBox.h"
#include "VtlTest.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

using namespace Vtl15;

namespace {

// The three models differ in what the page offers: the R35 has waveshape variations, phase jumps
// and RVC but no voltage transients, the R26 has none of these, and the R43 is used for the
// transients.
const QString kR35 = QStringLiteral("OQT-R35");
const QString kR26 = QStringLiteral("OQT-R26");
const QString kR43 = QStringLiteral("OQT-R43");
// The tooltip the page puts on a part the model lacks. modelFeatures() compares it word for word.
const QString kUnsupported = QStringLiteral("Feature not supported by chosen analyzer");
// Threshold types within an event. The voltage event uses the first three; other events keep their
// single limit under type 2, written as kSwell or as a plain 2 below, and the waveshape event adds
// its hold-off time under kHoldOff.
constexpr int kInterruption = 0;
constexpr int kDip = 1;
constexpr int kSwell = 2;
constexpr int kHoldOff = 3;
// Channel arguments. The dip, swell and interruption limits are read and written under kL1N, the
// N-PE limit is a swell threshold under kNpe, and events without separate channels use kAny.
constexpr int kL1N = 0;
constexpr int kNpe = 3;
constexpr int kAny = 254;
constexpr int kAverage = 130;
// First argument of the oscillogram settings: waveforms logged after each averaging period, or
// after an event. The two flags are independent for each measure.
constexpr int kAfterPeriod = 0;
constexpr int kAfterEvent = 1;
constexpr quint8 kThreePhaseWithNeutral = 3;
// Limits are stored as percent deviations from this voltage. On 230 V, +10 % is 253 V, -10 % is
// 207 V and -95 % is 11.5 V, the values that the tests in volts expect.
constexpr int kNominalVoltage = 230;
// Events that init() switches off in each document. An event the page gains should be added, or
// its state would leak from one test into the next.
const QList<int> kEvents = {MTVoltage, MTVoltageDC, MTVoltageTransient,
                            MTRVC,     MTWaveShape, MTPhaseJump};

// Gives access to the presenter's own document, shared by the page and all tests of this program,
// so changes last until init() overwrites them.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Select the model before anything that depends on it, such as the limits, the offered sampling
// frequencies or a page that is to be loaded.
void setModel(int source, const QString& model)
{
    point(source).general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

// Stops the program when the widget is missing, so the tests use the pointer unchecked. The search
// is recursive, and a name that occurs in several frames has to be looked up from its own frame.
template <typename T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Serves double and integer boxes alike. The value's type is taken from the box and plays no part
// in template deduction, so 90 is passed as int to an integer box and 12.5 as double to a double
// box.
template <typename Box>
void finishEdit(Box* box, decltype(box->value()) value)
{
    box->setValue(value);
    box->slotFinish();
}

// Sends a mouse event through the widget's own handling, which is what disabled and read-only
// boxes have to resist. The click lands 5 pixels from the left at mid-height, where the check mark
// is, since the rest of a stretched box may not react.
void userClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
}

// Collects the entries in display order, so that one comparison covers their number, text and
// order.
QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Each test prepares a document, builds its own page, loads it with refresh() or show(), works the
// widgets and compares the document afterwards. Qt Test runs init() before each function and each
// data row, so the tests depend on the state set there and not on one another's order.
class TstVtl15CwvVoltageBase : public QObject
{
    Q_OBJECT

private slots:
    // init() looks models up by name, so the catalogue must be filled first; if that fails, Qt
    // Test runs none of the tests.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        // The documents of the local source, the analyzer and the recording are set alike. The
        // read-only tests count on the last two having their voltage events and aggregates off.
        for (int source = 0; source < 3; ++source) {
            setModel(source, kR35);
            Vtl15CpsGeneral& general = point(source).general();
            general.setEn50160(false);
            general.setFirmwareSupported(false);
            general.setNominalFrequency(0);
            general.setMainsType(kThreePhaseWithNeutral);
            general.setNominalVoltage(kNominalVoltage);
            // With this averaging time the min/max calculation period can be chosen;
            // averagingPeriod() switches to 1, where it cannot.
            general.setAveragingTime(13);
            general.setVoltageAveragingTime(1);
            general.setNpeVoltageEnabled(true);
            Vtl15CpsEvent& event = point(source).event();
            // Index 0 is volts and 1 is percent of the nominal voltage. The unit belongs to the
            // document, so a test that switches it would otherwise change what the next one reads
            // from the boxes.
            event.unitChoice().setUnitIndex(MTVoltage, 0);
            for (int measure : kEvents)
                event.setEventChecked(measure, false);
            // Percent deviations, kept in the order interruption < dip < swell. They lie 20 %
            // apart between dip and swell, which modelFeatures() uses for the RVC threshold.
            event.setEventThreshold(MTVoltage, kSwell, kL1N, 10.0);
            event.setEventThreshold(MTVoltage, kDip, kL1N, -10.0);
            event.setEventThreshold(MTVoltage, kInterruption, kL1N, -95.0);
            for (MeasureType measure : {MTVoltage, MTVoltageDC, MTVoltagePhaseToPhase})
                point(source).aggregate().setCheckedAllSources(measure, false);
            // Only the flag for each averaging period is cleared. A test that looks at the
            // waveforms after an event has to set those flags itself.
            point(source).oscillogram().setChecked(kAfterPeriod, MTVoltage, false);
        }
    }

    void form()
    {
        Vtl15CwvVoltageBase page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvVoltageBase"));
        const QList<QPair<const char*, const char*>> boxes = {
            {"LogWaveformsAfterEachPeriod", "Log waveforms after each averaging period"},
            {"rvc_onoff", "Log rapid voltage changes (RVC)"},
            {"rvc_waveforms_onoff", "Log waveforms and RMS 1/2"},
            {"PhaseLogEvents", "Log events"},
            {"WaveShapeCheckBox", "Waveshape variations"},
            {"PhaseJumpCheckBox", "Phase jumps"},
            {"PhaseToPhaseAvg", "Log according to global averaging (average value)"},
            {"voltageDCLogEvents", "Log events"},
            {"phaseToPhaseDCVoltage", "Log L+/L- voltage"}};
        for (const auto& box : boxes)
            QCOMPARE(child<QCheckBox>(page, box.first)->text(), QString::fromUtf8(box.second));
        const QList<QPair<const char*, const char*>> labels = {
            {"labelAveragingTime", "Min/Max calculation period:"},
            {"label", "Threshold"},
            {"label_2", "Hysteresis"},
            {"label_7", "Swells"},
            {"label_8", "Dips"},
            {"label_11", "Interruptions"},
            {"PhaseSwellSign", "+"},
            {"PhaseDipSign", "-"},
            {"PhaseInterruptionsSign", "-"},
            {"NPE_label", "N-PE voltage over limit"},
            {"NPE_unit", "V"},
            {"WaveShapeUnit", "%"},
            {"WaveShapeDeadTimeLabel", "Hold-off time"},
            {"DeadTimeUnit", "s"},
            {"PhaseJumpUnit", "°"},
            {"DC_label", "Max"},
            {"DC_unit_2", "±"},
            {"DC_unit", "V"}};
        // Runs before the labels are compared, so signs and units that are not translated must
        // still be there after a change of language.
        page.retranslate();
        for (const auto& text : labels)
            QCOMPARE(child<QLabel>(page, text.first)->text(), QString::fromUtf8(text.second));
        QCOMPARE(child<QLabel>(page, "label_phase")->toolTip(), QStringLiteral("Voltage channel"));
        QCOMPARE(child<QGroupBox>(page, "additionalGroupBox")->title(),
                 QStringLiteral("Phase-to-phase voltage"));
        // These boxes hold short integers, so they are kept narrow; the bound is on the maximum
        // width, which a layout cannot exceed.
        for (const char* name : {"WaveShapeSpinBox", "DeadTimeSpinBox", "PhaseJumpAngleSpinBox"})
            QVERIFY2(child<Vtl::VtlSpinBox>(page, name)->maximumWidth() <= 80, name);
        // Without a document loaded into the page, the L+/L- box has to start disabled.
        QVERIFY(!child<QCheckBox>(page, "phaseToPhaseDCVoltage")->isEnabled());
        // Uses findChild() directly, so a missing frame fails this test instead of ending the
        // program as child() would.
        QVERIFY(page.findChild<Vtl15CwgTransientsVoltage*>("frame_TransientsVoltage"));
    }

    void mainsDecidesTitlesAndRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<bool>("phaseToPhase");
        for (const QString& model : {kR35, kR26}) {
            // The mains codes are 3, 1 and 4. The two flags are separate because a single phase
            // has a neutral but no phase-to-phase voltage, while mains without N measure phase to
            // phase in the main group and need no second group for it.
            QTest::addRow("%s three phases with N", qPrintable(model))
                << model << 3 << true << true;
            QTest::addRow("%s single phase", qPrintable(model)) << model << 1 << true << false;
            QTest::addRow("%s three phases without N", qPrintable(model))
                << model << 4 << false << false;
        }
    }
    void mainsDecidesTitlesAndRows()
    {
        QFETCH(QString, model);
        QFETCH(int, mains);
        QFETCH(bool, neutral);
        QFETCH(bool, phaseToPhase);
        setModel(0, model);
        point(0).general().setMainsType(quint8(mains));
        // Reads the mains back, so that a model refusing the type fails here and not as a puzzling
        // title further down.
        QCOMPARE(int(point(0).general().mainsType()), mains);
        Vtl15CwvVoltageBase page;
        page.refresh();
        // Without a neutral the same group edits the phase-to-phase voltage, so the title, the DC
        // title and the channel label have to change together.
        QCOMPARE(child<QGroupBox>(page, "baseGroupBox")->title(),
                 neutral ? QStringLiteral("Phase voltage")
                         : QStringLiteral("Phase-to-phase voltage"));
        QCOMPARE(child<QGroupBox>(page, "voltageDC_groupBox")->title(),
                 neutral ? QStringLiteral("Phase voltage DC")
                         : QStringLiteral("Phase-to-phase voltage DC"));
        QCOMPARE(child<QLabel>(page, "label_phase")->text(),
                 neutral ? QStringLiteral("L-N") : QStringLiteral("L-L"));
        // The N-PE limit makes no sense without a neutral, so label, box and unit are hidden as
        // one row. isHidden() is used because the page is never shown and isVisible() would be
        // false either way.
        for (const char* name : {"NPE_label", "NPE_limit", "NPE_unit"})
            QCOMPARE(child<QWidget>(page, name)->isHidden(), !neutral);
        QVERIFY(child<QFrame>(page, "line")->isHidden());
        QCOMPARE(child<QGroupBox>(page, "additionalGroupBox")->isHidden(), !phaseToPhase);
    }

    void limitsInVoltsAndPercent()
    {
        Vtl15CpsEvent& event = point(0).event();
        // Makes sure of the base for the conversion; the voltages below are right only for 230 V.
        QCOMPARE(point(0).general().nominalVoltage(true), double(kNominalVoltage));
        event.setEventChecked(MTVoltage, true);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* unit = child<Vtl15CwgComboBox>(page, "PhasicVoltageUnit");
        auto* swell = child<Vtl15CwgDoubleSpinBox>(page, "PhaseSwell_L");
        auto* dip = child<Vtl15CwgDoubleSpinBox>(page, "PhaseDip_L");
        auto* interruption = child<Vtl15CwgDoubleSpinBox>(page, "PhaseInterruptions_L");
        const QList<QLabel*> signs = {child<QLabel>(page, "PhaseSwellSign"),
                                      child<QLabel>(page, "PhaseDipSign"),
                                      child<QLabel>(page, "PhaseInterruptionsSign")};
        QCOMPARE(items(unit), QStringList({"V", "% Un"}));
        // 230 * 1.10 = 253.0, 230 * 0.90 = 207.0 and 230 * 0.05 = 11.5. Volts are absolute, so the
        // boxes are not inverted and the sign labels are hidden.
        QCOMPARE(swell->value(), 253.0);
        QCOMPARE(dip->value(), 207.0);
        QCOMPARE(interruption->value(), 11.5);
        QVERIFY(!dip->isInverted());
        for (QLabel* sign : signs)
            QVERIFY(sign->isHidden());

        unit->setCurrentIndex(1);
        // Setting the index from code is followed by the signal for a finished choice, on which
        // the page takes over the unit and converts what the boxes show.
        emit unit->signalChanged();
        QCOMPARE(event.unitChoice().unitIndex(MTVoltage), 1);
        for (QLabel* sign : signs)
            QVERIFY(!sign->isHidden());
        QCOMPARE(swell->value(), 10.0);
        // In percent the box still holds the signed -10.0 but writes "10.00", as the minus is
        // drawn by the label beside it. Code that reads value() must therefore expect a negative
        // number.
        QCOMPARE(dip->value(), -10.0);
        QVERIFY(dip->isInverted());
        QCOMPARE(dip->text(), QStringLiteral("10.00"));
        QCOMPARE(interruption->text(), QStringLiteral("95.00"));

        // An edit right after the switch keeps the limits where they were.
        child<QCheckBox>(page, "LogWaveformsAfterEachPeriod")->click();
        QVERIFY(point(0).oscillogram().isChecked(kAfterPeriod, MTVoltage));
        // The click above makes the page store right after the unit changed. A value still held in
        // volts, such as 253.0, would otherwise go into the document as percent.
        QCOMPARE(event.eventThreshold(MTVoltage, kSwell, kL1N), 10.0);
        QCOMPARE(event.eventThreshold(MTVoltage, kDip, kL1N), -10.0);
        QCOMPARE(event.eventThreshold(MTVoltage, kInterruption, kL1N), -95.0);

        // In percent the edit needs no conversion: 12.5 is shown and 12.5 is stored.
        finishEdit(swell, 12.5);
        QCOMPARE(event.eventThreshold(MTVoltage, kSwell, kL1N), 12.5);
    }

    void dipNeverBelowInterruption_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("stored");
        // 220 V of 230 V is 95.652 %, so the stored deviation is about -4.348 %. It is computed
        // because it has no short decimal form.
        const double volts = 220.0 / kNominalVoltage * 100.0 - 100.0;
        // The stored dip is -10 % and the interruption -95 %, in volts 207 and 11.5. Each row
        // moves one limit across the other: -5 % and 220 V lie above the dip, -97 % and 4.6 V
        // below the interruption. 4.6 V is 2 % of 230 V, hence -98 %.
        QTest::newRow("% Un, interruption raised above the dip")
            << 1 << "PhaseInterruptions_L" << -5.0 << -5.0;
        QTest::newRow("% Un, dip lowered below the interruption")
            << 1 << "PhaseDip_L" << -97.0 << -97.0;
        QTest::newRow("V, interruption raised above the dip")
            << 0 << "PhaseInterruptions_L" << 220.0 << volts;
        QTest::newRow("V, dip lowered below the interruption") << 0 << "PhaseDip_L" << 4.6 << -98.0;
    }
    void dipNeverBelowInterruption()
    {
        QFETCH(int, unit);
        QFETCH(QString, edited);
        QFETCH(double, shown);
        QFETCH(double, stored);
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTVoltage, true);
        event.unitChoice().setUnitIndex(MTVoltage, unit);
        Vtl15CwvVoltageBase page;
        page.refresh();
        finishEdit(child<Vtl15CwgDoubleSpinBox>(page, edited), shown);
        // Both limits end at the edited value: the edited one stays as typed and the other
        // follows, so the dip never falls below the interruption. In volts the value has gone
        // through a conversion, hence the tolerance.
        QVERIFY(std::abs(event.eventThreshold(MTVoltage, kDip, kL1N) - stored) < 1e-9);
        QVERIFY(std::abs(event.eventThreshold(MTVoltage, kInterruption, kL1N) - stored) < 1e-9);
        // The box that was not edited has to follow on the screen too. If it kept its old value,
        // the next store of the page could bring the crossed limits back.
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "PhaseDip_L")->value(),
                 child<Vtl15CwgDoubleSpinBox>(page, "PhaseInterruptions_L")->value());
    }

    void modelFeatures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("waveShape");
        QTest::addColumn<bool>("rvc");
        QTest::addColumn<QString>("waveformText");
        // The text of the waveform box goes with the model as well: on the R26 it does not mention
        // RMS 1/2.
        QTest::newRow("R35") << kR35 << true << true << "Log waveforms and RMS 1/2";
        QTest::newRow("R26") << kR26 << false << false << "Log waveforms";
    }
    void modelFeatures()
    {
        QFETCH(QString, model);
        QFETCH(bool, waveShape);
        QFETCH(bool, rvc);
        QFETCH(QString, waveformText);
        setModel(0, model);
        // Voltage events are on, so a disabled waveshape or phase jump box can only come from the
        // model and not from the events being off.
        point(0).event().setEventChecked(MTVoltage, true);
        Vtl15CwvVoltageBase page;
        page.refresh();
        QCOMPARE(child<QCheckBox>(page, "LogWaveformsAfterEvent")->text(), waveformText);
        QCOMPARE(child<QWidget>(page, "WaveShapeAndPhaseJumpWidget")->toolTip(),
                 waveShape ? QString() : kUnsupported);
        // Neither model in the table supports voltage transients, so this is expected in both
        // rows; transients() covers the R43.
        QCOMPARE(child<QWidget>(page, "frame_TransientsVoltage")->toolTip(), kUnsupported);
        QVERIFY(!child<QWidget>(page, "frame_TransientsVoltage")->isEnabled());
        for (const char* name : {"WaveShapeCheckBox", "PhaseJumpCheckBox"})
            QCOMPARE(child<QCheckBox>(page, name)->isEnabled(), waveShape);

        auto* rvcOn = child<QCheckBox>(page, "rvc_onoff");
        QCOMPARE(rvcOn->isEnabled(), rvc);
        // The rest works on the RVC controls, which the R26 keeps disabled.
        if (!rvc)
            return;
        auto* threshold = child<Vtl15CwgDoubleSpinBox>(page, "rvc_threshold");
        // The limit can be edited only while its event is logged, so it is disabled before the
        // click and enabled after it.
        QVERIFY(!threshold->isEnabled());
        rvcOn->click();
        QVERIFY(point(0).event().isEventChecked(MTRVC));
        QVERIFY(threshold->isEnabled());
        // The RVC threshold stays below the span of the dip and swell limits (20 % Un).
        QVERIFY(threshold->maximum() < 20.0);
        // Only the value is set, without slotFinish(): the RVC threshold has to reach the document
        // on the change of value alone.
        threshold->setValue(5.0);
        QCOMPARE(point(0).event().eventThreshold(MTRVC, 2, kAny), 5.0);
    }

    void waveShapeAndPhaseJumpFollowLogEvents()
    {
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTVoltage, true);
        // The waveshape event is on and the phase jump event is off after init(), so the test can
        // tell restoring the former states from simply switching both on.
        event.setEventChecked(MTWaveShape, true);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* logEvents = child<QCheckBox>(page, "PhaseLogEvents");
        auto* waveShape = child<QCheckBox>(page, "WaveShapeCheckBox");
        auto* phaseJump = child<QCheckBox>(page, "PhaseJumpCheckBox");
        QVERIFY(waveShape->isChecked());
        QVERIFY(!phaseJump->isChecked());
        QVERIFY(child<Vtl::VtlSpinBox>(page, "WaveShapeSpinBox")->isEnabled());

        // Switching the voltage events off takes the dependent events with it, in the document as
        // well as on the screen, and their boxes can no longer be ticked.
        logEvents->click();
        QVERIFY(!event.isEventChecked(MTVoltage));
        QVERIFY(!event.isEventChecked(MTWaveShape));
        QVERIFY(!waveShape->isChecked());
        QVERIFY(!waveShape->isEnabled());
        QVERIFY(!phaseJump->isEnabled());

        // Switching the events on again restores what was there before: the waveshape event
        // returns, and the phase jump event, which was off, stays off.
        logEvents->click();
        QVERIFY(event.isEventChecked(MTVoltage));
        QVERIFY(waveShape->isChecked());
        QVERIFY(waveShape->isEnabled());
        QVERIFY(event.isEventChecked(MTWaveShape));
        QVERIFY(!event.isEventChecked(MTPhaseJump));
        QVERIFY(child<Vtl::VtlSpinBox>(page, "WaveShapeSpinBox")->isEnabled());

        // The states come back once per switching off.
        phaseJump->click();
        QVERIFY(event.isEventChecked(MTPhaseJump));
        // The states are now the reverse of those remembered the first time. After the next off
        // and on, waveshape has to be off and phase jump on; a page that kept its first memory
        // would return the old pair.
        waveShape->click();
        QVERIFY(!event.isEventChecked(MTWaveShape));
        logEvents->click();
        logEvents->click();
        QVERIFY(!event.isEventChecked(MTWaveShape));
        QVERIFY(event.isEventChecked(MTPhaseJump));

        // A reload with the events off (another point, another page) remembers nothing: the
        // states on the screen before belong to other settings.
        event.setEventChecked(MTWaveShape, true);
        // Puts a ticked waveshape box on the screen first, so that there is something the page
        // could wrongly remember.
        page.refresh();
        QVERIFY(waveShape->isChecked());
        event.setEventChecked(MTVoltage, false);
        event.setEventChecked(MTWaveShape, false);
        event.setEventChecked(MTPhaseJump, false);
        // The document changed to all three events off without a click on the page. Reloading must
        // drop the remembered states, or the click below would switch the waveshape event on from
        // settings no longer loaded.
        page.refresh();
        logEvents->click();
        QVERIFY(event.isEventChecked(MTVoltage));
        QVERIFY(!waveShape->isChecked());
        QVERIFY(!event.isEventChecked(MTWaveShape));
    }

    void waveformsAfterEventFollowEventsSwitchedOnLater()
    {
        Vtl15CpsMeasurementPoint& p = point(0);
        p.event().setEventChecked(MTVoltage, true);
        // init() leaves these flags alone, so they are cleared here; otherwise the checks at the
        // end could pass on a value left by an earlier test.
        for (int measure : {MTVoltage, MTWaveShape, MTPhaseJump})
            p.oscillogram().setChecked(kAfterEvent, measure, false);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* waveforms = child<QCheckBox>(page, "LogWaveformsAfterEvent");
        QVERIFY(waveforms->isEnabled());
        // One box stands for three flags. At the time of this click only the voltage event is on,
        // and the flags for waveshape and phase jump have to be set later, when those events are
        // switched on.
        waveforms->click();
        QVERIFY(p.oscillogram().isChecked(kAfterEvent, MTVoltage));
        child<QCheckBox>(page, "WaveShapeCheckBox")->click();
        child<QCheckBox>(page, "PhaseJumpCheckBox")->click();
        // An event switched on after the waveform box was ticked must get its own flag, or its
        // waveforms would not be logged although the box is ticked.
        QVERIFY(p.oscillogram().isChecked(kAfterEvent, MTWaveShape));
        QVERIFY(p.oscillogram().isChecked(kAfterEvent, MTPhaseJump));
    }

    void integerLimitsAreTruncated()
    {
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTVoltage, true);
        event.setEventChecked(MTWaveShape, true);
        event.setEventChecked(MTPhaseJump, true);
        // Fractions chosen to tell truncating from rounding: 12.7, 30.9 and 45.5 have to show as
        // 12, 30 and 45, where rounding would give 13, 31 and 46. Each entry holds the box, the
        // measure, the threshold type and the stored value.
        const QList<std::tuple<const char*, int, int, double>> boxes = {
            {"WaveShapeSpinBox", MTWaveShape, 2, 12.7},
            {"DeadTimeSpinBox", MTWaveShape, kHoldOff, 30.9},
            {"PhaseJumpAngleSpinBox", MTPhaseJump, 2, 45.5}};
        for (const auto& box : boxes)
            event.setEventThreshold(std::get<1>(box), std::get<2>(box), kAny, std::get<3>(box));
        Vtl15CwvVoltageBase page;
        page.refresh();
        for (const auto& box : boxes) {
            auto* spin = child<Vtl::VtlSpinBox>(page, std::get<0>(box));
            const DiscreteRange range =
                event.eventThresholdLimits(std::get<1>(box), std::get<2>(box), kAny);
            // The expected bounds are cut to integers in the same way as the value, so they agree
            // with the box even if the model's range has fractions.
            QCOMPARE(spin->value(), int(std::trunc(std::get<3>(box))));
            QCOMPARE(spin->minimum(), int(range.minimum()));
            QCOMPARE(spin->maximum(), int(range.maximum()));
            QVERIFY(spin->isEnabled());
        }
        auto* angle = child<Vtl::VtlSpinBox>(page, "PhaseJumpAngleSpinBox");
        // An integer typed into the box is stored as the double 90.0, replacing the fraction that
        // the box could not show.
        finishEdit(angle, 90);
        QCOMPARE(event.eventThreshold(MTPhaseJump, 2, kAny), 90.0);
    }

    void transients()
    {
        setModel(0, kR43);
        Vtl15CpsMeasurementPoint& p = point(0);
        // The offered codes come from the model chosen just before. The combo box lists them in
        // this order, so an index in the box is an index in this list.
        const QList<int> codes = p.choice().transientsSamplingFrequencies();
        // Two codes are needed: the test starts on index 1 and later switches to index 0, so a
        // page stuck on the first entry would not pass.
        QVERIFY(codes.size() > 1);
        p.additional().setTransientsSamplingFrequency(codes.at(1));
        p.event().setEventThreshold(MTVoltageTransient, 2, kAny, 300.0);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* frame = child<Vtl15CwgTransientsVoltage>(page, "frame_TransientsVoltage");
        QVERIFY(frame->isEnabled());
        QVERIFY(frame->toolTip().isEmpty());
        QStringList texts;
        for (int code : codes)
            texts << Vtl15CegTransientsSamplingFrequencyFormater::numberText(code);
        QCOMPARE(items(frame->frequencyComboBox()), texts);
        QCOMPARE(frame->frequencyIndex(), 1);
        QCOMPARE(frame->thresholdValue(), 300.0);
        const DiscreteRange range = p.event().eventThresholdLimits(MTVoltageTransient, 2, kAny);
        QCOMPARE(frame->thresholdMinimum(), range.minimum());
        QCOMPARE(frame->thresholdMaximum(), range.maximum());
        // The threshold stays disabled as long as transients are not logged, although the frame
        // itself is enabled.
        QVERIFY(!frame->thresholdSpinBox()->isEnabled());

        frame->logEventsCheckBox()->click();
        QVERIFY(p.event().isEventChecked(MTVoltageTransient));
        QVERIFY(frame->thresholdSpinBox()->isEnabled());
        frame->frequencyComboBox()->setCurrentIndex(0);
        emit frame->frequencyComboBox()->signalChanged();
        // The index is translated back through the list: entry 0 has to store the code
        // codes.at(0), not the number 0.
        QCOMPARE(p.additional().transientsSamplingFrequency(), codes.at(0));
        frame->speedRadioButton()->click();
        // The speed button selects detection method 1; transientsUntouchedWithoutSupport() stores
        // the same number directly.
        QCOMPARE(int(p.additional().transientsDetectionMethod()), 1);
        // The title of the speed unit depends on the sampling frequency, so it must be built with
        // the code selected just above and not with the one loaded at the start.
        QCOMPARE(frame->findChild<QLabel*>("label_speedUnit")->text(),
                 Vtl15CegTransientsSamplingFrequencyFormater::dvdtTitle(codes.at(0), 100.0));
    }

    void transientsUntouchedWithoutSupport()
    {
        Vtl15CpsMeasurementPoint& p = point(0);
        // The R35 shows the transients frame disabled, yet its document can hold transients
        // values. They are set to something recognisable before the page is loaded.
        p.event().setEventThreshold(MTVoltageTransient, 2, kAny, 300.0);
        p.additional().setTransientsDetectionMethod(1);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* frame = child<Vtl15CwgTransientsVoltage>(page, "frame_TransientsVoltage");
        QVERIFY(!frame->isEnabled());
        // A click elsewhere makes the page store. What a disabled frame shows must not be written
        // over the threshold and the detection method.
        child<QCheckBox>(page, "PhaseLogEvents")->click();
        QVERIFY(p.event().isEventChecked(MTVoltage));
        QCOMPARE(p.event().eventThreshold(MTVoltageTransient, 2, kAny), 300.0);
        QCOMPARE(int(p.additional().transientsDetectionMethod()), 1);
    }

    void averagingPeriod()
    {
        const QList<quint8> offered = point(0).choice().shortAveragingTimes();
        // The offered values are codes from 1 to 6, so code 4 is at index 3 and index 5 stores
        // code 6. An index stored without translation would be one too low.
        QCOMPARE(offered, QList<quint8>({1, 2, 3, 4, 5, 6}));
        point(0).general().setVoltageAveragingTime(4);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* averaging = child<Vtl15CwgComboBox>(page, "AveragingTime");
        QCOMPARE(averaging->count(), 6);
        QCOMPARE(averaging->currentIndex(), 3);
        QVERIFY(averaging->isEnabled());

        averaging->setCurrentIndex(5);
        emit averaging->signalChanged();
        QCOMPARE(point(0).general().voltageAveragingTime(), quint8(6));

        // Half-period averaging leaves nothing to choose.
        point(0).general().setAveragingTime(1);
        // The document was changed behind the page's back, so it has to be loaded again before the
        // boxes can follow.
        page.refresh();
        QVERIFY(!averaging->isEnabled());
        QVERIFY(!child<QLabel>(page, "labelAveragingTime")->isEnabled());
    }

    void npeLimit()
    {
        Vtl15CpsEvent& event = point(0).event();
        const DiscreteRange range = event.eventThresholdLimits(MTVoltage, kSwell, kNpe);
        // The middle of the range is a value the box can show without clamping, which keeps the
        // comparison about loading alone.
        event.setEventThreshold(MTVoltage, kSwell, kNpe, range.maximum() / 2.0);
        Vtl15CwvVoltageBase page;
        page.refresh();
        auto* limit = child<Vtl15CwgDoubleSpinBox>(page, "NPE_limit");
        QCOMPARE(limit->value(), range.maximum() / 2.0);
        QCOMPARE(limit->maximum(), range.maximum());
        // The voltage events are off after init(), so the N-PE limit is shown but cannot be
        // edited; the click below enables it.
        QVERIFY(!limit->isEnabled());

        child<QCheckBox>(page, "PhaseLogEvents")->click();
        QVERIFY(limit->isEnabled());
        QVERIFY(child<QLabel>(page, "NPE_label")->isEnabled());
        finishEdit(limit, 10.0);
        QCOMPARE(event.eventThreshold(MTVoltage, kSwell, kNpe), 10.0);

        // With the N-PE voltage switched off in the general settings the row is disabled even
        // though the voltage events are still on.
        point(0).general().setNpeVoltageEnabled(false);
        page.refresh();
        QVERIFY(!limit->isEnabled());
        QVERIFY(!child<QLabel>(page, "NPE_unit")->isEnabled());
    }

    // Limits the analyzer holds none of (NaN) stay so when the user changes something else,
    // whatever the boxes show.
    void unsetLimitsStayUnset()
    {
        Vtl15CpsEvent& event = point(0).event();
        // NaN marks a limit that is not set. A spin box cannot show that, so the page must not
        // write the box's number back unless the user edits it.
        event.setEventThreshold(MTVoltage, kSwell, kNpe, qQNaN());
        event.setEventThreshold(MTWaveShape, 2, kAny, qQNaN());
        event.setEventThreshold(MTPhaseJump, 2, kAny, qQNaN());
        Vtl15CwvVoltageBase page;
        page.refresh();
        child<QCheckBox>(page, "PhaseLogEvents")->click();
        QVERIFY(event.isEventChecked(MTVoltage));
        // NaN compares unequal to itself, so isnan() is the way to check it; comparing with
        // qQNaN() would fail even for an untouched limit.
        QVERIFY(std::isnan(event.eventThreshold(MTVoltage, kSwell, kNpe)));
        QVERIFY(std::isnan(event.eventThreshold(MTWaveShape, 2, kAny)));
        QVERIFY(std::isnan(event.eventThreshold(MTPhaseJump, 2, kAny)));

        // A real edit has to end the unset state; keeping NaN at that point would throw the user's
        // value away.
        finishEdit(child<Vtl15CwgDoubleSpinBox>(page, "NPE_limit"), 10.0);
        QCOMPARE(event.eventThreshold(MTVoltage, kSwell, kNpe), 10.0);
    }

    // Limits the analyzer holds outside the page's ranges (its factory values: an RVC threshold
    // of 0, a DC or N-PE limit above the range) stay as stored when the user changes something
    // else, whatever the boxes show.
    void limitsOutsideTheRangesStay_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("above"); // above the range's maximum, else below its minimum
        // The last column tells on which side of the range the stored value lies: the first two
        // limits are above the maximum, the RVC threshold is below the minimum.
        QTest::newRow("N-PE limit") << int(MTVoltage) << kSwell << kNpe << true;
        QTest::newRow("DC limit") << int(MTVoltageDC) << kSwell << kAny << true;
        QTest::newRow("RVC threshold") << int(MTRVC) << kSwell << kAny << false;
    }
    void limitsOutsideTheRangesStay()
    {
        QFETCH(int, measure);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(bool, above);
        Vtl15CpsEvent& event = point(0).event();
        const DiscreteRange range =
            event.eventThresholdLimits(quint8(measure), type, quint8(channel));
        // The value stored for this case is 0, which lies below the range only if the minimum is
        // positive.
        if (!above)
            QVERIFY(range.minimum() > 0.0);
        // Fifty times the maximum is far outside, so a page that clamps the value to what its box
        // can show would change it visibly.
        const double stored = above ? range.maximum() * 50.0 : 0.0;
        event.setEventThreshold(quint8(measure), type, quint8(channel), stored);
        // Confirms that the document itself takes the value as it is. A later difference then
        // comes from the page and not from the setter.
        QCOMPARE(event.eventThreshold(quint8(measure), type, quint8(channel)), stored);
        Vtl15CwvVoltageBase page;
        page.refresh();
        child<QCheckBox>(page, "PhaseLogEvents")->click();
        QVERIFY(event.isEventChecked(MTVoltage));
        QCOMPARE(event.eventThreshold(quint8(measure), type, quint8(channel)), stored);
    }

    void dcAndPhaseToPhase()
    {
        Vtl15CpsMeasurementPoint& p = point(0);
        Vtl15CwvVoltageBase page;
        page.refresh();
        // The DC voltage has an event of its own, which can be switched on without the voltage
        // events.
        child<QCheckBox>(page, "voltageDCLogEvents")->click();
        QVERIFY(p.event().isEventChecked(MTVoltageDC));
        QVERIFY(child<QLabel>(page, "DC_label")->isEnabled());
        finishEdit(child<Vtl15CwgDoubleSpinBox>(page, "voltageDC_max"), 12.0);
        QCOMPARE(p.event().eventThreshold(MTVoltageDC, 2, kAny), 12.0);

        child<QCheckBox>(page, "PhaseToPhaseAvg")->click();
        QVERIFY(p.aggregate().isCheckedForSource(MTVoltagePhaseToPhase, kAverage));
        // Each aggregation frame has a Check_Avg box, so the search starts from the frame and not
        // from the page.
        child<QCheckBox>(*child<QFrame>(page, "voltageDCCheckBoxes"), "Check_Avg")->click();
        QVERIFY(p.aggregate().isCheckedForSource(MTVoltageDC, kAverage));
        // Two averages are on by now, for the phase-to-phase and the DC voltage. The phase voltage
        // must not have picked up either of them.
        QVERIFY(!p.aggregate().isCheckedForSource(MTVoltage, kAverage));
        child<QCheckBox>(*child<QFrame>(page, "phaseCheckBoxes"), "Check_Max")->click();
        // The Check_Max box stores under source 129, next to kAverage.
        QVERIFY(p.aggregate().isCheckedForSource(MTVoltage, 129));
    }

    void en50160ForcesTheVoltageEvents()
    {
        Vtl15CpsGeneral& general = point(0).general();
        general.setEn50160(true);
        // The forced state is tested with both flags on; init() has switched them off and does so
        // again before the next test.
        general.setFirmwareSupported(true);
        Vtl15CwvVoltageBase page;
        // Showing the page loads it, and a visible window is needed for the mouse clicks at the
        // end.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* logEvents = child<QCheckBox>(page, "PhaseLogEvents");
        // init() left the voltage events off, so the tick comes from EN 50160 and not from a
        // stored choice.
        QVERIFY(logEvents->isChecked());
        QVERIFY(!logEvents->isEnabled());
        for (const char* name : {"PhaseSwell_L", "PhaseDip_L", "PhaseInterruptions_L"})
            QVERIFY2(!child<QWidget>(page, name)->isEnabled(), name);
        // The unit stays choosable and the labels follow the checked events.
        QVERIFY(child<QWidget>(page, "PhasicVoltageUnit")->isEnabled());
        QVERIFY(child<QLabel>(page, "label_7")->isEnabled());
        auto* waveforms = child<QCheckBox>(page, "LogWaveformsAfterEvent");
        QVERIFY(waveforms->isChecked());
        QVERIFY(!waveforms->isEnabled());
        auto* phase = child<Vtl15CwgAggregationCheck>(page, "phaseCheckBoxes");
        // A forced average has its bit set in the checked mask and cleared in the enabled mask.
        QVERIFY(phase->checkedMask() & Vtl15CwgAggregationCheckPrivate::Check_Avg);
        QVERIFY(!(phase->enabledMask() & Vtl15CwgAggregationCheckPrivate::Check_Avg));

        // Tries to untick both forced boxes with the mouse. Neither the box nor the document may
        // change.
        userClick(logEvents);
        userClick(child<QCheckBox>(*phase, "Check_Avg"));
        QVERIFY(logEvents->isChecked());
        QVERIFY(point(0).event().isEventChecked(MTVoltage));
        QVERIFY(point(0).aggregate().isCheckedForSource(MTVoltage, kAverage));
    }

    void otherSourcesAreReadOnly_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("analyzer") << 1;
        QTest::newRow("recording") << 2;
    }
    void otherSourcesAreReadOnly()
    {
        QFETCH(int, source);
        Vtl15CwvVoltageBase page;
        // Set before show(), so that the document loaded on showing is that of the chosen source.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char* name : {"PhaseLogEvents", "rvc_onoff", "LogWaveformsAfterEachPeriod",
                                 "voltageDCLogEvents", "PhaseToPhaseAvg"}) {
            auto* box = child<QCheckBox>(page, name);
            // The boxes start unticked after init(), so a click that got through would leave a
            // tick behind. The mouse event is needed because click() toggles from code.
            userClick(box);
            QVERIFY2(!box->isChecked(), name);
        }
        Vtl15CpsMeasurementPoint& p = point(source);
        // A box could refuse its tick while a store still took place, so the document of the same
        // source is checked as well.
        QVERIFY(!p.event().isEventChecked(MTVoltage));
        QVERIFY(!p.event().isEventChecked(MTRVC));
        QVERIFY(!p.event().isEventChecked(MTVoltageDC));
        QVERIFY(!p.oscillogram().isChecked(kAfterPeriod, MTVoltage));
        // Read-only is asked through the common base class of the spin boxes, so the loop does not
        // depend on their exact type.
        for (const char* name : {"PhaseSwell_L", "PhaseDip_L", "NPE_limit", "rvc_threshold",
                                 "rvc_hysteresis", "voltageDC_max"})
            QVERIFY2(child<QAbstractSpinBox>(page, name)->isReadOnly(), name);
        QVERIFY(child<Vtl::VtlSpinBox>(page, "WaveShapeSpinBox")->isReadOnly());
        // A combo box has no read-only property in Qt, so this one tells through isInteractive()
        // whether the user can change it.
        QVERIFY(!child<Vtl15CwgComboBox>(page, "AveragingTime")->isInteractive());
        userClick(child<QCheckBox>(*child<QFrame>(page, "phaseCheckBoxes"), "Check_Avg"));
        QVERIFY(!p.aggregate().isCheckedForSource(MTVoltage, kAverage));
    }
    // A new recording starts from the model's built-in defaults (230 V), on which a typed swell
    // limit of 253 V is taken as +10 %.
    void builtInDefaultsTakeATypedSwell_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("resource");
        // The R35 and R43 get their resource from the family tables; the path for the R26 is given
        // directly.
        for (const QString& model : {kR35, kR43})
            QTest::newRow(qPrintable(model)) << model << defaultSettingsResource(model);
        QTest::newRow("OQT-R26") << kR26 << QStringLiteral(":/settings/default_OQTR26.settings");
    }

    void builtInDefaultsTakeATypedSwell()
    {
        QFETCH(QString, model);
        QFETCH(QString, resource);
        // The loader writes into the installed documents, so the presenter is installed just for
        // the call. It is removed before the result is compared, because a failing QCOMPARE
        // returns at once and would leave it installed for later tests.
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        const Status loaded = Vtl15Ics::loadDefaultSettings(resource, model);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(loaded, Status_Ok);
        Vtl15CpsEvent& event = point(0).event();
        // The defaults have replaced what init() set, so the nominal voltage is checked again: 253
        // V is +10 % only on 230 V.
        QCOMPARE(point(0).general().nominalVoltage(true), 230.0);

        Vtl15CwvVoltageBase page;
        page.setEditable(Vtl15IwvSettings::SourceType(0));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(child<Vtl15CwgComboBox>(page, "PhasicVoltageUnit")->currentText(),
                 QStringLiteral("V"));
        auto* logEvents = child<QCheckBox>(page, "PhaseLogEvents");
        // The defaults of the models may have the events on or off. Clicking only when they are
        // off ends with events on in both cases.
        if (!logEvents->isChecked())
            userClick(logEvents);
        QVERIFY(event.isEventChecked(MTVoltage));

        auto* swell = child<Vtl15CwgDoubleSpinBox>(page, "PhaseSwell_L");
        QVERIFY(swell->isEnabled());
        QVERIFY(!swell->isReadOnly());
        swell->setFocus();
        // Ctrl+A selects the shown limit so that the typed digits replace it; without it they
        // would be inserted into the old text. Return then finishes the edit.
        QTest::keyClick(swell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(swell, QStringLiteral("253"));
        QTest::keyClick(swell, Qt::Key_Return);
        // The box keeps the volts as typed while the document gets the deviation: 253 / 230 * 100
        // - 100 = 10.
        QCOMPARE(swell->value(), 253.0);
        QCOMPARE(event.eventThreshold(MTVoltage, kSwell, kL1N), 10.0);
    }
};

// The moc output is included after the class, as a Q_OBJECT class defined in a source file needs
// its meta-object compiled along with it.
VTL_TEST_MAIN(TstVtl15CwvVoltageBase)
#include "tst_vtl15cwvvoltagebase.moc"
