// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The energy page over the presenter's documents: the layout by the kind of model with the
// two-quadrant reactive energy switched off while four quadrants are shown and given back
// afterwards, the shared reactive controls writing all four quadrants, a unit choice that
// stores nothing else, the unit lists and limits, and read-only pages of the other sources.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvPowerEnergy.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// Names looked up in the installed catalogue. The first leads to one reactive energy limit on the
// page, the second to a limit for each quadrant.
const QString kTwoQuadrantModel = QStringLiteral("OQT-R26");
const QString kFourQuadrantModel = QStringLiteral("OQT-R35");
constexpr int kInstant = 131;
constexpr int kUpper = 2;
constexpr int kAny = 254;
// Listed from the first quadrant to the fourth, in step with the arrays of box names in the tests
// below (LP, CM, LM, CP). Reordering one without the other would compare limits of different
// quadrants.
const MeasureType kQuadrants[4] = {MTEnergyQLPositive, MTEnergyQCNegative, MTEnergyQLNegative,
                                   MTEnergyQCPositive};

// The reference leads into the shared presenter documents, so tests can keep it across a change of
// model and see what the page stored.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

void setModel(int source, const QString& model)
{
    point(source).general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

// Aborts the test program when the widget is missing, so the result is never null. The name is
// only used during the call and need not outlive it.
template <typename T>
T* child(QWidget& page, const char* name)
{
    T* found = page.findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

// Collects the entries in display order, so comparing with a list checks the order as well. That
// matters because the unit index in the document is the position in this list.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts << box->itemText(index);
    return texts;
}

} // namespace

