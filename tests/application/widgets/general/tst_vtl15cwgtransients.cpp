// ctest-labels: gui
// The transient-settings editors: both slider and spin-box pairs of the charts on their grids,
// each reporting the value its box shows, and the detection panel's change signal, its limits and
// how its read-only and disabled modes combine.
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgTransientsCharts.h"
#include "Vtl15CwgTransientsVoltage.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

// Enters a value the way a user does. Selecting everything first lets the typed text replace the
// old value instead of being inserted into it, and Return commits the entry.
void typeAndReturn(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Looks for a plain QWidget so that labels, boxes and check boxes can be fetched alike; it answers
// null when no child has the name.
QWidget* child(const QWidget& parent, const char* name)
{
    return parent.findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

// The tests drive two independent widgets, the charts and the voltage panel. Both are built anew
// in each test, and spies are attached only after the starting values are set, so that the setup
// is not counted.
class TstVtl15CwgTransients : public QObject
{
    Q_OBJECT

private slots:
    void chartsPairs_data()
    {
        QTest::addColumn<bool>("pretrigger");
        QTest::newRow("recording time") << false;
        QTest::newRow("pretrigger time") << true;
    }

    // 0 to 1000 ms in steps of 20: the slider runs 0 to 50 and position 7 is 140 ms; the other
    // pair stays where it was.
    void chartsPairs()
    {
        // The flag swaps the roles of the two pairs, so one body checks that each works and that
        // neither disturbs the other.
        QFETCH(bool, pretrigger);
        Vtl15CwgTransientsCharts charts;
        charts.setRange(0, 1000);
        charts.setSingleStep(20);
        charts.setPretriggerRange(0, 1000);
        charts.setPretriggerSingleStep(20);
        // Different starting values, at positions 5 and 10, make it visible if a change reaches
        // the wrong pair.
        charts.setValue(100);
        charts.setPretriggerValue(200);
        QSlider* slider = pretrigger ? charts.pretriggerSlider() : charts.slider();
        QSlider* other = pretrigger ? charts.slider() : charts.pretriggerSlider();
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 50);
        QCOMPARE(other->maximum(), 50);
        QSignalSpy changed(&charts, &Vtl15CwgTransientsCharts::signalChanged);

        // Position 7 times the step of 20 gives 140. The slider and its box both change, yet only
        // one report may come out.
        slider->setValue(7);
        QCOMPARE(pretrigger ? charts.pretriggerValue() : charts.value(), 140.0);
        QCOMPARE(pretrigger ? charts.value() : charts.pretriggerValue(),
                 pretrigger ? 100.0 : 200.0);
        // The untouched slider keeps 100 / 20 = 5 when the pretrigger moved, or 200 / 20 = 10 when
        // the recording time did.
        QCOMPARE(other->value(), pretrigger ? 5 : 10);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toDouble(), 140.0);

        // A value within a tenth of the step of the present one is ignored.
        if (pretrigger)
            charts.setPretriggerValue(141);
        else
            charts.setValue(141);
        // A tenth of the step is 2 and 141 differs from 140 by 1, so the count stays at one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pretrigger ? charts.pretriggerMaximum() : charts.maximum(), 1000.0);
        QCOMPARE(pretrigger ? charts.pretriggerMinimum() : charts.minimum(), 0.0);
    }

    // A value goes to the nearest slider position, an exact half upwards; the slider's last
    // position is the range in steps rounded alike.
    void chartsSliderPositions_data()
    {
        // Positions count from the minimum of the range, not from zero, so 1000 in a range from
        // 100 lies at (1000 - 100) / 20 = 45.
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("lastPosition");
        // 150 / 20 is 7.5 and goes up to 8, while 149 / 20 is 7.45 and goes down to 7.
        QTest::newRow("half a step rounds up") << 0.0 << 1000.0 << 150.0 << 8 << 50;
        QTest::newRow("below half a step") << 0.0 << 1000.0 << 149.0 << 7 << 50;
        // The range is 1010 / 20 = 50.5 steps; the last position rounds up to 51 just as the value
        // does, so the maximum can still be reached.
        QTest::newRow("range of half a step more") << 0.0 << 1010.0 << 1010.0 << 51 << 51;
        QTest::newRow("first of a shifted range") << 100.0 << 1000.0 << 100.0 << 0 << 45;
        QTest::newRow("last of a shifted range") << 100.0 << 1000.0 << 1000.0 << 45 << 45;
    }

    void chartsSliderPositions()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, position);
        QFETCH(int, lastPosition);
        Vtl15CwgTransientsCharts charts;
        // The range comes before the value because a spin box holds its value within its range,
        // and a value set too early could be cut off.
        charts.setRange(minimum, maximum);
        charts.setSingleStep(20);
        charts.setValue(value);
        QCOMPARE(charts.slider()->maximum(), lastPosition);
        QCOMPARE(charts.slider()->value(), position);
    }

    // A typed pretrigger off the grid that moves its slider becomes the grid value, and both
    // reports carry it; a new step keeps the value.
    void chartsTypedAndRefitted()
    {
        Vtl15CwgTransientsCharts charts;
        charts.setPretriggerRange(0, 200);
        charts.setPretriggerSingleStep(20);
        charts.setPretriggerDecimals(0);
        // The slider starts at 40 / 20 = 2, so the typed value below really moves it.
        charts.setPretriggerValue(40);
        charts.show();
        QVERIFY(QTest::qWaitForWindowExposed(&charts));
        QSignalSpy changed(&charts, &Vtl15CwgTransientsCharts::signalChanged);

        typeAndReturn(charts.pretriggerSpinBox(), QStringLiteral("95"));
        // 95 / 20 is 4.75, so the slider goes to 5 and the box is then set to 5 * 20 = 100.
        QCOMPARE(charts.pretriggerSlider()->value(), 5);
        QCOMPARE(charts.pretriggerValue(), 100.0);
        // Typing causes two reports. The first must already carry the grid value: a listener that
        // stored 95 from it would hold a value that the box no longer shows.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toDouble(), 100.0);
        QCOMPARE(changed.at(1).at(0).toDouble(), 100.0);

        changed.clear();
        // Only the grid changes: 200 / 50 gives 4 as last position and 100 / 50 gives 2. The value
        // is the same as before, so nothing may be reported.
        charts.setPretriggerSingleStep(50);
        QCOMPARE(charts.pretriggerValue(), 100.0);
        QCOMPARE(charts.pretriggerSlider()->maximum(), 4);
        QCOMPARE(charts.pretriggerSlider()->value(), 2);
        QCOMPARE(changed.count(), 0);
    }

    void chartsForm()
    {
        Vtl15CwgTransientsCharts charts;
        // The labels are found by object name, so the test ties each name of the form to its text.
        const struct
        {
            const char* name;
            const char* text;
        } labels[] = {{"label", "Recording time:"},
                      {"label_2", "Pretrigger time:"},
                      {"label_3", "ms"},
                      {"label_4", "ms"}};
        for (const auto& label : labels)
            QCOMPARE(charts.findChild<QLabel*>(QString::fromLatin1(label.name))->text(),
                     QString::fromLatin1(label.text));
        // The accessors are compared with object names to make sure that the two pairs are not
        // swapped.
        QCOMPARE(charts.spinBox()->objectName(), QStringLiteral("spinBox_transTime"));
        QCOMPARE(charts.pretriggerSpinBox()->objectName(), QStringLiteral("spinBox_transPre"));
        QCOMPARE(charts.slider()->objectName(), QStringLiteral("slider_transTime"));
        QCOMPARE(charts.pretriggerSlider()->objectName(), QStringLiteral("slider_transPre"));
        QCOMPARE(charts.spinBox()->decimals(), 2);
        QCOMPARE(charts.pretriggerSpinBox()->decimals(), 2);

        // A spin box can be made read-only and keep its normal look, but a slider has no such mode
        // and is disabled instead.
        charts.setEditable(false);
        for (Vtl15CwgDoubleSpinBox* box : {charts.spinBox(), charts.pretriggerSpinBox()})
            QVERIFY(box->isReadOnly());
        for (QSlider* slider : {charts.slider(), charts.pretriggerSlider()})
            QVERIFY(!slider->isEnabled());

        // Without the pretrigger pair its operations answer NaN; the other pair still works, but
        // the editable switch needs both.
        delete charts.pretriggerSpinBox();
        // The box was deleted from outside, so the widget has to notice that its child is gone
        // before each use of the pair.
        QVERIFY(std::isnan(charts.pretriggerValue()));
        charts.setPretriggerRange(0, 10);
        // With one box gone the switch does nothing at all, not even for the remaining pair, so
        // the recording box stays read-only from the call above.
        charts.setEditable(true);
        QVERIFY(charts.spinBox()->isReadOnly());
        // Read-only stops the user's typing, not a value set by code.
        charts.setValue(3);
        QCOMPARE(charts.value(), 3.0);
    }

    // A model without transients has no recording or pretrigger range (NaN bounds and step): both
    // pairs keep what they show (40 of 0 to 100) instead of showing "nan".
    void chartsWithoutRange()
    {
        Vtl15CwgTransientsCharts charts;
        // Known values come first, so that the checks can tell "kept" from "reset to a default".
        charts.setRange(0, 100);
        charts.setValue(40);
        charts.setPretriggerRange(0, 100);
        charts.setPretriggerValue(40);
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        // Each setter is called with NaN by itself because each has to refuse it. NaN compares
        // false with everything, so an ordinary bounds check would not catch it.
        charts.setRange(unknown, unknown);
        charts.setMinimum(unknown);
        charts.setMaximum(unknown);
        charts.setSingleStep(unknown);
        charts.setPretriggerRange(unknown, unknown);
        charts.setPretriggerSingleStep(unknown);
        for (Vtl15CwgDoubleSpinBox* box : {charts.spinBox(), charts.pretriggerSpinBox()}) {
            QCOMPARE(box->value(), 40.0);
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), 100.0);
            // The expected text is built with the default locale, since the decimal sign depends
            // on it.
            QCOMPARE(box->text(), QLocale().toString(40.0, 'f', 2));
        }
    }

    // Only the method button that becomes checked reports; the list and the threshold report the
    // user's changes; both check boxes report.
    void voltageChangeSignal_data()
    {
        // The action text selects the branch of the test that carries it out; reports is the
        // number of signals expected from that one action.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reports");
        QTest::newRow("speed clicked") << "speed" << 1;
        QTest::newRow("threshold clicked again") << "threshold again" << 0;
        QTest::newRow("frequency chosen") << "frequency" << 1;
        QTest::newRow("frequency set by code") << "frequency by code" << 0;
        QTest::newRow("threshold typed") << "threshold value" << 1;
        QTest::newRow("log events clicked") << "log events" << 1;
        QTest::newRow("log waveforms set") << "log waveforms" << 1;
    }

    void voltageChangeSignal()
    {
        QFETCH(QString, action);
        QFETCH(int, reports);
        Vtl15CwgTransientsVoltage panel;
        // Two entries are needed so that the Down key has a second one to go to.
        panel.addFrequencies({QStringLiteral("1"), QStringLiteral("10")});
        // The threshold method is chosen before the spy exists, so the speed click is a change and
        // the threshold click is a repetition.
        panel.setDetectionBySpeed(false);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy changed(&panel, &Vtl15CwgTransientsVoltage::signalChanged);

        if (action == QLatin1String("speed")) {
            // A radio button reacts only on its mark and text, not over its full width, so the
            // click goes near the left edge.
            QTest::mouseClick(panel.speedRadioButton(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(10, 8));
            QVERIFY(panel.isDetectionBySpeed());
            // Checking one button unchecks the other. Both change state, but the one that lost its
            // check must stay silent, or a single click would report twice.
            QVERIFY(!panel.isThresholdChecked());
        } else if (action == QLatin1String("threshold again")) {
            QTest::mouseClick(panel.thresholdRadioButton(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(10, 8));
            // An exclusive button that is already checked stays checked when clicked, so there is
            // no change to report.
            QVERIFY(panel.isThresholdChecked());
        } else if (action == QLatin1String("frequency")) {
            panel.frequencyComboBox()->setFocus();
            // The key counts as the user's choice and reports, whereas the same index set by code
            // in the next branch does not.
            QTest::keyClick(panel.frequencyComboBox(), Qt::Key_Down);
            QCOMPARE(panel.frequencyIndex(), 1);
        } else if (action == QLatin1String("frequency by code")) {
            panel.setFrequencyIndex(1);
        } else if (action == QLatin1String("threshold value")) {
            typeAndReturn(panel.thresholdSpinBox(), QStringLiteral("42"));
            QCOMPARE(panel.thresholdValue(), 42.0);
        } else if (action == QLatin1String("log events")) {
            QTest::mouseClick(panel.logEventsCheckBox(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, 4));
            QVERIFY(panel.isLogEvents());
        } else {
            // Unlike the frequency list, a check box reports even when code sets it, so an owner
            // that fills in the panel gets signals from this setter.
            panel.setLogWaveforms(true);
            QVERIFY(panel.isLogWaveforms());
        }
        QCOMPARE(changed.count(), reports);
    }

    // Until its owner sets them, the threshold holds whole volts up to 100.
    void voltageThresholdLimits()
    {
        Vtl15CwgTransientsVoltage panel;
        QCOMPARE(panel.thresholdMaximum(), 100.0);
        QCOMPARE(panel.thresholdSpinBox()->decimals(), 0);
        // 150 is above the maximum and is cut to 100, not refused.
        panel.setThresholdValue(150);
        QCOMPARE(panel.thresholdValue(), 100.0);
        panel.setThresholdValue(12.4);
        // Without decimals 12.4 is rounded to 12.
        QCOMPARE(panel.thresholdSpinBox()->text(), QStringLiteral("12"));

        panel.setThresholdRange(50, 2000);
        panel.setThresholdSingleStep(10);
        panel.setThresholdDecimals(1);
        QCOMPARE(panel.thresholdMinimum(), 50.0);
        QCOMPARE(panel.thresholdMaximum(), 2000.0);
        // The value 12 from above lies below the new minimum, so the new range lifts it to 50.
        QCOMPARE(panel.thresholdValue(), 50.0);
    }

    void voltageFrequencies()
    {
        Vtl15CwgTransientsVoltage panel;
        panel.addFrequency(QStringLiteral("10"));
        panel.addFrequencies({QStringLiteral("5"), QStringLiteral("1")});
        // Entries keep the order in which they were added and are not sorted: index 2 is the last
        // one added, "1".
        panel.setFrequencyIndex(2);
        QCOMPARE(panel.frequencyIndex(), 2);
        QCOMPARE(panel.frequencyComboBox()->currentText(), QStringLiteral("1"));
        panel.clearFrequencies();
        // An empty list has no current entry and answers -1, and so does a panel whose list no
        // longer exists.
        QCOMPARE(panel.frequencyIndex(), -1);
        delete panel.frequencyComboBox();
        QCOMPARE(panel.frequencyIndex(), -1);
        // This has no list to go to and must simply do nothing.
        panel.addFrequency(QStringLiteral("10"));

        panel.setSpeedUnitText(QStringLiteral("V/µs"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_speedUnit"))->text(),
                 QStringLiteral("V/µs"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_threshold"))->text(),
                 QStringLiteral("Threshold (V<sub>p-p</sub>)"));
    }

    // The radio buttons follow whichever of the two switches came last; detection enabling
    // never enables them on a read-only panel.
    void voltageEditableAndDetection_data()
    {
        // The two results differ on purpose: the other widgets follow detection alone, while the
        // radio buttons depend on both switches and on their order.
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("detection");
        QTest::addColumn<bool>("editableLast");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<bool>("othersEnabled");
        QTest::newRow("read only, then detection on") << false << true << false << false << true;
        // Switching to editable last enables the buttons even though detection is off; the next
        // row has the same two values in the other order and ends with the buttons disabled.
        QTest::newRow("detection off, then editable") << true << false << true << true << false;
        QTest::newRow("editable, then detection off") << true << false << false << false << false;
        QTest::newRow("editable, then detection on") << true << true << false << true << true;
    }

    void voltageEditableAndDetection()
    {
        QFETCH(bool, editable);
        QFETCH(bool, detection);
        QFETCH(bool, editableLast);
        QFETCH(bool, buttonsEnabled);
        QFETCH(bool, othersEnabled);
        Vtl15CwgTransientsVoltage panel;
        // The order of these calls is what is tested, so the branches must not be merged.
        if (editableLast) {
            panel.setDetectionEnabled(detection);
            panel.setEditable(editable);
        } else {
            panel.setEditable(editable);
            panel.setDetectionEnabled(detection);
        }
        QCOMPARE(panel.isEditable(), editable);
        QCOMPARE(panel.thresholdRadioButton()->isEnabled(), buttonsEnabled);
        QCOMPARE(panel.speedRadioButton()->isEnabled(), buttonsEnabled);
        // All of these follow the detection switch, whether or not the panel is editable.
        for (const char* name : {"comboBox_frequency", "spinBox_threshold", "label_frequency",
                                 "label_threshold", "label_speed", "label_frequencyUnit",
                                 "label_thresholdUnit", "label_speedUnit", "checkBox_2"})
            QCOMPARE(child(panel, name)->isEnabled(), othersEnabled);
        // The heading and the first check box do not belong to the detection and stay enabled in
        // every row.
        QVERIFY(child(panel, "label_transients")->isEnabled());
        QVERIFY(child(panel, "checkBox")->isEnabled());

        // Editable shows up as the interactive and read-only flags, not as the enabled state, so
        // it is checked separately and has to hold whatever the detection switch says.
        QCOMPARE(panel.frequencyComboBox()->isInteractive(), editable);
        QCOMPARE(panel.thresholdSpinBox()->isReadOnly(), !editable);
        QCOMPARE(panel.logEventsCheckBox()->isInteractive(), editable);
        QCOMPARE(panel.logWaveformsCheckBox()->isInteractive(), editable);
    }
};

VTL_TEST_MAIN(TstVtl15CwgTransients)
#include "tst_vtl15cwgtransients.moc"
