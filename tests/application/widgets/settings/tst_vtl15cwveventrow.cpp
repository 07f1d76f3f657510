// ctest-labels: gui
// The event rows of the recording-configuration pages over the event section of a real
// settings document: thresholds shown in the chosen unit and stored back in the section's,
// inverted boxes for negative ranges, the norm-locked voltage event, a stored unit outside the
// options, the table of harmonic orders, an inert row and the editable switch.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvEventRow.h"
#include "VtlSpinBox.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

using namespace Vtl15;

namespace {

constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr quint8 kAny = 254;
constexpr quint8 kFrequency = 4;
constexpr quint8 kVoltageHarmonics = 15;

// A table delegate that takes the threshold range as the spin-box delegate does.
class RangeDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    Q_INVOKABLE void setRange(double minimum, double maximum, double step)
    {
        range = {minimum, maximum, step};
    }
    QList<double> range;
};

// The widgets of one page row, owned here.
struct RowWidgets
{
    QWidget page;
    Vtl15CwgCheckBox* check = new Vtl15CwgCheckBox(&page);
    Vtl15CwgDoubleSpinBox* lower = new Vtl15CwgDoubleSpinBox(&page);
    Vtl15CwgDoubleSpinBox* upper = new Vtl15CwgDoubleSpinBox(&page);
    QComboBox* unit = new QComboBox(&page);
    QLabel* label = new QLabel(&page);
    Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> row;

    explicit RowWidgets(quint8 channel = kAny)
    {
        row.logCheckBox = check;
        row.addThresholdWidget(kMin, channel, lower);
        row.addThresholdWidget(kMax, channel, upper);
        row.unitCombo = unit;
        row.dependentWidgets.append(label);
    }
};

} // namespace

class TstVtl15CwvEventRow : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

    Vtl15CpsMeasurementPoint& prepare(Vtl15Cps& document)
    {
        Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
        point.general().setAnalyzer(&m_analyzer);
        point.general().setAveragingTime(12);
        point.general().setNominalFrequency(0); // 50 Hz
        return point;
    }