class TstVtl15CwvPowerEnergy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Brings the three shared documents back to a known state before each test and row. Event
    // limits are left as they are; the tests either set them or work from the value shown.
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            setModel(source, kTwoQuadrantModel);
            point(source).general().setClampsType(1); // energies need current probes
            Vtl15CpsAggregate& aggregate = point(source).aggregate();
            Vtl15CpsEvent& event = point(source).event();
            for (MeasureType measure :
                 {MTEnergyPPositive, MTEnergyQPositive, MTEnergyS, kQuadrants[0], kQuadrants[1],
                  kQuadrants[2], kQuadrants[3]}) {
                aggregate.setChecked(measure, kInstant, false);
                event.setEventChecked(measure, false);
                // Index 0 is the base unit, Wh, varh or VAh. With it the number in a limit box
                // equals the number in the document, which the tests on limits rely on.
                event.unitChoice().setUnitIndex(measure, 0);
            }
        }
    }

    void layoutFollowsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fourQuadrant");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLabel");
        QTest::newRow("two") << kTwoQuadrantModel << false << "Reactive energy Eq"
                             << "Max";
        QTest::newRow("four") << kFourQuadrantModel << true << "Reactive energy Eq (4-quadrant)"
                              << "(qI)   Max EQL+";
    }
    // Builds the page after the model is set and checks that title, first label and the quadrant
    // widget agree with each other. The same texts are read once more after retranslate.
    void layoutFollowsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, fourQuadrant);
        QFETCH(QString, title);
        QFETCH(QString, firstLabel);
        setModel(0, model);
        Vtl15CwvPowerEnergy page;
        page.refresh();
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(), title);
        QCOMPARE(child<QLabel>(page, "label_21")->text(), firstLabel);
        QCOMPARE(child<QWidget>(page, "widget_4")->isVisibleTo(&page), fourQuadrant);
        // The further quadrants sit in the reactive group only in the four-quadrant layout.
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")
                     ->isAncestorOf(child<QWidget>(page, "reactiveEventsMaxCM")),
                 fourQuadrant);
        // These labels read the same in both rows, whether or not the further quadrants are shown.
        QCOMPARE(child<QLabel>(page, "label_23")->text(), QStringLiteral("(qII)  Max EQC-"));
        QCOMPARE(child<QLabel>(page, "label_24")->text(), QStringLiteral("(qIII) Max EQL-"));
        QCOMPARE(child<QLabel>(page, "label_25")->text(), QStringLiteral("(qIV) Max EQC+"));

        // A language change keeps the texts of the layout shown.
        page.retranslate();
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(), title);
        QCOMPARE(child<QLabel>(page, "label_21")->text(), firstLabel);
    }

    // Unlike the test of the same name for the coefficients page, this one also checks that the
    // layout itself follows the model while the page is alive.
    void twoQuadrantFlagsComeBackAfterFourQuadrants()
    {
        Vtl15CpsAggregate& aggregate = point(0).aggregate();
        Vtl15CpsEvent& event = point(0).event();
        aggregate.setChecked(MTEnergyQPositive, kInstant, true);
        event.setEventChecked(MTEnergyQPositive, true);
        // Confirms that the flags were really set. Without this the checks for cleared flags
        // further down could pass for flags that had never been on.
        QVERIFY(aggregate.isCheckedForSource(MTEnergyQPositive, kInstant));
        QVERIFY(event.isEventChecked(MTEnergyQPositive));

        Vtl15CwvPowerEnergy page;
        page.refresh();
        QVERIFY(child<QCheckBox>(page, "reactiveAggregate")->isChecked());
        QVERIFY(child<QCheckBox>(page, "reactiveLogEvents")->isChecked());

        setModel(0, kFourQuadrantModel);
        // No refresh stands between the change of model and this check, so the page must have
        // reacted to the document by itself. The same holds after the switch back.
        QVERIFY(child<QWidget>(page, "widget_4")->isVisibleTo(&page));
        QVERIFY(!aggregate.isCheckedForSource(MTEnergyQPositive, kInstant));
        QVERIFY(!event.isEventChecked(MTEnergyQPositive));

        setModel(0, kTwoQuadrantModel);
        QVERIFY(!child<QWidget>(page, "widget_4")->isVisibleTo(&page));
        QVERIFY(aggregate.isCheckedForSource(MTEnergyQPositive, kInstant));
        QVERIFY(event.isEventChecked(MTEnergyQPositive));
    }

    void sharedReactiveControlsWriteEveryQuadrant()
    {
        setModel(0, kFourQuadrantModel);
        Vtl15CwvPowerEnergy page;
        page.refresh();
        Vtl15CpsAggregate& aggregate = point(0).aggregate();
        Vtl15CpsEvent& event = point(0).event();

        // init left both boxes off, so one click each turns them on, and the page has to spread
        // that state over four measures.
        child<QCheckBox>(page, "reactiveAggregate")->click();
        child<QCheckBox>(page, "reactiveLogEvents")->click();
        for (MeasureType measure : kQuadrants) {
            QVERIFY2(aggregate.isCheckedForSource(measure, kInstant),
                     qPrintable(QString::number(measure)));
            QVERIFY(event.isEventChecked(measure));
        }
        // The two-quadrant measure shares these boxes in the other layout and must stay off here.
        QVERIFY(!aggregate.isCheckedForSource(MTEnergyQPositive, kInstant));
        QVERIFY(!event.isEventChecked(MTEnergyQPositive));

        // Each quadrant keeps its own limit.
        const char* boxes[4] = {"reactiveEventsMaxLP", "reactiveEventsMaxCM", "reactiveEventsMaxLM",
                                "reactiveEventsMaxCP"};
        // Writes 100, 200, 300 and 400, a different number for each quadrant, so that two boxes
        // wired to the same or the wrong measure show up.
        for (int row = 0; row < 4; ++row) {
            auto* box = child<Vtl15CwgDoubleSpinBox>(page, boxes[row]);
            QVERIFY(box->isEnabled());
            box->setValue(100.0 * (row + 1));
            emit box->signalChanged();
        }
        // Read back in a second loop, after the last write. A store of one limit that spoiled an
        // earlier one would go unnoticed if each value were checked at once.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(event.eventThreshold(kQuadrants[row], kUpper, kAny), 100.0 * (row + 1));

        // A document whose quadrants differ shows the last one; the next store aligns them.
        event.setEventChecked(kQuadrants[0], false);
        page.refresh();
        QVERIFY(child<QCheckBox>(page, "reactiveLogEvents")->isChecked());
        // The apparent energy box is used just to cause a store. It writes the ticked shared state
        // to the quadrants, which turns the first one on again.
        child<QCheckBox>(page, "apparentAggregate")->click();
        QVERIFY(event.isEventChecked(kQuadrants[0]));
    }

    // A limit of any one quadrant changed alone reaches the document's change signal, so that
    // the edited settings are known to hold unsaved changes.
    void oneQuadrantsLimitIsAChangeOfTheDocument_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("qI") << "reactiveEventsMaxLP";
        QTest::newRow("qII") << "reactiveEventsMaxCM";
        QTest::newRow("qIII") << "reactiveEventsMaxLM";
        QTest::newRow("qIV") << "reactiveEventsMaxCP";
    }

    void oneQuadrantsLimitIsAChangeOfTheDocument()
    {
        QFETCH(QString, box);
        setModel(0, kFourQuadrantModel);
        for (MeasureType measure : kQuadrants)
            point(0).event().setEventChecked(measure, true);
        Vtl15CwvPowerEnergy page;
        page.refresh();
        // The temporary byte array lives until the end of the whole expression, so the pointer
        // stays valid for the duration of the call.
        auto* limit = child<Vtl15CwgDoubleSpinBox>(page, box.toLatin1().constData());
        QVERIFY(limit->isEnabled());
        QSignalSpy changes(&Vtl15CagPresenterSettings::instance()->settings(0),
                           &Vtl15Ipg::signalDataChanged);
        // Adding to the shown value makes this a real change even when an earlier row or test has
        // left a limit behind.
        limit->setValue(limit->value() + 123.0);
        emit limit->signalChanged();
        QVERIFY(changes.count() >= 1);
    }

    // Picking a unit must change how the limit is shown and not what it is. The document holds it
    // in Wh throughout: 250000 shows as 250000.0 in Wh and as 250.0 in kWh.
    void unitChoiceStoresOnlyTheUnit()
    {
        Vtl15CwvPowerEnergy page;
        page.refresh();
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(MTEnergyPPositive, true);
        event.setEventThreshold(MTEnergyPPositive, kUpper, kAny, 250000.0);
        // The event and its limit were written after the first refresh, so the page has to read
        // the document again before its boxes are compared.
        page.refresh();

        auto* unit = child<Vtl15CwgComboBox>(page, "activeEnergyUnit");
        QCOMPARE(items(unit), QStringList({"Wh", "kWh", "MWh", "GWh", "TWh"}));
        QCOMPARE(items(child<Vtl15CwgComboBox>(page, "reactiveEnergyUnit")),
                 QStringList({"varh", "kvarh", "Mvarh", "Gvarh", "Tvarh"}));
        QCOMPARE(items(child<Vtl15CwgComboBox>(page, "apparentEnergyUnit")),
                 QStringList({"VAh", "kVAh", "MVAh", "GVAh", "TVAh"}));
        auto* limit = child<Vtl15CwgDoubleSpinBox>(page, "activeEventsMax");
        QCOMPARE(limit->value(), 250000.0);
        QCOMPARE(limit->maximum(), 9900000000000.0);

        // Index 1 is kWh. The largest value that can be entered shrinks by the same factor of 1000
        // as the limit, from 9900000000000 to 9900000000, so the range in Wh stays the same.
        unit->setCurrentIndex(1);
        emit unit->signalChanged();
        QCOMPARE(event.unitChoice().unitIndex(MTEnergyPPositive), 1);
        QCOMPARE(event.eventThreshold(MTEnergyPPositive, kUpper, kAny), 250000.0);
        // The page shows the limit in the new unit at once, so the next store keeps it.
        QCOMPARE(limit->value(), 250.0);
        QCOMPARE(limit->maximum(), 9900000000.0);
        QCOMPARE(limit->singleStep(), 0.1);
        // Emits the change without a new number. The store turns 250.0 kWh back into 250000 Wh; a
        // box still showing 250000 at this point would be stored as a thousand times too much.
        emit limit->signalChanged();
        QCOMPARE(event.eventThreshold(MTEnergyPPositive, kUpper, kAny), 250000.0);
    }

    void reactiveUnitCoversEveryQuadrant()
    {
        setModel(0, kFourQuadrantModel);
        Vtl15CwvPowerEnergy page;
        page.refresh();
        auto* unit = child<Vtl15CwgComboBox>(page, "reactiveEnergyUnit");
        // The spy listens to the event document alone and is attached after the refresh, so the
        // exact count below covers nothing but the choice of unit.
        QSignalSpy changes(&point(0).event(), &Vtl15Ipg::signalDataChanged);
        unit->setCurrentIndex(2);
        emit unit->signalChanged();
        for (MeasureType measure : kQuadrants)
            QCOMPARE(point(0).event().unitChoice().unitIndex(measure), 2);
        QCOMPARE(changes.count(), 1); // once, for the last quadrant
    }

    // Limits whose quadrants store different units (as a file or an analyzer may hold them) are
    // all shown in the shared unit box's unit and written back unchanged when the user edits
    // something else on the page; the document's units stay as they were until the user picks
    // one.
    void differingQuadrantUnitsKeepTheLimits()
    {
        setModel(0, kFourQuadrantModel);
        Vtl15CpsEvent& event = point(0).event();
        // The last entry decides the shared unit box, here varh. If the boxes used the units
        // stored per quadrant, the first two would show 5 and 2, and a store in varh would turn
        // 5000 and 2000000 into those numbers.
        const int units[4] = {1, 2, 0, 0}; // kvarh, Mvarh, varh, varh
        const double limits[4] = {5000.0, 2000000.0, 700.0, 300.0};
        for (int row = 0; row < 4; ++row) {
            event.setEventChecked(kQuadrants[row], true);
            event.unitChoice().setUnitIndex(kQuadrants[row], units[row]);
            event.setEventThreshold(kQuadrants[row], kUpper, kAny, limits[row]);
        }
        Vtl15CwvPowerEnergy page;
        page.refresh();
        QCOMPARE(child<Vtl15CwgComboBox>(page, "reactiveEnergyUnit")->currentText(),
                 QStringLiteral("varh"));
        const char* boxes[4] = {"reactiveEventsMaxLP", "reactiveEventsMaxCM", "reactiveEventsMaxLM",
                                "reactiveEventsMaxCP"};
        // Showing the page must convert for display only, so the four stored unit indexes are
        // still the differing ones set above.
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, boxes[row])->value(), limits[row]);
            QCOMPARE(event.unitChoice().unitIndex(kQuadrants[row]), units[row]);
        }

        // An edit elsewhere on the page stores the reactive limits along with it, which is the
        // moment a wrong conversion would damage them.
        child<QCheckBox>(page, "apparentAggregate")->click();
        QVERIFY(point(0).aggregate().isCheckedForSource(MTEnergyS, kInstant));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(event.eventThreshold(kQuadrants[row], kUpper, kAny), limits[row]);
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
        // Apparent energy starts ticked and the active energy event starts off, so the two clicks
        // below try both directions: clearing a set box and setting a clear one.
        point(source).aggregate().setChecked(MTEnergyS, kInstant, true);
        Vtl15CwvPowerEnergy page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* apparent = child<QCheckBox>(page, "apparentAggregate");
        auto* logEvents = child<QCheckBox>(page, "activeLogEvents");
        QVERIFY(apparent->isChecked());
        QTest::mouseClick(apparent, Qt::LeftButton);
        QTest::mouseClick(logEvents, Qt::LeftButton);
        QVERIFY(apparent->isChecked());
        QVERIFY(!logEvents->isChecked());
        // The documents are checked besides the boxes, because a box that springs back could still
        // have stored the click.
        QVERIFY(point(source).aggregate().isCheckedForSource(MTEnergyS, kInstant));
        QVERIFY(!point(source).event().isEventChecked(MTEnergyPPositive));
        QVERIFY(child<Vtl15CwgDoubleSpinBox>(page, "activeEventsMax")->isReadOnly());
    }
};

VTL_TEST_MAIN(TstVtl15CwvPowerEnergy)
#include "tst_vtl15cwvpowerenergy.moc"
