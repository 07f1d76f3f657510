// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The additional voltage quantities page over the presenter's documents of an R35 and an R26:
// each event row shows and stores its own measure, the frequency unit switches the limits and
// their sign labels without moving the stored limits, the min/max pairs keep their order, the
// flicker recording stores at once, EN 50160 locks what it forces, a single-phase mains disables
// the unbalance, and only the local source is editable.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsScaleOption.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15CwvVoltageAdditional.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// Model names as the catalogue knows them. setModel() looks them up by this exact text, and the
// data tables also use them to name rows.
const QString kR35 = QStringLiteral("OQT-R35");
const QString kR26 = QStringLiteral("OQT-R26");
// Threshold kinds as the event settings take them. thresholdBox() maps kLower to the minimum box
// of a pair and any other kind to the maximum box, so a row of the page that has a single limit
// uses kUpper.
constexpr int kLower = 1;
constexpr int kUpper = 2;
// Channel argument for quantities whose limit is not kept per voltage channel; each threshold read
// or written in these tests passes it.
constexpr int kAny = 254;
// Aggregate sources as the documents number them. Ticking a Check_Avg box has to set kAverage,
// while the two flicker boxes set kInstantaneous.
constexpr int kAverage = 130;
constexpr int kInstantaneous = 131;
constexpr quint8 kThreePhaseWithNeutral = 3;
constexpr quint8 kSinglePhase = 1;
// The measures the page edits. init() unchecks each of them, and rowShowsAndStoresItsEvent() walks
// the list to prove that an edit in one row leaves the others alone, so a measure added to the
// page belongs in this list too.
const QList<MeasureType> kMeasures = {MTVoltageFreq, MTVoltageCF, MTVoltageUnbalanceZero,
                                      MTVoltagePst, MTVoltagePlt};

