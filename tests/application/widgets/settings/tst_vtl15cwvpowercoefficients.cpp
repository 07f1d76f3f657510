// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The power-coefficients page over the presenter's documents: the layout by the kind of model,
// the two-quadrant tan(φ) switched off while four quadrants are shown and given back with all
// its aggregates and its event afterwards, the shared tan(φ) controls writing every quadrant,
// uncoupled tan(φ) limits, the ranges of the limits and read-only pages of the other sources.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15CwvPowerCoefficients.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// Both names must exist in the catalogue that initTestCase installs, because setModel looks them
// up by name. The first gives the page its single tan(φ) pair, the second the layout with a pair
// of limits per quadrant.
const QString kTwoQuadrantModel = QStringLiteral("OQT-R26");
const QString kFourQuadrantModel = QStringLiteral("OQT-R35");
// Aggregation sources as the aggregate document numbers them. The tests read the document by these
// numbers and the page by box names, so 129 has to stay the source that the Check_Max box stands
// for.
constexpr int kMinimum = 128;
constexpr int kMaximum = 129;
constexpr int kAverage = 130;
constexpr int kInstant = 131;
// Selectors for eventThreshold and setEventThreshold: 1 addresses the lower limit and 2 the upper
// one. The tests pass kAny as the third argument in both reading and writing, so they look at the
// same entry.
constexpr int kLower = 1;
constexpr int kUpper = 2;
constexpr int kAny = 254;
// The order matters to the tests. Index 0 is the quadrant edited through the boxes ending in LP,
// and index 3 is the last one, whose event decides what the shared tgLogEvents box shows when the
// quadrants differ.
const MeasureType kQuadrants[4] = {MTPowerTanPhiLPositive, MTPowerTanPhiCNegative,
                                   MTPowerTanPhiLNegative, MTPowerTanPhiCPositive};

