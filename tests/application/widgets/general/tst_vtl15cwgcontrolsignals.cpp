// ctest-labels: gui
// The control-signal editors: the grid a slider follows a spin box along, the coupled recording
// time (typed values off the grid, a change of step that keeps the value, the reported value), and
// the channel box's change signal, texts and read-only and disabled modes.
#include "FakeRecordingAnalyzer.h"
#include "SliderGrid.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgControlSignals.h"
#include "Vtl15CwgControlSignalsBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

// Types as a user does: focus first, the old text selected so that the first key replaces it, and
// Return to finish the edit. Values on the way, such as the 5 of "55", are not reported, as the
// exact counts in typedValue show.
void typeAndReturn(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Collects the first argument of each report in order, so one comparison covers both the number of
// reports and their values.
QList<double> reportedValues(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toDouble());
    return values;
}

} // namespace

// Goes from the inside out: first the grid arithmetic alone, then the editor that couples a spin
// box and a slider over that grid, then the channel box with its aggregates, frequency and
// log-events widgets. Spies are attached only after the set-up, so they count just the action
// under test.
class TstVtl15CwgControlSignals : public QObject
{
    Q_OBJECT

private slots:
    void gridPosition_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("on the grid") << 0.0 << 60.0 << 1.0 << 25.0 << 25;
        // (55 - 10) / 10 is 4.5, which goes up to 5; 54.9 in the next row gives 4.49 and stays at
        // 4.
        QTest::newRow("half goes up") << 10.0 << 100.0 << 10.0 << 55.0 << 5;
        QTest::newRow("below half") << 10.0 << 100.0 << 10.0 << 54.9 << 4;
        // A half goes towards the larger number, not away from zero, so -4.5 becomes -4. The grid
        // does not clamp either: a value below the minimum has a negative position.
        QTest::newRow("negative half goes up") << 0.0 << 10.0 << 1.0 << -4.5 << -4;
        QTest::newRow("milliseconds") << 0.0 << 1000.0 << 20.0 << 140.0 << 7;
        // A step of 0 must not be divided by; such a grid counts as empty and puts every value at
        // position 0.
        QTest::newRow("no step") << 0.0 << 10.0 << 0.0 << 7.0 << 0;
        // NaN has no position and cannot be converted to int, so it is mapped to 0.
        QTest::newRow("not a number")
            << 0.0 << 10.0 << 1.0 << std::numeric_limits<double>::quiet_NaN() << 0;
        // 1e12 / 1e-6 is 1e18, far beyond int. The position stops at the largest int, because
        // converting such a double directly is undefined; the next row does the same at the lower
        // end.
        QTest::newRow("far above")
            << 0.0 << 1e12 << 1e-6 << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("far below")
            << 0.0 << 1.0 << 1e-6 << -1e12 << std::numeric_limits<int>::min();
    }

    void gridPosition()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(double, value);
        QFETCH(int, position);
        const SliderGrid grid(minimum, maximum, step);
        QCOMPARE(grid.position(value), position);
        QCOMPARE(grid.isEmpty(), step == 0.0);
    }

    void nearlyEqual_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("equal");
        // With a step of 20 the tolerance is 2, and the limit itself still counts: 22 is nearly
        // equal to 20, 22.5 is not.
        QTest::newRow("a tenth of the step") << 20.0 << 22.0 << true;
        QTest::newRow("beyond a tenth") << 20.0 << 22.5 << false;
        // The tolerance works in both directions; 17.9 lies 2.1 below and is too far away.
        QTest::newRow("below") << 20.0 << 17.9 << false;
        // A comparison with NaN must come out as different, never as nearly equal.
        QTest::newRow("not a number") << 20.0 << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void nearlyEqual()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, equal);
        QCOMPARE(SliderGrid(0, 1000, 20).isNearlyEqual(a, b), equal);
    }

    // The slider runs over the grid positions of the range and sets the grid value.
    void sliderSetsValue_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("sliderMaximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("value");
        QTest::newRow("seconds") << 0.0 << 60.0 << 1.0 << 0 << 60 << 25 << 25.0;
        // (100 - 10) / 10 gives the slider a maximum of 9, and position 4 stands for 10 + 4 * 10 =
        // 50.
        QTest::newRow("tens") << 10.0 << 100.0 << 10.0 << 0 << 9 << 4 << 50.0;
        // 1000 / 20 gives 50 positions, and 7 * 20 is 140.
        QTest::newRow("milliseconds") << 0.0 << 1000.0 << 20.0 << 2 << 50 << 7 << 140.0;
        // A range that is not a whole number of steps: 2.5 steps give the slider 3 positions.
        QTest::newRow("range off the grid") << 0.0 << 25.0 << 10.0 << 0 << 3 << 2 << 20.0;
    }

    void sliderSetsValue()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(int, sliderMaximum);
        QFETCH(int, position);
        QFETCH(double, value);
        Vtl15CwgControlSignals editor;
        editor.setRange(minimum, maximum);
        editor.setSingleStep(step);
        editor.setDecimals(decimals);
        QCOMPARE(editor.slider()->minimum(), 0);
        QCOMPARE(editor.slider()->maximum(), sliderMaximum);
        QCOMPARE(editor.slider()->singleStep(), 1);
        QSignalSpy changed(&editor, &Vtl15CwgControlSignals::signalChanged);

        // One report for one move: the spin box following the slider must not add a second.
        editor.slider()->setValue(position);
        QCOMPARE(editor.value(), value);
        QCOMPARE(reportedValues(changed), QList<double>{value});

        // A twentieth of the step lies inside the tolerance of a tenth, so the call changes and
        // reports nothing. With a step of 20, 141 is taken as the 140 already there.
        editor.setValue(value + step / 20);
        QCOMPARE(editor.value(), value);
        QCOMPARE(changed.count(), 1);
        // The maximum always reaches the slider's end, also off the grid: 25 with a step of 10 is
        // 2.5 steps, which goes up to 3.
        editor.setValue(maximum);
        QCOMPARE(editor.slider()->value(), sliderMaximum);
    }

    // A typed value that moves the slider is replaced by the grid value; both reports carry the
    // value the box shows. A typed value at the slider's present position stays as typed.
    void typedValue()
    {
        Vtl15CwgControlSignals editor;
        editor.setRange(10, 100);
        editor.setSingleStep(10);
        editor.setDecimals(0);
        editor.setValue(20);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // (20 - 10) / 10 puts the slider at 1, the starting point for the moves below.
        QCOMPARE(editor.slider()->value(), 1);
        QSignalSpy changed(&editor, &Vtl15CwgControlSignals::signalChanged);

        typeAndReturn(editor.spinBox(), QStringLiteral("55"));
        // 55 is 4.5 steps above 10 and goes up to position 5. The slider moves from 1 to 5 and
        // writes back 10 + 5 * 10 = 60, which is why 60 is reported twice and 55 not at all.
        QCOMPARE(editor.slider()->value(), 5);
        QCOMPARE(editor.value(), 60.0);
        QCOMPARE(reportedValues(changed), (QList<double>{60.0, 60.0}));

        changed.clear();
        typeAndReturn(editor.spinBox(), QStringLiteral("57"));
        // 57 is 4.7 steps and also belongs to position 5, where the slider already stands. Nothing
        // moves, so nothing replaces the 57 and there is only one report.
        QCOMPARE(editor.slider()->value(), 5);
        QCOMPARE(editor.value(), 57.0);
        QCOMPARE(reportedValues(changed), QList<double>{57.0});

        // Below the half: the slider steps down and the grid value below replaces the typed one.
        typeAndReturn(editor.spinBox(), QStringLiteral("52"));
        QCOMPARE(editor.slider()->value(), 4);
        QCOMPARE(editor.value(), 50.0);
        typeAndReturn(editor.spinBox(), QStringLiteral("100"));
        // (100 - 10) / 10 is 9, the last position, and its grid value is the typed one.
        QCOMPARE(editor.slider()->value(), 9);
        QCOMPARE(editor.value(), 100.0);
    }

    // A new step re-fits the slider without moving the value: the slider's old position, clamped
    // into its new range, must not be written back.
    void newGridKeepsValue_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("sliderMaximum");
        QTest::addColumn<int>("position");
        // 30 / 10 is position 3. The old position 30, clamped to the new maximum of 10, would turn
        // the value into 100 if it were written back.
        QTest::newRow("coarser") << 10.0 << 10 << 3;
        // 30 / 0.5 is position 60 of 200; the old position 30 would now mean 15.
        QTest::newRow("finer") << 0.5 << 200 << 60;
        // Without a step there is no grid to fit, so the slider keeps the maximum of 100 and the
        // position 30 of the former step.
        QTest::newRow("no step") << 0.0 << 100 << 30;
    }

    void newGridKeepsValue()
    {
        QFETCH(double, step);
        QFETCH(int, sliderMaximum);
        QFETCH(int, position);
        Vtl15CwgControlSignals editor;
        editor.setRange(0, 100);
        editor.setSingleStep(1);
        editor.setValue(30);
        QCOMPARE(editor.slider()->value(), 30);
        QSignalSpy changed(&editor, &Vtl15CwgControlSignals::signalChanged);

        editor.setSingleStep(step);
        QCOMPARE(editor.value(), 30.0);
        QCOMPARE(editor.slider()->maximum(), sliderMaximum);
        QCOMPARE(editor.slider()->value(), position);
        // Fitting the slider again is not a change of the value and stays silent.
        QCOMPARE(changed.count(), 0);
    }

    void formAndModes()
    {
        Vtl15CwgControlSignals editor;
        QCOMPARE(editor.title(), QStringLiteral("Control signals"));
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Recording time:"));
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("s"));
        QCOMPARE(editor.spinBox()->objectName(), QStringLiteral("spinBox_signalsTime"));
        QCOMPARE(editor.slider()->objectName(), QStringLiteral("slider_signalsTime"));
        QCOMPARE(editor.slider()->orientation(), Qt::Horizontal);
        QCOMPARE(editor.spinBox()->decimals(), 2);

        // A spin box can be read-only and still show its value normally; a slider has no such mode
        // and is disabled instead.
        editor.setEditable(false);
        QVERIFY(editor.spinBox()->isReadOnly());
        QVERIFY(!editor.slider()->isEnabled());
        editor.setEditable(true);
        QVERIFY(!editor.spinBox()->isReadOnly());
        QVERIFY(editor.slider()->isEnabled());

        const double before = editor.value();
        // NaN is ignored and leaves the value as it was.
        editor.setValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(editor.value(), before);

        // The editor has to notice that its spin box is gone: from here on the setters do nothing
        // and the getters answer NaN. NaN is unequal even to itself, hence the checks with isnan.
        delete editor.spinBox();
        editor.setRange(0, 5);
        editor.setValue(3);
        editor.setEditable(false);
        QVERIFY(std::isnan(editor.value()));
        QVERIFY(std::isnan(editor.minimum()));
        QVERIFY(std::isnan(editor.maximum()));
    }

    // What makes the channel box report: the title's check box, the aggregates and a finished
    // frequency edit do; the log-events widgets are the page's and do not.
    void boxChangeSignal_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reports");
        // Unlike the combo box, the channel box also reports a change of its title's check box
        // made by code.
        QTest::newRow("toggle by code") << "toggle" << 1;
        QTest::newRow("aggregate clicked") << "aggregate" << 1;
        QTest::newRow("frequency typed") << "frequency" << 1;
        // Finishing an edit is not enough for a report; the value must differ from the one before.
        QTest::newRow("same frequency typed") << "same frequency" << 0;
        QTest::newRow("log events clicked") << "log events" << 0;
        QTest::newRow("threshold typed") << "threshold" << 0;
        QTest::newRow("unit chosen") << "unit" << 0;
    }

    void boxChangeSignal()
    {
        QFETCH(QString, action);
        QFETCH(int, reports);
        Vtl15CwgControlSignalsBox box;
        // The range comes before the value, since a spin box clamps what it is given to its
        // present range.
        box.setFrequencyRange(0, 3000);
        box.setFrequencyValue(216.6);
        box.setLogEventsRange(0, 10);
        box.addLogEventsUnits({QStringLiteral("V"), QStringLiteral("%")});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Finishes the value set by code while no spy is listening, so that 216.6 is the settled
        // starting value for the two frequency rows.
        box.findChild<Vtl15CwgDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue"))
            ->slotFinish();
        QSignalSpy changed(&box, &Vtl15CwgControlSignalsBox::signalChanged);

        if (action == QLatin1String("toggle")) {
            box.setChecked(false);
        } else if (action == QLatin1String("aggregate")) {
            auto* average = box.findChild<Vtl15CwgCheckBox*>(QStringLiteral("CheckAvgMax_Avg"));
            // A check box reacts only on its indicator and text. A point near the left edge hits
            // it, while the centre of a stretched widget might not.
            QTest::mouseClick(average, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        } else if (action == QLatin1String("frequency")) {
            typeAndReturn(box.findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue")),
                          QStringLiteral("183.33"));
            QCOMPARE(box.frequencyValue(), 183.33);
        } else if (action == QLatin1String("same frequency")) {
            // The text is written with the locale's decimal sign and the two decimals the box
            // shows, so the typed text means the same value as before.
            typeAndReturn(box.findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue")),
                          QLocale().toString(216.6, 'f', 2));
        } else if (action == QLatin1String("log events")) {
            QTest::mouseClick(box.logEventsCheckBox(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, 4));
            // Proves that the click arrived; otherwise a click that missed would also give the
            // expected zero reports. The threshold and unit branches check their effect for the
            // same reason.
            QVERIFY(box.logEventsCheckBox()->isChecked());
        } else if (action == QLatin1String("threshold")) {
            typeAndReturn(box.logEventsValueSpinBox(), QStringLiteral("5"));
            QCOMPARE(box.logEventsValue(), 5.0);
        } else {
            // The key goes to the focused box and moves the unit from index 0 to 1.
            box.logEventsUnitComboBox()->setFocus();
            QTest::keyClick(box.logEventsUnitComboBox(), Qt::Key_Down);
            QCOMPARE(box.logEventsUnitIndex(), 1);
        }
        QCOMPARE(changed.count(), reports);
    }

    void boxTexts_data()
    {
        QTest::addColumn<bool>("withThreeSeconds");
        QTest::addColumn<QString>("average");
        QTest::newRow("plain") << false << QStringLiteral("Average");
        QTest::newRow("with three seconds") << true << QStringLiteral("Average (and 3s)");
    }

    // The aggregates carry the control-signal names of the formatter, kept across language
    // changes of the check itself.
    void boxTexts()
    {
        QFETCH(bool, withThreeSeconds);
        QFETCH(QString, average);
        Vtl15CwgControlSignalsBox box;
        QVERIFY(box.isCheckable());
        QVERIFY(box.isChecked());
        QCOMPARE(box.title(), QString());
        // The box must derive directly from QGroupBox; a class put in between would show up here.
        QCOMPARE(box.metaObject()->superClass(), &QGroupBox::staticMetaObject);
        // The flag changes only the text of the average; the other texts are the same in both
        // rows.
        box.retranslateUi(withThreeSeconds);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_frequency"))->text(),
                 QStringLiteral("Frequency"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_frequencyUnit"))->text(),
                 QStringLiteral("Hz"));
        QCOMPARE(box.logEventsThresholdLabel()->text(), QStringLiteral("Threshold"));
        QCOMPARE(box.logEventsCheckBox()->text(), QStringLiteral("Log events"));

        QEvent change(QEvent::LanguageChange);
        // Sent to the aggregates alone, not to the box, so the box has no chance to set the texts
        // again afterwards.
        QCoreApplication::sendEvent(box.checks(), &change);
        const QStringList texts{QStringLiteral("All"), average, QStringLiteral("Maximum")};
        const QStringList names{QStringLiteral("CheckAvgMax_All"),
                                QStringLiteral("CheckAvgMax_Avg"),
                                QStringLiteral("CheckAvgMax_Max")};
        // Names and texts belong together by index, so both lists must keep the same order.
        for (int index = 0; index < names.size(); ++index)
            QCOMPARE(box.findChild<Vtl15CwgCheckBox*>(names.at(index))->text(), texts.at(index));
        QCOMPARE(
            box.findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue"))->decimals(),
            2);
        QCOMPARE(box.logEventsValueSpinBox()->decimals(), 2);
    }

    void boxModes()
    {
        Vtl15CwgControlSignalsBox box;
        box.addLogEventsUnits({QStringLiteral("V"), QStringLiteral("%")});
        // Index 1 exists only after the two units have been added.
        box.setLogEventsUnitIndex(1);
        QCOMPARE(box.logEventsUnitIndex(), 1);

        // The mode is passed on to each kind of child in its own way: check boxes become
        // non-interactive, spin boxes read-only.
        box.setInteractive(false);
        QVERIFY(!box.isInteractive());
        QVERIFY(!box.logEventsCheckBox()->isInteractive());
        QVERIFY(box.logEventsValueSpinBox()->isReadOnly());
        QVERIFY(
            box.findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue"))->isReadOnly());
        for (Vtl15CwgCheckBox* check : box.checks()->findChildren<Vtl15CwgCheckBox*>())
            QVERIFY(!check->isInteractive());

        // The caption and the unit beside the frequency are greyed out together with it.
        box.setFrequencyEnabled(false);
        QVERIFY(!box.findChild<QLabel*>(QStringLiteral("label_frequency"))->isEnabled());
        QVERIFY(!box.findChild<QLabel*>(QStringLiteral("label_frequencyUnit"))->isEnabled());
        box.setChecksEnabled(false);
        QVERIFY(!box.checks()->isEnabled());

        // Checked first, so that the call with false has something to clear.
        box.logEventsCheckBox()->setChecked(true);
        // The argument is the wanted enabled state: true leaves the log-events widgets enabled and
        // the check as it is, false unchecks the box and disables it together with the unit and
        // the threshold label.
        box.disableLogEvents(true);
        QVERIFY(box.logEventsCheckBox()->isChecked());
        QVERIFY(box.logEventsCheckBox()->isEnabled());
        box.disableLogEvents(false);
        QVERIFY(!box.logEventsCheckBox()->isChecked());
        QVERIFY(!box.logEventsCheckBox()->isEnabled());
        QVERIFY(!box.logEventsUnitComboBox()->isEnabled());
        QVERIFY(!box.logEventsThresholdLabel()->isEnabled());

        // As in the editor, children may be deleted from outside. A missing unit box answers -1, a
        // missing threshold box NaN, and the setters, including setInteractive, must cope without
        // them.
        delete box.logEventsUnitComboBox();
        QCOMPARE(box.logEventsUnitIndex(), -1);
        delete box.logEventsValueSpinBox();
        QVERIFY(std::isnan(box.logEventsValue()));
        box.setLogEventsValue(2);
        box.setInteractive(true);
        QVERIFY(box.isInteractive());
    }

    // The box hands its channel's measure to its aggregates.
    void boxLoadAndStore()
    {
        // Each object here is handed a pointer to the one before, so this order of declaration
        // lets every one outlive its user.
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(12);
        Vtl15CpsAggregate section(&general);
        // Only 130 is set for measure 34, and loading turns it into the average; the store below
        // shows that 129 stands for the maximum.
        section.setStoredChecked(MeasureType(34), 130, true);
        Vtl15CwgControlSignalsBox box;
        box.load(section, 34);
        QCOMPARE(box.checks()->checkedMask(),
                 int(Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Avg));
        // Replaces the average by the maximum, so storing has to clear 130 as well as set 129.
        box.checks()->setCheckedMask(Vtl15CwgAggregationCheckAvgMaxPrivate::CheckAvgMax_Max);
        box.store(section, 34);
        QVERIFY(!section.storedChecked(MeasureType(34), 130));
        QVERIFY(section.storedChecked(MeasureType(34), 129));
        // The neighbouring measure must stay untouched: the box writes only to the measure it is
        // given.
        QVERIFY(!section.storedChecked(MeasureType(33), 129));
    }
};

VTL_TEST_MAIN(TstVtl15CwgControlSignals)
#include "tst_vtl15cwgcontrolsignals.moc"
