// ctest-labels: gui
// The point additional page over the presenter's documents and the installed models: each time
// shows as count x unit and as the count, whichever of the two the user moves reaches the
// document as one count, the transients and control-signal groups follow the model's
// capabilities (and a model without transients keeps its stored times), and only the local
// document is editable.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgControlSignals.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgTransientsCharts.h"
#include "Vtl15CwvPointAdditional.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace Vtl15;

namespace {

// Ties one time in the document to the two widgets that show it. The first two fields address the
// count in Vtl15CpsEventPeriod, and the other two are object names on the page.
struct PairNames
{
    // Selects the group: in the table 0 goes with the osc widgets and 1 with the rms ones. The
    // transients test uses 2, which has no pair here.
    int dataType;
    // Selects the time within the group: 0 goes with the Time widgets and 1 with the Pre widgets.
    int parameter;
    const char* slider;
    const char* spinBox;
};

// The data function of the either-control test loops over exactly four indexes, so a row added
// here is not covered there until that bound changes as well.
const PairNames kPairs[] = {
    {0, 0, "slider_oscTime", "spinBox_oscTime"},
    {0, 1, "slider_oscPre", "spinBox_oscPre"},
    {1, 0, "slider_rmsTime", "spinBox_rmsTime"},
    {1, 1, "slider_rmsPre", "spinBox_rmsPre"},
};

} // namespace

class TstVtl15CwvPointAdditional : public QObject
{
    Q_OBJECT

    static Vtl15CpsMeasurementPoint& point(int source)
    {
        return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
    }
    // Sets the analyzer of one source by catalogue name. An empty name passes null instead, which
    // is how the "no model" case is made.
    static void setModel(int source, const QString& name)
    {
        point(source).general().setAnalyzer(
            name.isEmpty() ? nullptr : Vtl15CmgModelCatalogue::instance().analyzerByName(name));
    }
    // Finds a descendant at any depth by type and object name. The result is null when nothing
    // matches, and callers use it directly, so the names must be those of the form.
    template <typename T>
    static T* child(QWidget& page, const char* name)
    {
        return page.findChild<T*>(QLatin1String(name));
    }
    // A count inside the pair's limits other than the stored one.
    static int otherCount(const Vtl15CpsEventPeriod& periods, int dataType, int parameter)
    {
        // With limits 1 to 10, a stored 5 gives 1, and a stored 1 gives 2. If both limits are
        // equal there is no other count and the stored one comes back, which the caller rules out
        // with its own check.
        const QPair<int, int> limits = periods.eventPeriodLimits(dataType, parameter);
        const int stored = periods.eventPeriodValue(dataType, parameter);
        return stored > limits.first ? limits.first : qMin(limits.first + 1, limits.second);
    }

private slots:
    // Runs once before the first init, which needs the installed models to find an analyzer by
    // name.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Puts the three sources back on one model, because a test may have switched it. Stored times
    // are not set here, so the tests derive their expected counts from what the document holds.
    void init()
    {
        for (int source = 0; source < 3; ++source)
            setModel(source, QStringLiteral("OQT-R35"));
    }