private slots:
    // The frequency thresholds are stored as percent offsets from fn: -10 % and +2 %, limits
    // -20..0 and 0..40; in hertz they read 45 and 51 within 40..50 and 50..70.
    void frequencyInChosenUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<double>>("lower"); // minimum, maximum, value
        QTest::addColumn<QList<double>>("upper");
        QTest::addColumn<bool>("lowerInverted");
        QTest::addColumn<double>("enteredLower");
        QTest::addColumn<double>("storedLower");
        QTest::newRow("Hz") << 0 << QList<double>{40, 50, 45} << QList<double>{50, 70, 51} << false
                            << 44.0 << -12.0;
        QTest::newRow("% fn") << 1 << QList<double>{-20, 0, -10} << QList<double>{0, 40, 2} << true
                              << -15.0 << -15.0;
    }

    void frequencyInChosenUnit()
    {
        QFETCH(int, unit);
        QFETCH(QList<double>, lower);
        QFETCH(QList<double>, upper);
        QFETCH(bool, lowerInverted);
        QFETCH(double, enteredLower);
        QFETCH(double, storedLower);

        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventChecked(kFrequency, true);
        event.setEventThreshold(kFrequency, kMin, kAny, -10.0);
        event.setEventThreshold(kFrequency, kMax, kAny, 2.0);
        event.unitChoice().setUnitIndex(kFrequency, unit);

        RowWidgets w;
        w.row.load(event, kFrequency);
        QVERIFY(w.check->isEnabled());
        QVERIFY(w.check->isChecked());
        QCOMPARE(w.unit->count(), 2);
        QCOMPARE(w.unit->itemText(0), QStringLiteral("Hz"));
        QCOMPARE(w.unit->itemText(1), QStringLiteral("% fn"));
        QCOMPARE(w.unit->currentIndex(), unit);
        QCOMPARE(w.lower->isInverted(), lowerInverted);
        QVERIFY(!w.upper->isInverted());
        QCOMPARE((QList<double>{w.lower->minimum(), w.lower->maximum(), w.lower->value()}), lower);
        QCOMPARE((QList<double>{w.upper->minimum(), w.upper->maximum(), w.upper->value()}), upper);
        QCOMPARE(w.lower->singleStep(), 0.1); // the step is not converted
        QVERIFY(w.lower->isEnabled());
        QVERIFY(w.unit->isEnabled());
        QVERIFY(w.label->isEnabled());

        w.lower->setValue(enteredLower);
        w.check->setChecked(false);
        w.row.store(event, kFrequency);
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMin, kAny), storedLower));
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMax, kAny), 2.0));
        QVERIFY(!event.isEventChecked(kFrequency));
        QCOMPARE(event.unitChoice().unitIndex(kFrequency), unit);

        // Unchecked: the boxes, the unit and the labels follow.
        w.row.load(event, kFrequency);
        QVERIFY(!w.lower->isEnabled());
        QVERIFY(!w.unit->isEnabled());
        QVERIFY(!w.label->isEnabled());
    }

    void unitChoiceIsStored()
    {
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventThreshold(kFrequency, kMax, kAny, 2.0);
        event.unitChoice().setUnitIndex(kFrequency, 1);
        RowWidgets w;
        w.row.load(event, kFrequency);
        QCOMPARE(w.upper->value(), 2.0);
        w.unit->setCurrentIndex(0); // the user switches to Hz; the shown 2 is now 2 Hz
        w.row.store(event, kFrequency);
        QCOMPARE(event.unitChoice().unitIndex(kFrequency), 0);
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMax, kAny), -96.0));
    }

    void storedUnitOutsideOptionsStopsLoad()
    {
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventChecked(kFrequency, true);
        event.unitChoice().setUnitIndex(kFrequency, 5);
        RowWidgets w;
        w.lower->setValue(33.0);
        w.label->setEnabled(false);
        w.row.load(event, kFrequency);
        QVERIFY(w.check->isChecked()); // set before the unit is read
        QCOMPARE(w.unit->count(), 2);
        QCOMPARE(w.lower->value(), 33.0);
        QVERIFY(!w.label->isEnabled());
    }

    // Storing what such a load left unfilled writes none of the boxes' old values over the
    // stored thresholds: the settings go back as they came.
    void storedUnitOutsideOptionsKeepsTheThresholds_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("past the options") << 5;
        QTest::newRow("negative") << -1;
    }
    void storedUnitOutsideOptionsKeepsTheThresholds()
    {
        QFETCH(int, unit);
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventChecked(kFrequency, true);
        event.setEventThreshold(kFrequency, kMin, kAny, -10.0);
        event.setEventThreshold(kFrequency, kMax, kAny, 2.0);
        event.unitChoice().setUnitIndex(kFrequency, unit);
        RowWidgets w;
        w.lower->setValue(33.0);
        w.upper->setValue(44.0);
        w.row.load(event, kFrequency);
        w.row.store(event, kFrequency);
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMin, kAny), -10.0));
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMax, kAny), 2.0));
        QVERIFY(event.isEventChecked(kFrequency));
        QCOMPARE(event.unitChoice().unitIndex(kFrequency), unit);
        // A value the user enters is stored, in the unit the box shows.
        w.upper->setValue(52.0);
        w.row.store(event, kFrequency);
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMax, kAny), 4.0));
        QVERIFY(qFuzzyCompare(event.eventThreshold(kFrequency, kMin, kAny), -10.0));
    }

    void voltageEventLockedByNorm()
    {
        Vtl15Cps document;
        Vtl15CpsMeasurementPoint& point = prepare(document);
        point.general().setEn50160(true);
        RowWidgets w(0); // the voltage thresholds are kept per side
        w.row.load(point.event(), 0);
        QVERIFY(w.check->isChecked()); // the norm records voltage events
        QVERIFY(!w.check->isEnabled());
        QVERIFY(!w.lower->isEnabled());
        QVERIFY(!w.upper->isEnabled());
        QVERIFY(w.unit->isEnabled());
        QVERIFY(w.label->isEnabled());
    }

    void firstRegistrationWins()
    {
        Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> row;
        Vtl15CwgDoubleSpinBox first;
        Vtl15CwgDoubleSpinBox second;
        row.addThresholdWidget(kMax, kAny, &first);
        row.addThresholdWidget(kMax, kAny, &second);
        QCOMPARE(row.thresholdBoxes.size(), 1);
        QCOMPARE(row.thresholdBoxes.value(qMakePair(kMax, kAny)), &first);

        QTableWidget table;
        Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> tableRow;
        tableRow.orderTable = &table;
        tableRow.addThresholdWidget(kMax, kAny, &first);
        QVERIFY(tableRow.thresholdBoxes.isEmpty());
    }

    void inertWithoutCheckBox()
    {
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        RowWidgets w;
        w.row.logCheckBox = nullptr;
        w.upper->setValue(7.0);
        QSignalSpy spy(&event, &Vtl15Ipg::signalDataChanged);
        w.row.load(event, kFrequency);
        w.row.store(event, kFrequency);
        w.row.updateEditable(false);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.upper->value(), 7.0);
        QCOMPARE(w.unit->count(), 0);
        QVERIFY(!w.upper->isReadOnly());
    }

    void editableSwitch()
    {
        RowWidgets w;
        w.row.updateEditable(false);
        QVERIFY(!w.check->isInteractive());
        QVERIFY(w.lower->isReadOnly());
        QCOMPARE(w.upper->buttonSymbols(), QAbstractSpinBox::NoButtons);
        w.row.updateEditable(true);
        QVERIFY(w.check->isInteractive());
        QVERIFY(!w.lower->isReadOnly());
        QCOMPARE(w.upper->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    }

    // Harmonic orders 2 to 6 in a table: in percent as stored, or in volts of Un.
    void harmonicOrdersTable()
    {
        Vtl15Cps document;
        Vtl15CpsMeasurementPoint& point = prepare(document);
        Vtl15CpsEventOverridable& event = point.event();
        event.setEventChecked(kVoltageHarmonics, true);
        event.setEventThresholdValue(kVoltageHarmonics, kMax, kAny, 3, 5.0);
        event.unitChoice().setUnitIndex(kVoltageHarmonics, 1); // %
        const DiscreteRange limits = event.eventThresholdLimits(kVoltageHarmonics, kMax, kAny);

        QWidget page;
        auto* check = new Vtl15CwgCheckBox(&page);
        auto* table = new QTableWidget(&page);
        auto* unit = new QComboBox(&page);
        auto* delegate = new RangeDelegate(table);
        table->setItemDelegateForRow(0, delegate);
        Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> row;
        row.logCheckBox = check;
        row.orderTable = table;
        row.tableThresholdType = kMax;
        row.tableChannel = kAny;
        row.firstOrder = 2;
        row.lastOrder = 6;
        row.unitCombo = unit;

        row.load(event, kVoltageHarmonics);
        QCOMPARE(table->columnCount(), 5);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers.append(table->horizontalHeaderItem(column)->text());
        QCOMPARE(headers, (QStringList{"2", "3", "4", "5", "6"}));
        QCOMPARE(table->item(0, 1)->data(Qt::DisplayRole).toDouble(), 5.0);
        QCOMPARE(delegate->range,
                 (QList<double>{limits.minimum(), limits.maximum(), limits.step()}));
        QVERIFY(table->isEnabled());

        // In volts the 5 % of order 3 reads 5 % of Un.
        event.unitChoice().setUnitIndex(kVoltageHarmonics, 0);
        row.load(event, kVoltageHarmonics);
        const double un = point.general().nominalVoltageOfMains();
        QVERIFY(qFuzzyCompare(table->item(0, 1)->data(Qt::DisplayRole).toDouble(), un * 0.05));

        // Back in percent: a cell that is no number stores 0; a number is stored as entered.
        unit->setCurrentIndex(1);
        table->item(0, 0)->setText(QStringLiteral("abc"));
        table->item(0, 1)->setText(QStringLiteral("4.5"));
        row.store(event, kVoltageHarmonics);
        QCOMPARE(event.eventThresholdValue(kVoltageHarmonics, kMax, kAny, 2), 0.0);
        QCOMPARE(event.eventThresholdValue(kVoltageHarmonics, kMax, kAny, 3), 4.5);
        QCOMPARE(event.unitChoice().unitIndex(kVoltageHarmonics), 1);
    }

    // Without clamps there is no nominal current, so the ampere unit of the current harmonics
    // converts nothing: the cells keep their text and the stored thresholds stay.
    void unitWithoutReferenceLosesNothing()
    {
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        constexpr quint8 kCurrentHarmonics = 16;
        event.setEventChecked(kCurrentHarmonics, true);
        event.setEventThresholdValue(kCurrentHarmonics, kMax, kAny, 2, 5.0);
        event.unitChoice().setUnitIndex(kCurrentHarmonics, 0); // A
        QWidget page;
        auto* table = new QTableWidget(1, 1, &page);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("7")));
        auto* unit = new QComboBox(&page);
        Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> row;
        row.logCheckBox = new Vtl15CwgCheckBox(&page);
        row.orderTable = table;
        row.tableThresholdType = kMax;
        row.tableChannel = kAny;
        row.firstOrder = 2;
        row.lastOrder = 2;
        row.unitCombo = unit;
        row.load(event, kCurrentHarmonics);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("7"));
        row.store(event, kCurrentHarmonics);
        QCOMPARE(event.eventThresholdValue(kCurrentHarmonics, kMax, kAny, 2), 5.0);
    }

    // An analyzer may keep an event without thresholds (NaN): storing the page writes them
    // back so, not the value the boxes show, until the user enters a value (in % fn, within the
    // limits 0 to 40).
    void thresholdWithoutValueStaysUntilEntered()
    {
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.unitChoice().setUnitIndex(kFrequency, 1);
        event.setEventThreshold(kFrequency, kMax, kAny, qQNaN());
        event.setEventThreshold(kFrequency, kMin, kAny, qQNaN());
        QVERIFY(std::isnan(event.eventThreshold(kFrequency, kMax, kAny)));
        RowWidgets widgets;
        widgets.row.load(event, kFrequency);
        widgets.row.store(event, kFrequency);
        QVERIFY(std::isnan(event.eventThreshold(kFrequency, kMax, kAny)));
        QVERIFY(std::isnan(event.eventThreshold(kFrequency, kMin, kAny)));

        widgets.upper->setValue(widgets.upper->value() + 1.0);
        widgets.row.store(event, kFrequency);
        QCOMPARE(event.eventThreshold(kFrequency, kMax, kAny), widgets.upper->value());
        QVERIFY(std::isnan(event.eventThreshold(kFrequency, kMin, kAny)));
    }

    // A swell threshold the analyzer keeps without a value still takes its limits: 0 to +20 % of
    // 230 V read 230 to 276 V, so 253 V typed over the selected text is taken whole, and stored
    // as +10 %. (With the box's own range of 0 to 100 the "3" was refused, "25" became -89.13 %
    // and the box then showed 230.)
    void thresholdWithoutValueTakesItsLimits()
    {
        Vtl15Cps document;
        Vtl15CpsMeasurementPoint& point = prepare(document);
        point.general().setNominalVoltageValue(230.0);
        Vtl15CpsEventOverridable& event = point.event();
        constexpr quint8 kVoltage = 0;
        constexpr quint8 kPhase = 0;
        event.setEventChecked(kVoltage, true);
        event.unitChoice().setUnitIndex(kVoltage, 0); // V
        event.setEventThreshold(kVoltage, kMax, kPhase, qQNaN());
        QWidget page;
        auto* swell = new Vtl15CwgDoubleSpinBox(&page);
        Vtl15CwvEventRow<Vtl15CwgDoubleSpinBox> row;
        row.logCheckBox = new Vtl15CwgCheckBox(&page);
        row.addThresholdWidget(kMax, kPhase, swell);
        row.unitCombo = new QComboBox(&page);
        row.load(event, kVoltage);
        QCOMPARE(swell->minimum(), 230.0);
        QCOMPARE(swell->maximum(), 276.0);
        row.store(event, kVoltage);
        QVERIFY(std::isnan(event.eventThreshold(kVoltage, kMax, kPhase)));

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        swell->setFocus();
        QTest::keyClick(swell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(swell, QStringLiteral("253"));
        QCOMPARE(swell->text(), QStringLiteral("253"));
        QTest::keyClick(swell, Qt::Key_Return);
        QCOMPARE(swell->value(), 253.0);
        row.store(event, kVoltage);
        QCOMPARE(event.eventThreshold(kVoltage, kMax, kPhase), 10.0);
    }

    // A threshold outside the page's range (as an analyzer keeps its own factory values) is
    // shown pulled into the range, and stays as stored until the user enters another value.
    void thresholdOutsideTheRangeStaysUntilEdited_data()
    {
        QTest::addColumn<double>("stored"); // % fn; the box's range is 0 to 40
        QTest::newRow("above the maximum") << 100.0;
        QTest::newRow("below the minimum") << -5.0;
    }
    void thresholdOutsideTheRangeStaysUntilEdited()
    {
        QFETCH(double, stored);
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventChecked(kFrequency, true);
        event.unitChoice().setUnitIndex(kFrequency, 1);
        event.setEventThreshold(kFrequency, kMax, kAny, stored);
        QCOMPARE(event.eventThreshold(kFrequency, kMax, kAny), stored);
        RowWidgets widgets;
        widgets.row.load(event, kFrequency);
        QCOMPARE(widgets.upper->maximum(), 40.0);
        QVERIFY(widgets.upper->value() != stored);
        widgets.row.store(event, kFrequency);
        QCOMPARE(event.eventThreshold(kFrequency, kMax, kAny), stored);
        widgets.row.load(event, kFrequency);
        widgets.row.store(event, kFrequency);
        QCOMPARE(event.eventThreshold(kFrequency, kMax, kAny), stored);

        widgets.upper->setValue(3.0);
        widgets.row.store(event, kFrequency);
        QCOMPARE(event.eventThreshold(kFrequency, kMax, kAny), 3.0);
    }

    void integerThresholds()
    {
        // Measure 50 carries a whole-number threshold on channel 7 (limits 1 to 360).
        Vtl15Cps document;
        Vtl15CpsEventOverridable& event = prepare(document).event();
        event.setEventChecked(50, true);
        event.setEventThreshold(50, kMax, 7, 120.0);
        Vtl15CwgCheckBox check;
        Vtl::VtlSpinBox box;
        Vtl15CwvEventRow<Vtl::VtlSpinBox> row;
        row.logCheckBox = &check;
        row.addThresholdWidget(kMax, 7, &box);
        row.load(event, 50);
        QCOMPARE(box.minimum(), 1);
        QCOMPARE(box.maximum(), 360);
        QCOMPARE(box.value(), 120);
        box.setValue(200);
        row.store(event, 50);
        QCOMPARE(event.eventThreshold(50, kMax, 7), 200.0);
    }
};

VTL_TEST_MAIN(TstVtl15CwvEventRow)
#include "tst_vtl15cwveventrow.moc"
