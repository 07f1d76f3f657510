// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The power page over the presenter's documents: the calculation method's titles and measures,
// reactive and distortion power kept per method across a change of method, the aggregation of
// active power written to its signed measures too, a unit choice that stores nothing else, the
// unit lists and limits, and read-only pages of the other sources.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15CwvPowerPower.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

using namespace Vtl15;

namespace {

// The aggregation source behind the Check_Max boxes. The tests click the box and then look up this
// number in the document.
constexpr int kMaximum = 129;
constexpr int kLower = 1;
constexpr int kUpper = 2;
constexpr int kAny = 254;

// Hands out the live measurement point of a shared document. Changes made through it are seen by
// the page and stay until init resets them.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Finds a descendant by type and name, and ends the program with qFatal if there is none, so that
// callers can chain lookups without testing for null.
template <typename T>
T* child(QWidget& page, const QString& name)
{
    T* found = page.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no child %s", qPrintable(name));
    return found;
}

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts << box->itemText(index);
    return texts;
}

// Holds the reactive and distortion measures of both methods, and the signed active powers that
// the page writes along with MTPowerP. A measure missing here would keep its flags from one test
// to the next.
const MeasureType kMeasures[] = {MTPowerP,         MTPowerQBudeanu,  MTPowerS,
                                 MTPowerDBudeanu,  MTPowerQIEEE1459, MTPowerDIEEE1459,
                                 MTPositivePowerP, MTNegativePowerP};

} // namespace