    void formTexts()
    {
        Vtl15CwvPointAdditional page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvPointAdditional"));
        // The two groups repeat the same captions, so the labels are told apart by object name and
        // not by text.
        const QPair<const char*, const char*> labels[] = {
            {"label", "Recording time:"},
            {"label_2", "Pretrigger time:"},
            {"label_5", "Recording time:"},
            {"label_6", "Pretrigger time:"},
            {"label_3", "ms"},
            {"label_4", "ms"},
            {"label_7", "ms"},
            {"label_8", "ms"},
        };
        for (const auto& label : labels)
            QCOMPARE(child<QLabel>(page, label.first)->text(), QLatin1String(label.second));
        QCOMPARE(child<QGroupBox>(page, "groupBox")->title(), QStringLiteral("Waveforms"));
        QCOMPARE(child<QGroupBox>(page, "groupBox_2")->title(), QStringLiteral("RMS 1/2"));
        QCOMPARE(child<QGroupBox>(page, "groupBox_temperature")->title(),
                 QStringLiteral("Temperature"));
        QCOMPARE(child<Vtl15CwgCheckBox>(page, "checkBox_temperature")->text(),
                 QStringLiteral("Log external temperature"));
        QCOMPARE(child<Vtl15CwgControlSignals>(page, "groupBox_ControlSignals")->title(),
                 QStringLiteral("Control signals"));
        // The decimals must be fine enough for the unit of each time: with one decimal the
        // smallest visible step is 0.1, with none it is 1.
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "spinBox_oscTime")->decimals(), 1);
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "spinBox_oscPre")->decimals(), 1);
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "spinBox_rmsTime")->decimals(), 0);
        QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, "spinBox_rmsPre")->decimals(), 0);
    }

    // The slider carries the raw count and the spin box the time. With a unit of 0.5, for example,
    // a count of 20 shows as 20 on the slider and as 10.0 in the spin box.
    void loadShowsTimeAndCount()
    {
        Vtl15CpsEventPeriod& periods = point(0).eventPeriod();
        Vtl15CwvPointAdditional page;
        page.refresh();
        for (const PairNames& pair : kPairs) {
            const int count = periods.eventPeriodValue(pair.dataType, pair.parameter);
            const QPair<int, int> limits = periods.eventPeriodLimits(pair.dataType, pair.parameter);
            auto* slider = child<QSlider>(page, pair.slider);
            auto* spinBox = child<Vtl15CwgDoubleSpinBox>(page, pair.spinBox);
            // The limits are compared as well as the value because a QSlider clamps to its range:
            // with stale limits a valid count would be cut off without notice.
            QCOMPARE(slider->minimum(), limits.first);
            QCOMPARE(slider->maximum(), limits.second);
            QCOMPARE(slider->value(), count);
            QCOMPARE(spinBox->value(), periods.eventPeriod(pair.dataType, pair.parameter));
            // One step of the spin box equals one unit, so stepping moves the stored count by
            // exactly one.
            QCOMPARE(spinBox->singleStep(), periods.eventPeriodUnit(pair.dataType));
        }
    }

    void eitherControlOfATimeReachesTheDocument_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("bySlider");
        // Each pair gives two rows, one for each control, so a break in one direction shows up
        // under that widget's name.
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s spin box", kPairs[i].spinBox) << i << false;
            QTest::addRow("%s", kPairs[i].slider) << i << true;
        }
    }

    void eitherControlOfATimeReachesTheDocument()
    {
        QFETCH(int, pair);
        QFETCH(bool, bySlider);
        const PairNames& names = kPairs[pair];
        Vtl15CpsEventPeriod& periods = point(0).eventPeriod();
        Vtl15CwvPointAdditional page;
        page.refresh();
        // The count is derived from the current limits and the stored value, so it is valid for
        // the pair and still differs from what the page shows.
        const int count = otherCount(periods, names.dataType, names.parameter);
        const double unit = periods.eventPeriodUnit(names.dataType);
        // Guards the premise: if the count were already stored, the checks below would pass
        // without the edit doing anything.
        QVERIFY(count != periods.eventPeriodValue(names.dataType, names.parameter));

        auto* slider = child<QSlider>(page, names.slider);
        auto* spinBox = child<Vtl15CwgDoubleSpinBox>(page, names.spinBox);
        // Only one of the two controls is moved. With a count of 7 and a unit of 0.5, the slider
        // is set to 7 or the spin box to 3.5, and both routes must end in the same state.
        if (bySlider)
            slider->setValue(count);
        else
            spinBox->setValue(count * unit);
        // No refresh or store is called after the edit, so the page must pass it on by itself. The
        // next two checks show that the untouched control followed and that the moved one was not
        // pushed off its value.
        QCOMPARE(periods.eventPeriodValue(names.dataType, names.parameter), count);
        QCOMPARE(slider->value(), count);
        QCOMPARE(spinBox->value(), count * unit);
        // Updating one control from the other must not leave the page's signals blocked, or the
        // next edit would not be reported.
        QVERIFY(!page.signalsBlocked());
    }

    // The two capabilities are independent columns. The R35 row, with control signals but no
    // transients, is the one that fails if both groups hang on the same condition.
    void groupsFollowModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("transients");
        QTest::addColumn<bool>("controlSignals");
        QTest::newRow("R43") << QStringLiteral("OQT-R43") << true << true;
        QTest::newRow("R35") << QStringLiteral("OQT-R35") << false << true;
        QTest::newRow("R18") << QStringLiteral("OQT-R18") << false << false;
        QTest::newRow("no model") << QString() << false << false;
    }

    void groupsFollowModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, transients);
        QFETCH(bool, controlSignals);
        setModel(0, model);
        Vtl15CwvPointAdditional page;
        // The model was set before this refresh, and the enabled state of both groups is read only
        // after it.
        page.refresh();
        QCOMPARE(child<Vtl15CwgTransientsCharts>(page, "groupBox_TransientsCharts")->isEnabled(),
                 transients);
        QCOMPARE(child<Vtl15CwgControlSignals>(page, "groupBox_ControlSignals")->isEnabled(),
                 controlSignals);
    }

    void transientsTitleFollowsSamplingFrequency()
    {
        // init selects the R35, for which the transients group is disabled, so this test switches
        // to a model that has transients.
        setModel(0, QStringLiteral("OQT-R43"));
        Vtl15CpsAdditional& additional = point(0).additional();
        Vtl15CwvPointAdditional page;
        auto* group = child<Vtl15CwgTransientsCharts>(page, "groupBox_TransientsCharts");
        additional.setTransientsSamplingFrequency(0);
        page.refresh();
        // The plain title is expected only if the model accepted 0. Reading the code back tells
        // whether the setter took it.
        if (additional.transientsSamplingFrequency() == 0)
            QCOMPARE(group->title(), QStringLiteral("Transients charts"));
        int offered = 0;
        // Tries each code and keeps those the model takes: if 3 is set and something else is read
        // back, 3 is skipped and not treated as an error.
        for (int code = 1; code <= 5; ++code) {
            additional.setTransientsSamplingFrequency(code);
            if (additional.transientsSamplingFrequency() != code)
                continue; // not offered by the model
            ++offered;
            page.refresh();
            // Only the start and the end of the title are fixed, so the frequency between them may
            // differ for each code. The ending "Hz)" also matches "kHz)".
            QVERIFY2(
                group->title().startsWith(QStringLiteral("Transients charts (sampling frequency ")),
                qPrintable(group->title()));
            QVERIFY(group->title().endsWith(QStringLiteral("Hz)")));
        }
        // Without this, a model that refused all five codes would pass with no title checked.
        QVERIFY(offered > 0);
    }

    void unsupportedTransientsKeepStoredTimes()
    {
        // The R35 records no transients: its stored counts stay as they are, whatever the
        // disabled group shows.
        Vtl15CpsEventPeriod& periods = point(0).eventPeriod();
        // The counts are written straight to the document before the page exists, so the page
        // meets them as stored values.
        periods.setEventPeriodValue(2, 0, 7);
        periods.setEventPeriodValue(2, 1, 3);
        Vtl15CwvPointAdditional page;
        page.refresh();
        // The spy starts after the setup and the first refresh, so it counts only what
        // storeAndRefresh and the two repeated writes cause.
        QSignalSpy changes(&periods, &Vtl15CpsEventPeriod::signalDataChanged);
        page.storeAndRefresh();
        // Storing the page must skip the transients times. Writing back whatever the disabled
        // group shows could replace 7 and 3 and would be reported here.
        QCOMPARE(changes.count(), 0);
        // Writing the same counts again must cause no signal either, which confirms that the
        // document still holds 7 and 3.
        periods.setEventPeriodValue(2, 0, 7);
        periods.setEventPeriodValue(2, 1, 3);
        QCOMPARE(changes.count(), 0);
    }

    void sourceDecidesEditable_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void sourceDecidesEditable()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        Vtl15CwvPointAdditional page;
        // The source passed here selects both the document that refresh loads and whether the
        // controls accept edits.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        for (const PairNames& pair : kPairs) {
            // A QSlider has no read-only mode, so it is disabled for the other sources, while the
            // spin box is made read-only.
            QCOMPARE(child<QSlider>(page, pair.slider)->isEnabled(), editable);
            QCOMPARE(child<Vtl15CwgDoubleSpinBox>(page, pair.spinBox)->isReadOnly(), !editable);
            // The count must come from the chosen source's own document, so a locked page still
            // shows its data.
            QCOMPARE(child<QSlider>(page, pair.slider)->value(),
                     point(source).eventPeriod().eventPeriodValue(pair.dataType, pair.parameter));
        }
    }
};

VTL_TEST_MAIN(TstVtl15CwvPointAdditional)
#include "tst_vtl15cwvpointadditional.moc"