// Returns a reference into the presenter's singleton, not a copy. What a test writes through it is
// what the page reads, and it outlives the test, which is why init() has to put the documents
// back.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Call this before reading limits or building a page: the tests take ranges and offered features
// from the document after the model is chosen.
void setModel(int source, const QString& model)
{
    point(source).general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

// Looks a widget up by type and object name through the whole subtree and aborts the run when
// there is none, so callers can use the result without a null check. A name that several
// descendants share, such as Check_Avg, needs the enclosing frame as parent to reach the right
// one.
template <typename T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// A threshold spin box by its object name; a min/max pair gives the box of the threshold kind.
Vtl15CwgDoubleSpinBox* thresholdBox(const QWidget& page, const QString& name, int kind)
{
    // The suffix of the object name decides how the box is found, so a pair must be named
    // "...MinMax". For a plain spin box the kind is ignored.
    if (name.endsWith(QLatin1String("MinMax"))) {
        auto* pair = child<Vtl15CwgMinMax>(page, name);
        return kind == kLower ? pair->minimumSpinBox() : pair->maximumSpinBox();
    }
    return child<Vtl15CwgDoubleSpinBox>(page, name);
}

// A value inside the range, on its step.
double inside(const DiscreteRange& range)
{
    // Takes a third of the range's whole steps, rounded down, so the result lies on the step grid
    // and leaves room for one more step up. A range of -10 to 10 with step 0.1 has 200 steps, 66
    // of them are taken, and the result is -3.4. The step must not be zero.
    const double steps = std::floor((range.maximum() - range.minimum()) / range.step() / 3.0);
    return range.minimum() + steps * range.step();
}

// Sets the value and then calls the box's slotFinish() directly, as at the end of an edit. No
// window, focus or key event is needed, so it also works on a page that was never shown.
void finishEdit(Vtl15CwgDoubleSpinBox* box, double value)
{
    box->setValue(value);
    box->slotFinish();
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, init() before each test function
// and each of its data rows, and a "_data" slot to fill the table of its test. The tests share one
// pattern: write the presenter's documents, build a new page, load it with refresh() or show(),
// act on its widgets, then read the documents back.
class TstVtl15CwvVoltageAdditional : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue has to hold the models before init() asks for one by name. A failure at this
    // point makes Qt Test skip the remaining tests.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        // The three documents belong to a singleton and keep what the previous test wrote, so each
        // is reset: 0 is the local source, 1 the analyzer and 2 the recording. Thresholds are not
        // reset, so a test that compares one has to set it first.
        for (int source = 0; source < 3; ++source) {
            // The model comes first, as the settings after it are meant for the chosen model.
            setModel(source, kR35);
            Vtl15CpsGeneral& general = point(source).general();
            general.setEn50160(false);
            general.setFirmwareSupported(false);
            // Code 0 gives a nominal frequency of 50 Hz, on which the expected values in
            // frequencyUnit() rest: -2 % is 49.0 Hz and +3 % is 51.5 Hz.
            general.setNominalFrequency(0);
            general.setMainsType(kThreePhaseWithNeutral);
            Vtl15CpsEvent& event = point(source).event();
            // Unit index 0 is Hz. rowShowsAndStoresItsEvent() relies on it when it converts
            // expected values with the first unit option.
            event.unitChoice().setUnitIndex(MTVoltageFreq, 0);
            for (MeasureType measure : kMeasures) {
                event.setEventChecked(measure, false);
                point(source).aggregate().setCheckedAllSources(measure, false);
            }
        }
    }

    void form()
    {
        Vtl15CwvVoltageAdditional page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvVoltageAdditional"));
        // Pairs an object name with its expected English text. The object names are part of what
        // is tested, because the other tests find their widgets by them.
        const QList<QPair<const char*, const char*>> titles = {
            {"groupBox_4", "Frequency"},
            {"groupBox_1", "Crest factor"},
            {"groupBox_2", "Unbalance and symmetrical components"},
            {"groupBox_3", "Flicker"}};
        for (const auto& title : titles)
            QCOMPARE(child<QGroupBox>(page, title.first)->title(), QString::fromUtf8(title.second));
        const QList<QPair<const char*, const char*>> texts = {
            {"FrequencyLogEvents", "Log events"},
            {"CrestFactorEvents", "Log events"},
            {"AsymmetryEvents", "Log events"},
            {"FlickerPstLog", "Log events"},
            {"FlickerPltLog", "Log events"},
            {"FlickerPst", "Short term flicker severity Pst"},
            {"FlickerPlt", "Long term flicker severity Plt"}};
        for (const auto& text : texts)
            QCOMPARE(child<QCheckBox>(page, text.first)->text(), QString::fromUtf8(text.second));
        const QList<QPair<const char*, const char*>> labels = {
            {"label_4111", "Max"}, {"label_4112", "Min"},       {"label_121", "Max"},
            {"label_122", "Min"},  {"label_221", "Max"},        {"label_3112", "Max"},
            {"label_321", "Max"},  {"frequency_max_sign", "+"}, {"frequency_min_sign", "-"},
            {"label_222", "%"}};
        // The fixed signs survive a change of language.
        page.retranslate();
        for (const auto& text : labels)
            QCOMPARE(child<QLabel>(page, text.first)->text(), QString::fromUtf8(text.second));
        for (const char* name : {"AsymmetrySpinMax", "FlickerPstMax", "FlickerPltMax"})
            QVERIFY2(child<Vtl15CwgDoubleSpinBox>(page, name)->minimumWidth() >= 104, name);
        for (const char* name :
             {"FrequencyCheckBoxes", "CrestFactorCheckBoxes", "AsymmetryCheckBoxes"})
            QCOMPARE(child<QFrame>(page, name)->minimumHeight(), 150);
    }

    void rowShowsAndStoresItsEvent_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("logBox");
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        // Seven rows for each of the two models, fourteen in all. The model is part of the row
        // name, which keeps the names unique.
        for (const QString& model : {kR35, kR26}) {
            // Starts a row with its name and its model column and hands it back for the remaining
            // columns. Those must be streamed in the order they were added: measure, log box, spin
            // box, kind, label.
            const auto row = [&model](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(model + QLatin1Char(' ') + QLatin1String(name)))
                    << model;
            };
            // The cast to int is needed because the column was added as int, and Qt Test checks
            // the type of each streamed value against its column.
            row("frequency max") << int(MTVoltageFreq) << "FrequencyLogEvents"
                                 << "FrequencySpinMinMax" << kUpper << "label_4111";
            row("frequency min") << int(MTVoltageFreq) << "FrequencyLogEvents"
                                 << "FrequencySpinMinMax" << kLower << "label_4112";
            row("crest factor max") << int(MTVoltageCF) << "CrestFactorEvents"
                                    << "CrestFactorSpinMinMax" << kUpper << "label_121";
            row("crest factor min") << int(MTVoltageCF) << "CrestFactorEvents"
                                    << "CrestFactorSpinMinMax" << kLower << "label_122";
            row("unbalance") << int(MTVoltageUnbalanceZero) << "AsymmetryEvents"
                             << "AsymmetrySpinMax" << kUpper << "label_222";
            row("Pst") << int(MTVoltagePst) << "FlickerPstLog"
                       << "FlickerPstMax" << kUpper << "label_3112";
            row("Plt") << int(MTVoltagePlt) << "FlickerPltLog"
                       << "FlickerPltMax" << kUpper << "label_321";
        }
    }
    void rowShowsAndStoresItsEvent()
    {
        QFETCH(QString, model);
        QFETCH(int, measure);
        QFETCH(QString, logBox);
        QFETCH(QString, spinBox);
        QFETCH(int, kind);
        QFETCH(QString, label);
        setModel(0, model);
        Vtl15CpsEvent& event = point(0).event();
        // The limits are read after setModel(), so they are those of the model in this row, and
        // the page is compared with the same source it is expected to use.
        const DiscreteRange range = event.eventThresholdLimits(measure, kind, kAny);
        const double stored = inside(range);
        event.setEventThreshold(measure, kind, kAny, stored);
        event.setEventChecked(measure, true);
        // The frequency is shown in Hz, the other quantities as stored.
        const QList<Vtl15CpsScaleOption> units = event.unitChoice().unitOptions(measure);
        // Converts a stored value to what the box shows. A measure without unit options is shown
        // as stored; the frequency goes through its first option, so a stored +3 % becomes 51.5.
        const auto shown = [&units](double value) {
            return units.isEmpty() ? value : units.first().toDisplay(value);
        };

        Vtl15CwvVoltageAdditional page;
        // The page is loaded only after the document is filled, so the checks below see stored
        // values and not the initial state of the widgets.
        page.refresh();
        auto* log = child<QCheckBox>(page, logBox);
        Vtl15CwgDoubleSpinBox* box = thresholdBox(page, spinBox, kind);
        QVERIFY(log->isChecked());
        QVERIFY(log->isEnabled());
        QVERIFY(box->isEnabled());
        QVERIFY(child<QLabel>(page, label)->isEnabled());
        QCOMPARE(box->value(), shown(stored));
        // Smaller and larger are picked after the conversion, so the check holds even for a unit
        // whose conversion turns the range around.
        QCOMPARE(box->minimum(), std::min(shown(range.minimum()), shown(range.maximum())));
        QCOMPARE(box->maximum(), std::max(shown(range.minimum()), shown(range.maximum())));

        // An edit stores at once, in the stored unit; the other rows stay unchecked.
        const double edited = stored + range.step();
        // The stored value lies in the lower third of the range, so one step more is still inside
        // it. The value goes to the display unit and back on the way to the document, hence the
        // tolerance of 1e-9 instead of an exact comparison.
        finishEdit(box, shown(edited));
        QVERIFY(std::abs(event.eventThreshold(measure, kind, kAny) - edited) < 1e-9);
        // A log box or limit wired to a neighbour's measure would show up as a second checked
        // event.
        for (MeasureType other : kMeasures)
            QCOMPARE(event.isEventChecked(other), other == measure);

        // Switching the event off must reach the document and also disable the limit and its
        // label, since a limit without its event has no effect to edit.
        log->click();
        QVERIFY(!event.isEventChecked(measure));
        QVERIFY(!box->isEnabled());
        QVERIFY(!child<QLabel>(page, label)->isEnabled());
        // If the page blocks its own signals while it loads or stores, it must release them again;
        // left blocked, it could no longer report a change.
        QVERIFY(!page.signalsBlocked());
    }

    void frequencyUnit()
    {
        // Thresholds are stored as percent deviations from the nominal frequency whatever unit is
        // shown, so -2.0 and 3.0 are the values that must survive each switch below.
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTVoltageFreq, true);
        event.setEventThreshold(MTVoltageFreq, kLower, kAny, -2.0);
        event.setEventThreshold(MTVoltageFreq, kUpper, kAny, 3.0);
        Vtl15CwvVoltageAdditional page;
        page.refresh();
        auto* unit = child<Vtl15CwgComboBox>(page, "FrequencyUnit");
        auto* limits = child<Vtl15CwgMinMax>(page, "FrequencySpinMinMax");
        auto* minSign = child<QLabel>(page, "frequency_min_sign");
        auto* maxSign = child<QLabel>(page, "frequency_max_sign");
        QCOMPARE(unit->count(), 2);
        QCOMPARE(unit->itemText(0), QStringLiteral("Hz"));
        QCOMPARE(unit->itemText(1), QStringLiteral("% fn"));
        // With 50 Hz nominal, 50 * (1 - 0.02) is 49.0 and 50 * (1 + 0.03) is 51.5.
        QCOMPARE(limits->minimumSpinBox()->value(), 49.0);
        QCOMPARE(limits->maximumSpinBox()->value(), 51.5);
        // The page is not shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the label itself was hidden explicitly.
        QVERIFY(minSign->isHidden());
        QVERIFY(maxSign->isHidden());

        // "% fn": the limits as deviations, the lower one as a magnitude beside its sign.
        unit->setCurrentIndex(1);
        // The index is set from code, so the signal for a finished choice is emitted by hand. The
        // page takes the new unit on that signal.
        emit unit->signalChanged();
        QCOMPARE(event.unitChoice().unitIndex(MTVoltageFreq), 1);
        QVERIFY(!minSign->isHidden());
        QVERIFY(!maxSign->isHidden());
        // An inverted box keeps the signed value and shows its magnitude: the value is -2.0, the
        // text "2.00", and the minus stands in the label beside it.
        QCOMPARE(limits->minimumSpinBox()->value(), -2.0);
        QVERIFY(limits->minimumSpinBox()->isInverted());
        QCOMPARE(limits->minimumSpinBox()->text(), QStringLiteral("2.00"));
        QCOMPARE(limits->maximumSpinBox()->value(), 3.0);

        // Another edit right after the switch keeps the limits where they were.
        child<QCheckBox>(page, "CrestFactorEvents")->click();
        QVERIFY(event.isEventChecked(MTVoltageCF));
        // The click above makes the page store while the unit is new. Had the boxes still held
        // 49.0 and 51.5, those numbers would now be stored as percent.
        QCOMPARE(event.eventThreshold(MTVoltageFreq, kLower, kAny), -2.0);
        QCOMPARE(event.eventThreshold(MTVoltageFreq, kUpper, kAny), 3.0);

        unit->setCurrentIndex(0);
        emit unit->signalChanged();
        QVERIFY(minSign->isHidden());
        QCOMPARE(limits->maximumSpinBox()->value(), 51.5);
        QCOMPARE(event.eventThreshold(MTVoltageFreq, kUpper, kAny), 3.0);
    }

    void minMaxPairKeepsItsOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        // The stored pair is 2.0 and 3.0, so 5.0 as minimum and 1.5 as maximum each cross the
        // other limit.
        QTest::newRow("minimum above the maximum") << kLower << 5.0;
        QTest::newRow("maximum below the minimum") << kUpper << 1.5;
    }
    void minMaxPairKeepsItsOrder()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTVoltageCF, true);
        event.setEventThreshold(MTVoltageCF, kLower, kAny, 2.0);
        event.setEventThreshold(MTVoltageCF, kUpper, kAny, 3.0);
        Vtl15CwvVoltageAdditional page;
        page.refresh();
        finishEdit(thresholdBox(page, "CrestFactorSpinMinMax", kind), value);
        // The edited side wins and pulls the other one along: a minimum of 5.0 turns 2.0/3.0 into
        // 5.0/5.0, and a maximum of 1.5 turns it into 1.5/1.5. The edit is neither refused nor
        // clamped.
        QCOMPARE(event.eventThreshold(MTVoltageCF, kLower, kAny), value);
        QCOMPARE(event.eventThreshold(MTVoltageCF, kUpper, kAny), value);
    }

    void aggregationAndFlickerRecording_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R35") << kR35;
        QTest::newRow("R26") << kR26;
    }
    void aggregationAndFlickerRecording()
    {
        QFETCH(QString, model);
        setModel(0, model);
        // A reference to the live document, so each check after a click sees what that click
        // stored.
        const Vtl15CpsAggregate& aggregate = point(0).aggregate();
        Vtl15CwvVoltageAdditional page;
        page.refresh();
        const QList<QPair<const char*, MeasureType>> severities = {{"FlickerPst", MTVoltagePst},
                                                                   {"FlickerPlt", MTVoltagePlt}};
        for (const auto& severity : severities) {
            auto* box = child<QCheckBox>(page, severity.first);
            QVERIFY(box->isEnabled());
            // init() switched the aggregates off. Starting from an unticked box makes the click
            // below a switch-on for certain.
            QVERIFY(!box->isChecked());
            box->click();
            QVERIFY(aggregate.isCheckedForSource(severity.second, kInstantaneous));
        }
        // Each aggregation widget stores its own measure.
        const QList<QPair<const char*, MeasureType>> widgets = {
            {"FrequencyCheckBoxes", MTVoltageFreq},
            {"CrestFactorCheckBoxes", MTVoltageCF},
            {"AsymmetryCheckBoxes", MTVoltageUnbalanceZero}};
        // The clicks add up: after step i the measures up to i are on and the later ones still
        // off. After the second click the frequency and crest factor averages are on and the
        // unbalance average is not, so a widget storing under a wrong measure fails at once.
        for (int i = 0; i < widgets.size(); ++i) {
            child<QCheckBox>(*child<QFrame>(page, widgets.at(i).first), "Check_Avg")->click();
            for (int j = 0; j < widgets.size(); ++j)
                QCOMPARE(aggregate.isCheckedForSource(widgets.at(j).second, kAverage), j <= i);
        }
        // Ticking the average must not bring another source of the same measure with it.
        QVERIFY(!aggregate.isCheckedForSource(MTVoltageFreq, 128));
    }

    void en50160LocksWhatItForces()
    {
        Vtl15CpsGeneral& general = point(0).general();
        // Both flags are set, as the forced state is tested with EN 50160 on and the firmware
        // supporting it. init() clears both for the tests that follow.
        general.setEn50160(true);
        general.setFirmwareSupported(true);
        const Vtl15CpsAggregate& aggregate = point(0).aggregate();
        // Checks the precondition in the document itself, so a failure at this line points to the
        // settings and not to the page.
        QVERIFY(aggregate.isSourceForced(MTVoltagePst, kInstantaneous));
        Vtl15CwvVoltageAdditional page;
        // No refresh() is called: showing the page has to load it. A real window is also needed
        // for the mouse clicks below.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char* name : {"FlickerPst", "FlickerPlt"}) {
            auto* box = child<QCheckBox>(page, name);
            QVERIFY2(box->isChecked(), name);
            QVERIFY2(!box->isEnabled(), name);
            // A mouse event takes the path a user's click takes, unlike click(), which toggles
            // from code. The point lies at the left end at mid-height, over the check mark,
            // because the centre of a wide check box may lie outside its clickable part.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QVERIFY2(box->isChecked(), name);
        }
        auto* unbalance = child<Vtl15CwgAggregationCheck>(page, "AsymmetryCheckBoxes");
        // The masks hold one bit per aggregate box. Forced means that the bit is set in the
        // checked mask and clear in the enabled mask.
        QVERIFY(unbalance->checkedMask() & Vtl15CwgAggregationCheckPrivate::Check_Avg);
        QVERIFY(!(unbalance->enabledMask() & Vtl15CwgAggregationCheckPrivate::Check_Avg));
        // A store of the page leaves the forced aggregates on.
        child<QCheckBox>(page, "FrequencyLogEvents")->click();
        // The click on an unrelated box makes the page store. The aggregates behind disabled boxes
        // must come through that unchanged and not be written as off.
        QVERIFY(point(0).event().isEventChecked(MTVoltageFreq));
        QVERIFY(aggregate.isCheckedForSource(MTVoltagePst, kInstantaneous));
        QVERIFY(aggregate.isCheckedForSource(MTVoltageUnbalanceZero, kAverage));
        QVERIFY(page.findChild<QCheckBox*>("FlickerPst")->isChecked());
    }

    void singlePhaseMainsHasNoUnbalance_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R35") << kR35;
        QTest::newRow("R26") << kR26;
    }
    void singlePhaseMainsHasNoUnbalance()
    {
        QFETCH(QString, model);
        setModel(0, model);
        point(0).general().setMainsType(kSinglePhase);
        // The event is switched on in the document on purpose: the page has to show it unchecked
        // and disabled all the same, which an event that was off anyway could not prove.
        point(0).event().setEventChecked(MTVoltageUnbalanceZero, true);
        Vtl15CwvVoltageAdditional page;
        page.refresh();
        QVERIFY(!child<QCheckBox>(page, "AsymmetryEvents")->isEnabled());
        QVERIFY(!child<QCheckBox>(page, "AsymmetryEvents")->isChecked());
        QVERIFY(!child<Vtl15CwgDoubleSpinBox>(page, "AsymmetrySpinMax")->isEnabled());
        // A mask of 0 means that not one aggregate of the unbalance is offered, not merely that
        // the average is locked.
        QCOMPARE(child<Vtl15CwgAggregationCheck>(page, "AsymmetryCheckBoxes")->enabledMask(), 0);
        // The quantities a single phase has stay offered.
        QVERIFY(child<QCheckBox>(page, "FrequencyLogEvents")->isEnabled());
        QVERIFY(child<Vtl15CwgAggregationCheck>(page, "FrequencyCheckBoxes")->enabledMask() != 0);
    }

    void otherSourcesAreReadOnly_data()
    {
        QTest::addColumn<int>("source");
        // Source 0 is the local one, which the other tests edit; 1 and 2 are the two documents the
        // page may only show.
        QTest::newRow("analyzer") << 1;
        QTest::newRow("recording") << 2;
    }
    void otherSourcesAreReadOnly()
    {
        QFETCH(int, source);
        // One event is on and the others are off, so the clicks below would show a change in
        // either direction: clearing the Pst event or setting the frequency event.
        point(source).event().setEventChecked(MTVoltagePst, true);
        Vtl15CwvVoltageAdditional page;
        // The source is chosen before the page is shown, so that showing it loads this document
        // and not the local one.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char* name : {"FlickerPstLog", "FlickerPst", "FrequencyLogEvents"}) {
            auto* box = child<QCheckBox>(page, name);
            const bool before = box->isChecked();
            // click() would not do, because it toggles from code and passes the mouse handling by,
            // where a read-only box has to turn the user away.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QCOMPARE(box->isChecked(), before);
        }
        // The widgets kept their state; the document behind them must have kept its own as well.
        QVERIFY(point(source).event().isEventChecked(MTVoltagePst));
        QVERIFY(!point(source).event().isEventChecked(MTVoltageFreq));
        QVERIFY(!point(source).aggregate().isCheckedForSource(MTVoltagePst, kInstantaneous));
        QVERIFY(child<Vtl15CwgDoubleSpinBox>(page, "FlickerPstMax")->isReadOnly());
        QVERIFY(thresholdBox(page, "FrequencySpinMinMax", kUpper)->isReadOnly());
        auto* average = child<QCheckBox>(*child<QFrame>(page, "FrequencyCheckBoxes"), "Check_Avg");
        // The aggregation box sits inside a widget of its own, so the read-only state has to reach
        // nested boxes too.
        QTest::mouseClick(average, Qt::LeftButton, {}, QPoint(5, average->height() / 2));
        QVERIFY(!point(source).aggregate().isCheckedForSource(MTVoltageFreq, kAverage));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it;
// without that the meta-object of the class would be missing at link time.
VTL_TEST_MAIN(TstVtl15CwvVoltageAdditional)
#include "tst_vtl15cwvvoltageadditional.moc"