class TstVtl15CwvPowerPower : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        for (int source = 0; source < 3; ++source) {
            Vtl15CpsMeasurementPoint& target = point(source);
            target.general().setAnalyzer(
                Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R35")));
            target.general().setClampsType(1); // power needs current probes
            // Method 0 is Budeanu. It is reset because eachMethodKeepsItsReactivePower and one row
            // of methodNamesTheGroups change it in the shared document.
            target.general().setPassivePowerMethod(0);
            for (MeasureType measure : kMeasures) {
                target.aggregate().setCheckedAllSources(measure, false);
                target.event().setEventChecked(measure, false);
                target.event().unitChoice().setUnitIndex(measure, 0);
            }
        }
    }

    void methodNamesTheGroups_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("reactive");
        QTest::addColumn<QString>("distortion");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Budeanu") << 0 << "Reactive power Q_B"
                                 << "Distortion power D"
                                 << "registrationTypeBudeanu";
        QTest::newRow("IEEE 1459") << 1 << "Reactive power Q_1"
                                   << "Distortion power S_N"
                                   << "registrationTypeIEEE1549";
    }
    // Sets the method in the document before the page exists, so the titles and the radio button
    // must come from what the page reads rather than from a click.
    void methodNamesTheGroups()
    {
        QFETCH(int, method);
        QFETCH(QString, reactive);
        QFETCH(QString, distortion);
        QFETCH(QString, checked);
        point(0).general().setPassivePowerMethod(method);
        Vtl15CwvPowerPower page;
        page.refresh();
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(), reactive);
        QCOMPARE(child<QGroupBox>(page, "groupBox_4")->title(), distortion);
        QVERIFY(child<QRadioButton>(page, checked)->isChecked());
        page.retranslate();
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(), reactive);
        // Method 0 maps to measures 6 and 8, method 1 to 128 and 129. These are measure numbers;
        // the 129 here only happens to equal kMaximum, which numbers an aggregation source.
        QCOMPARE(Vtl15CwvPowerPower::reactiveMeasure(method), quint8(method ? 128 : 6));
        QCOMPARE(Vtl15CwvPowerPower::distortionMeasure(method), quint8(method ? 129 : 8));
    }

    void activePowerAggregationCoversSignedPower()
    {
        Vtl15CwvPowerPower page;
        page.refresh();
        // The box is looked up within PCheckBoxes because the reactive and distortion groups have
        // a Check_Max of their own.
        auto* box = child<QCheckBox>(*child<QWidget>(page, "PCheckBoxes"), "Check_Max");
        QVERIFY(box->isEnabled());
        box->click();
        const Vtl15CpsAggregate& aggregate = point(0).aggregate();
        for (MeasureType measure : {MTPowerP, MTPositivePowerP, MTNegativePowerP})
            QVERIFY2(aggregate.isCheckedForSource(measure, kMaximum),
                     qPrintable(QString::number(measure)));
        // The box must still be ticked after the store, so whatever the page does in response to
        // the changed document may not undo the user's click.
        QVERIFY(box->isChecked());
    }

    // Ticks Q and D under Budeanu, goes to IEEE 1459 and returns. Each method has separate
    // measures in the document, so the ticks must neither follow to the new method nor be lost
    // from the old one.
    void eachMethodKeepsItsReactivePower()
    {
        Vtl15CwvPowerPower page;
        page.refresh();
        const Vtl15CpsAggregate& aggregate = point(0).aggregate();
        const auto maximumBox = [&page](const char* group) {
            return child<QCheckBox>(*child<QWidget>(page, QLatin1String(group)), "Check_Max");
        };
        maximumBox("QCheckBoxes")->click();
        maximumBox("DCheckBoxes")->click();
        QVERIFY(aggregate.isCheckedForSource(MTPowerQBudeanu, kMaximum));
        QVERIFY(aggregate.isCheckedForSource(MTPowerDBudeanu, kMaximum));

        // The click stores Q and D under the old method, then shows those of the new one.
        child<QRadioButton>(page, "registrationTypeIEEE1549")->click();
        QCOMPARE(point(0).general().passivePowerMethod(), 1);
        // The boxes go blank because they now stand for the IEEE 1459 measures, which init
        // cleared. The document checks below make sure the Budeanu ticks were not copied over to
        // them.
        QVERIFY(!maximumBox("QCheckBoxes")->isChecked());
        QVERIFY(!maximumBox("DCheckBoxes")->isChecked());
        QVERIFY(!aggregate.isCheckedForSource(MTPowerQIEEE1459, kMaximum));
        QVERIFY(!aggregate.isCheckedForSource(MTPowerDIEEE1459, kMaximum));
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(),
                 QStringLiteral("Reactive power Q_1"));

        child<QRadioButton>(page, "registrationTypeBudeanu")->click();
        QCOMPARE(point(0).general().passivePowerMethod(), 0);
        // The ticks are back without anything having been clicked again, so they were read from
        // the Budeanu measures kept in the document.
        QVERIFY(maximumBox("QCheckBoxes")->isChecked());
        QVERIFY(maximumBox("DCheckBoxes")->isChecked());
    }

    // The measures are cast to int because the column is declared as int, and QtTest expects the
    // streamed data to have exactly the type of its column.
    void unitsAndLimits_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("measure");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("P") << "P" << int(MTPowerP) << QStringList({"W", "kW", "MW"});
        QTest::newRow("Q") << "Q" << int(MTPowerQBudeanu) << QStringList({"var", "kvar", "Mvar"});
        QTest::newRow("S") << "S" << int(MTPowerS) << QStringList({"VA", "kVA", "MVA"});
        QTest::newRow("D") << "D" << int(MTPowerDBudeanu) << QStringList({"var", "kvar", "Mvar"});
    }
    // The row's letter is the prefix of the widget names, so "P" leads to PUnit and PEventsMinMax.
    // Limits are set in the base unit before the page reads them.
    void unitsAndLimits()
    {
        QFETCH(QString, group);
        QFETCH(int, measure);
        QFETCH(QStringList, units);
        Vtl15CpsEvent& event = point(0).event();
        event.setEventChecked(measure, true);
        event.setEventThreshold(measure, kLower, kAny, 2000.0);
        event.setEventThreshold(measure, kUpper, kAny, 50000.0);
        Vtl15CwvPowerPower page;
        page.refresh();
        auto* unit = child<Vtl15CwgComboBox>(page, group + "Unit");
        auto* limits = child<Vtl15CwgMinMax>(page, group + "EventsMinMax");
        QCOMPARE(items(unit), units);
        QCOMPARE(limits->maximumSpinBox()->maximum(), 999900000.0);
        QCOMPARE(limits->minimumSpinBox()->minimum(), 0.0);
        QCOMPARE(limits->maximumSpinBox()->singleStep(), 0.1);

        // Index 1 is the kilo unit. The stored 2000 and 50000 show as 2.0 and 50.0, and the upper
        // end of the range goes from 999900000 to 999900, which is the same power in either unit.
        unit->setCurrentIndex(1);
        emit unit->signalChanged();
        QCOMPARE(event.unitChoice().unitIndex(measure), 1);
        QCOMPARE(event.eventThreshold(measure, kUpper, kAny), 50000.0);
        // The page shows the limits in the new unit at once, so the next store keeps them.
        QCOMPARE(limits->maximumSpinBox()->value(), 50.0);
        QCOMPARE(limits->minimumSpinBox()->value(), 2.0);
        QCOMPARE(limits->maximumSpinBox()->maximum(), 999900.0);
        // Stores without a new number. Both limits must return from 50.0 and 2.0 to the exact
        // values set at the start.
        emit limits->maximumSpinBox()->signalChanged();
        QCOMPARE(event.eventThreshold(measure, kUpper, kAny), 50000.0);
        QCOMPARE(event.eventThreshold(measure, kLower, kAny), 2000.0);

        // A lower limit raised above the upper one takes the upper one with it.
        limits->minimumSpinBox()->setValue(80.0);
        emit limits->minimumSpinBox()->signalChanged();
        QCOMPARE(event.eventThreshold(measure, kLower, kAny), 80000.0);
        QCOMPARE(event.eventThreshold(measure, kUpper, kAny), 80000.0);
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
        Vtl15CwvPowerPower page;
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        // The method buttons are disabled outright, while the limits further down stay readable
        // and are only closed to editing.
        QVERIFY(!child<QRadioButton>(page, "registrationTypeBudeanu")->isEnabled());
        QVERIFY(!child<QRadioButton>(page, "registrationTypeIEEE1549")->isEnabled());
        QVERIFY(child<Vtl15CwgMinMax>(page, "PEventsMinMax")->maximumSpinBox()->isReadOnly());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* logEvents = child<QCheckBox>(page, "PLogEvents");
        // init cleared this event for the source, so a click that got through would show as a
        // ticked box or as a set flag in the document, and both are checked.
        QTest::mouseClick(logEvents, Qt::LeftButton);
        QVERIFY(!logEvents->isChecked());
        QVERIFY(!point(source).event().isEventChecked(MTPowerP));
    }
};

VTL_TEST_MAIN(TstVtl15CwvPowerPower)
#include "tst_vtl15cwvpowerpower.moc"