// Returns a reference into the presenter's single shared instance, not a copy. What one test
// writes is therefore still there for the next one, which is why init puts the flags back.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Changes the model in the document and touches no page. A page that already exists has to learn
// of the change from the document itself, and the tests that switch models under a live page
// depend on that.
void setModel(int source, const QString& model)
{
    point(source).general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

// Searches the page recursively by object name and type. A missing widget aborts the whole test
// program through qFatal, so callers may use the result without a null check.
template <typename T>
T* child(QWidget& page, const QString& name)
{
    T* found = page.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Looks up the group first and the box inside it, so a box with the same name in another group of
// the page cannot be picked by mistake.
QCheckBox* aggregateBox(QWidget& page, const char* widget, const char* box)
{
    return child<QCheckBox>(*child<QWidget>(page, QLatin1String(widget)), QLatin1String(box));
}

} // namespace

class TstVtl15CwvPowerCoefficients : public QObject
{
    Q_OBJECT

private slots:
    // The models have to be installed before init asks the catalogue for an analyzer by name. If
    // this check fails, QtTest runs none of the test functions.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Runs before each test function and each data row, because the documents outlive them. It
    // resets model, clamps and flags but not the event limits, so a test that depends on a certain
    // limit must set it itself.
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            setModel(source, kTwoQuadrantModel);
            point(source).general().setClampsType(1); // coefficients need current probes
            // The flags are cleared after the model is set, not before: a return to two quadrants
            // can give back tan(φ) flags, as twoQuadrantFlagsComeBackAfterFourQuadrants shows, and
            // these would otherwise leak into the next test.
            for (MeasureType measure : {MTPowerPF, MTPowerDPF, MTPowerTanPhi, kQuadrants[0],
                                        kQuadrants[1], kQuadrants[2], kQuadrants[3]}) {
                point(source).aggregate().setCheckedAllSources(measure, false);
                point(source).event().setEventChecked(measure, false);
            }
        }
    }

    void layoutFollowsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fourQuadrant");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("maxLabel");
        QTest::addColumn<QString>("minLabel");
        QTest::newRow("two") << kTwoQuadrantModel << false << "tan(φ)"
                             << "Max tan(φ)"
                             << "Min tan(φ)";
        QTest::newRow("four") << kFourQuadrantModel << true << "tan(φ) (4-quadrant)"
                              << "Max tan(φ) L+"
                              << "Min tan(φ) L+";
    }
    // Sets the model before the page is built, so this covers the layout a new page starts with.
    // Changing the model under a live page is left to the next test.
    void layoutFollowsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, fourQuadrant);
        QFETCH(QString, title);
        QFETCH(QString, maxLabel);
        QFETCH(QString, minLabel);
        setModel(0, model);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        for (int pass = 0; pass < 2; ++pass) { // as built, then after a language change
            QCOMPARE(child<QGroupBox>(page, "groupTg")->title(), title);
            QCOMPARE(child<QLabel>(page, "label_24")->text(), maxLabel);
            QCOMPARE(child<QLabel>(page, "label_25")->text(), minLabel);
            // The page is not shown here, so isVisible() would be false for every child.
            // isVisibleTo(&page) tells whether the widget would appear once the page did, which is
            // what the layout decides.
            QCOMPARE(child<QWidget>(page, "widget_10")->isVisibleTo(&page), fourQuadrant);
            page.retranslate();
        }
        // These texts are the same for both models. They are read after two calls of retranslate,
        // and the trailing blanks in two of them belong to the expected text because the
        // comparison is exact.
        QCOMPARE(child<QGroupBox>(page, "groupDPF")->title(), QStringLiteral("cos(φ)"));
        QCOMPARE(child<QLabel>(page, "label_26")->text(), QStringLiteral("Max tan(φ) C- "));
        QCOMPARE(child<QLabel>(page, "label_23")->text(), QStringLiteral("Min tan(φ) L-  "));
        QCOMPARE(child<QLabel>(page, "label_21_minus")->text(), QStringLiteral("-"));
        QCOMPARE(child<QLabel>(page, "label_28_space")->text(), QString());
    }

    // Ticks two of the four aggregates and the event in the document, then switches the model to
    // four quadrants and back while the page is alive. The page has to exist before the first
    // switch, as its refresh is what shows it the ticked state.
    void twoQuadrantFlagsComeBackAfterFourQuadrants()
    {
        Vtl15CpsAggregate& aggregate = point(0).aggregate();
        Vtl15CpsEvent& event = point(0).event();
        aggregate.setChecked(MTPowerTanPhi, kMaximum, true);
        aggregate.setChecked(MTPowerTanPhi, kAverage, true);
        event.setEventChecked(MTPowerTanPhi, true);
        Vtl15CwvPowerCoefficients page;
        page.refresh();

        setModel(0, kFourQuadrantModel);
        // Every source is checked, not only the two that were ticked, so a tan(φ) aggregate of any
        // kind left on in the four-quadrant layout is noticed.
        for (int source : {kMinimum, kMaximum, kAverage, kInstant})
            QVERIFY(!aggregate.isCheckedForSource(MTPowerTanPhi, source));
        QVERIFY(!event.isEventChecked(MTPowerTanPhi));

        setModel(0, kTwoQuadrantModel);
        // Maximum and average come back while minimum and instant stay off. Restoring by simply
        // ticking everything would fail here.
        QVERIFY(!aggregate.isCheckedForSource(MTPowerTanPhi, kMinimum));
        QVERIFY(aggregate.isCheckedForSource(MTPowerTanPhi, kMaximum));
        QVERIFY(aggregate.isCheckedForSource(MTPowerTanPhi, kAverage));
        QVERIFY(!aggregate.isCheckedForSource(MTPowerTanPhi, kInstant));
        QVERIFY(event.isEventChecked(MTPowerTanPhi));
        page.refresh();
        QVERIFY(aggregateBox(page, "tgCheckBoxes", "Check_Max")->isChecked());
        QVERIFY(child<QCheckBox>(page, "tgLogEvents")->isChecked());
    }

    // A tan(φ) limit of any one quadrant changed alone reaches the document's change signal, so
    // that the edited settings are known to hold unsaved changes.
    void oneQuadrantsLimitIsAChangeOfTheDocument_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("L+ max") << "spinBox_maxTanLP";
        QTest::newRow("C- min") << "spinBox_minTanCN";
        QTest::newRow("L- max") << "spinBox_maxTanLN";
        QTest::newRow("C+ min") << "spinBox_minTanCP";
    }

    void oneQuadrantsLimitIsAChangeOfTheDocument()
    {
        QFETCH(QString, box);
        setModel(0, kFourQuadrantModel);
        // The limit must be enabled for the edit to count, so the events of the quadrants are
        // switched on before the page reads the document.
        for (MeasureType measure : kQuadrants)
            point(0).event().setEventChecked(measure, true);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        auto* limit = child<Vtl15CwgDoubleSpinBox>(page, box.toLatin1().constData());
        QVERIFY(limit->isEnabled());
        // The spy is attached after the refresh and the event changes above, so it counts only
        // what the edit below causes.
        QSignalSpy changes(&Vtl15CagPresenterSettings::instance()->settings(0),
                           &Vtl15Ipg::signalDataChanged);
        // The new value must differ from the shown one or there would be no change to report.
        // Limits survive from row to row: a box left at 0.5 goes to 0.75, any other value goes to
        // 0.5.
        limit->setValue(limit->value() == 0.5 ? 0.75 : 0.5);
        // Emitted by hand to play the user finishing the edit, so the test does not rely on
        // setValue alone making the page store.
        emit limit->signalChanged();
        QVERIFY(changes.count() >= 1);
    }

    void sharedTanPhiControlsWriteEveryQuadrant()
    {
        setModel(0, kFourQuadrantModel);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        Vtl15CpsAggregate& aggregate = point(0).aggregate();
        Vtl15CpsEvent& event = point(0).event();

        QCheckBox* maximum = aggregateBox(page, "tgCheckBoxes", "Check_Max");
        QVERIFY(maximum->isEnabled());
        maximum->click();
        for (MeasureType measure : kQuadrants)
            QVERIFY2(aggregate.isCheckedForSource(measure, kMaximum),
                     qPrintable(QString::number(measure)));
        // The same box serves plain tan(φ) in the two-quadrant layout, so this makes sure the
        // click went to the quadrants only.
        for (int source : {kMinimum, kMaximum, kAverage, kInstant})
            QVERIFY(!aggregate.isCheckedForSource(MTPowerTanPhi, source));

        // Quadrants whose events differ show the last one; the next store aligns them.
        event.setEventChecked(kQuadrants[3], true);
        page.refresh();
        QVERIFY(child<QCheckBox>(page, "tgLogEvents")->isChecked());
        // This box has nothing to do with events; the click merely makes the page store. The store
        // writes the ticked tgLogEvents to each quadrant, so the first three go from off to on and
        // join the last.
        aggregateBox(page, "tgCheckBoxes", "Check_Avg")->click();
        for (MeasureType measure : kQuadrants)
            QVERIFY(event.isEventChecked(measure));
        QVERIFY(!event.isEventChecked(MTPowerTanPhi));
    }

    void tanPhiLimitsAreNotCoupled()
    {
        setModel(0, kFourQuadrantModel);
        Vtl15CpsEvent& event = point(0).event();
        // Turning on the last quadrant is enough to tick the shared event box, and with it the
        // limits of L+ are enabled too, although the event of L+ itself is still off in the
        // document.
        event.setEventChecked(kQuadrants[3], true);
        event.setEventThreshold(kQuadrants[0], kLower, kAny, 1.0);
        event.setEventThreshold(kQuadrants[0], kUpper, kAny, 2.0);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        auto* minimum = child<Vtl15CwgDoubleSpinBox>(page, "spinBox_minTanLP");
        auto* maximum = child<Vtl15CwgDoubleSpinBox>(page, "spinBox_maxTanLP");
        QVERIFY(minimum->isEnabled());
        QVERIFY(!minimum->isInverted());
        // The minimum of 5.0 is put above the maximum of 2.0 on purpose. A coupled pair would lift
        // the maximum to 5.0, as powerFactorMinimumRaisesMaximum shows for the power factor; here
        // both the box and the document must keep 2.0.
        minimum->setValue(5.0);
        emit minimum->signalChanged();
        QCOMPARE(maximum->value(), 2.0);
        QCOMPARE(event.eventThreshold(kQuadrants[0], kLower, kAny), 5.0);
        QCOMPARE(event.eventThreshold(kQuadrants[0], kUpper, kAny), 2.0);
    }

    void limitRanges_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("maximum");
        QTest::newRow("power factor") << "PFEventsMinMax" << 1.0;
        QTest::newRow("cos") << "DPFEventsMinMax" << 1.0;
        QTest::newRow("tan L+") << "spinBox_maxTanLP" << 10.0;
        QTest::newRow("tan C+") << "spinBox_minTanCP" << 10.0;
    }
    void limitRanges()
    {
        QFETCH(QString, box);
        QFETCH(double, maximum);
        setModel(0, kFourQuadrantModel);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        Vtl15CwgDoubleSpinBox* spinBox = nullptr;
        // A row may name either a coupled pair or a single spin box. findChild returns null when
        // the name belongs to another type, so the pair is tried first and the plain spin box is
        // the fallback, which aborts if that is missing too.
        if (auto* pair = page.findChild<Vtl15CwgMinMax*>(box))
            spinBox = pair->maximumSpinBox();
        else
            spinBox = child<Vtl15CwgDoubleSpinBox>(page, box);
        QCOMPARE(spinBox->minimum(), 0.0);
        QCOMPARE(spinBox->maximum(), maximum);
        QCOMPARE(spinBox->singleStep(), 0.01);
    }

    void powerFactorMinimumRaisesMaximum()
    {
        point(0).event().setEventChecked(MTPowerPF, true);
        Vtl15CwvPowerCoefficients page;
        page.refresh();
        auto* pair = child<Vtl15CwgMinMax>(page, "PFEventsMinMax");
        // The maximum is stored as 0.5 first, so that the minimum of 0.8 really crosses it. The
        // page then raises the maximum to 0.8 in the document as well as in its box.
        pair->maximumSpinBox()->setValue(0.5);
        emit pair->maximumSpinBox()->signalChanged();
        pair->minimumSpinBox()->setValue(0.8);
        emit pair->minimumSpinBox()->signalChanged();
        QCOMPARE(point(0).event().eventThreshold(MTPowerPF, kUpper, kAny), 0.8);
        QCOMPARE(pair->maximumSpinBox()->value(), 0.8);
    }

    void otherSourcesAreReadOnly_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("analyzer") << 1;
        QTest::newRow("recording") << 2;
    }
    // Sources 1 and 2 are shown for reading only. The test checks both the widget and the document
    // behind it, since a tick refused on screen could still have been stored.
    void otherSourcesAreReadOnly()
    {
        QFETCH(int, source);
        Vtl15CwvPowerCoefficients page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.show();
        // The mouse event is delivered to the widget in its window, so the page has to be exposed
        // before the click is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* logEvents = child<QCheckBox>(page, "PFLogEvents");
        QTest::mouseClick(logEvents, Qt::LeftButton);
        QVERIFY(!logEvents->isChecked());
        QVERIFY(!point(source).event().isEventChecked(MTPowerPF));
        QVERIFY(child<Vtl15CwgDoubleSpinBox>(page, "spinBox_maxTanLP")->isReadOnly());
    }
};

VTL_TEST_MAIN(TstVtl15CwvPowerCoefficients)
#include "tst_vtl15cwvpowercoefficients.moc"
