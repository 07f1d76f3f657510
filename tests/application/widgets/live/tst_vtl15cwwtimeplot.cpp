// ctest-labels: gui
// The live time-plot and waveforms tab widgets: their forms (and the measurements tab's), the channels of the model's wire
// mask handed to the plot on every wire-visibility or point change, the time plot redrawn while
// hidden and the waveforms only while shown, and the redraw on a configuration change.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwplTimePlot.h"
#include "Vtl15CwplWaveforms.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwvTimePlot.h"
#include "Vtl15CwvWaveforms.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15CwwTimePlot.h"
#include "Vtl15CwwWaveforms.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;

namespace {

// Also the mask in force for the rows that change the measurement point, which do not set one of
// their own.
const Wires kAllWires = Wires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N);

// The tab widgets are built without a model argument and work on this shared object, so a change
// made through live() is how these tests drive them.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// Resolves the current point on each call, so a setting made here reaches the point that the
// widgets show at that time.
Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// Reads the channels in the order the graph holds its waveforms, so the comparisons below fix the
// drawing order and not just the set.
QList<quint8> drawnChannels(Vtl15CegrGraph* graph)
{
    QList<quint8> channels;
    for (const auto& waveform : graph->waveforms())
        channels.append(quint8(waveform->waveformInfo()->range().channel()));
    return channels;
}

// Only the number of dots is compared in these tests, so the values merely have to exist.
QVector<float> ramp(int count)
{
    QVector<float> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = float(i);
    return values;
}

} // namespace

// The widgets belong to the single tests, while the model and settings are shared by all of them.
// A widget therefore has to be built before a change if the test is about its reaction to that
// change.
class TstVtl15CwwTimePlot : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    void initTestCase()
    {
        pointGeneral().setAnalyzer(&m_analyzer);
        pointGeneral().setClampsType(1);
        pointGeneral().setNpeVoltageEnabled(true);
        pointGeneral().setNCurrentEnabled(true);
        // Set once, as no test here changes it. With code 0 the 200 and 300 samples of the
        // waveforms test are expected to be drawn uncut.
        pointGeneral().setNominalFrequency(0);
    }

    void init()
    {
        live().clearData();
        // Restored before each test because the wire-visibility rows switch it to 4 or 1, which
        // would change the channels that the form test expects.
        pointGeneral().setMainsType(3);
        live().timePlot().setWires(kAllWires);
        live().waveforms().setWires(kAllWires);
    }

    void formsHoldTheirViewFromConstruction()
    {
        Vtl15CwwTimePlot timePlot;
        Vtl15CwwWaveforms waveforms;
        QCOMPARE(timePlot.objectName(), QStringLiteral("Vtl15CwwTimePlot"));
        QCOMPARE(waveforms.objectName(), QStringLiteral("Vtl15CwwWaveforms"));
        QCOMPARE(timePlot.findChild<Vtl15CwvTimePlot*>(QStringLiteral("view")), timePlot.view());
        QCOMPARE(waveforms.findChild<Vtl15CwvWaveforms*>(QStringLiteral("view")), waveforms.view());
        for (QWidget* tab : {static_cast<QWidget*>(&timePlot), static_cast<QWidget*>(&waveforms)}) {
            // qobject_cast gives null for another kind of layout, and QVERIFY then leaves the test
            // before the pointer is used.
            auto* grid = qobject_cast<QGridLayout*>(tab->layout());
            QVERIFY(grid);
            QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
            // QMargins() is zero on each side. A layout that was left alone would take its margins
            // from the style, so they have to be set explicitly.
            QCOMPARE(grid->contentsMargins(), QMargins());
            QCOMPARE(tab->property("changedforprint").toBool(), true);
            // The property above must really be set, since an absent one reads as false. This one
            // may be absent or false.
            QCOMPARE(tab->property("print").toBool(), false);
        }
        // The model's mask is drawn from the start.
        QCOMPARE(drawnChannels(timePlot.view()->plot()->graph()),
                 (QList<quint8>{0, 1, 2, 3, 7, 8, 9, 10}));
    }

    void measurementsFormHoldsItsViewInAGrid()
    {
        Vtl15CwwMeasurements measurements;
        QCOMPARE(measurements.objectName(), QStringLiteral("Vtl15CwwMeasurements"));
        QCOMPARE(measurements.findChild<Vtl15CwvMeasurements*>(QStringLiteral("view")),
                 measurements.view());
        // Tab focus only: the view can be reached with the Tab key but does not take the focus on
        // a click.
        QCOMPARE(measurements.view()->focusPolicy(), Qt::TabFocus);
        auto* grid = qobject_cast<QGridLayout*>(measurements.layout());
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->horizontalSpacing(), 0);
        QCOMPARE(grid->verticalSpacing(), 2);
        // The view must sit in the first cell. Being a child with the right name is not enough,
        // since a widget outside the layout would not be resized with the tab.
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), measurements.view());

        // The view alone carries its class name, which the style sheets look for.
        Vtl15CwvMeasurements view;
        QCOMPARE(view.objectName(), QStringLiteral("Vtl15CwvMeasurements"));
        QCOMPARE(view.size(), QSize(1222, 666));
        // findChild() compares the whole name, so the doubled "o" is part of the lookup and has to
        // match the form exactly.
        auto* panel = view.findChild<QGroupBox*>(QStringLiteral("parametersCoonfiguration"));
        QVERIFY(panel);
        auto* panelLayout = qobject_cast<QVBoxLayout*>(panel->layout());
        QVERIFY(panelLayout);
        QCOMPARE(panelLayout->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(panelLayout->spacing(), 4);
        QCOMPARE(panelLayout->contentsMargins(), QMargins(0, 4, 2, 2));
        // The order of the layout items is the order from top to bottom, so this keeps each label
        // directly above its combo box.
        const QStringList order{"label_2", "comboBox_2", "label_3", "comboBox_3"};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(panelLayout->itemAt(i)->widget()->objectName(), order.at(i));
        for (const char* name : {"comboBox_2", "comboBox_3"}) {
            auto* combo = view.findChild<Vtl15CwgComboBox*>(QLatin1String(name));
            QVERIFY(combo);
            // Both boxes must already hold their two entries after construction, without data or
            // an update.
            QCOMPARE(combo->count(), 2);
        }
    }

    void wireVisibilityHandsTheMaskChannelsToThePlot_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("wires");
        QTest::addColumn<bool>("pointChange");
        QTest::addColumn<QList<quint8>>("drawn");
        // Type 3 draws the phase-to-neutral voltages 0 to 2, NPE (3) and the four currents 7 to
        // 10.
        QTest::newRow("wye, every wire")
            << 3 << int(kAllWires) << false << QList<quint8>{0, 1, 2, 3, 7, 8, 9, 10};
        // N is in the mask here, yet its channels 3 and 10 are not drawn, so the mains type can
        // overrule the mask.
        QTest::newRow("delta: phase to phase, no N")
            << 4 << int(kAllWires) << false << QList<quint8>{4, 5, 6, 7, 8, 9};
        // With L3 missing from the mask, L1 and L2 are dropped as well although the mask contains
        // them, leaving only the N pair 3 and 10.
        QTest::newRow("wye without L3: only N")
            << 3 << int(Wire_L1 | Wire_L2 | Wire_N) << false << QList<quint8>{3, 10};
        QTest::newRow("single phase") << 1 << int(Wire_L1) << false << QList<quint8>{0, 7};
        // The mask is unchanged in this row. Only the mains type differs, so the channels must be
        // worked out anew from the settings when the point changes.
        QTest::newRow("point changed to delta")
            << 4 << int(kAllWires) << true << QList<quint8>{4, 5, 6, 7, 8, 9};
    }
    void wireVisibilityHandsTheMaskChannelsToThePlot()
    {
        QFETCH(int, mains);
        QFETCH(int, wires);
        QFETCH(bool, pointChange);
        QFETCH(QList<quint8>, drawn);
        Vtl15CwwTimePlot timePlot;
        Vtl15CwwWaveforms waveforms;
        // The mains type changes after both widgets were built with type 3, so in the delta and
        // single-phase rows the expected channels can only come from handling the signal.
        pointGeneral().setMainsType(quint8(mains));
        if (pointChange) {
            // The signal is emitted on the model directly, which stands for a change of the point
            // without switching it. Each plot listens to its own model, so both have to be told.
            emit live().timePlot().signalUpdatePointChanged();
            emit live().waveforms().signalUpdatePointChanged();
        } else {
            // init() sets the masks without the second argument while no widget exists. With it,
            // the widgets built above are expected to follow at once.
            live().timePlot().setWires(Wires(wires), true);
            live().waveforms().setWires(Wires(wires), true);
        }
        QCOMPARE(drawnChannels(timePlot.view()->plot()->graph()), drawn);
        QCOMPARE(drawnChannels(waveforms.view()->plot()->graph()), drawn);
    }

    // Neither widget is shown at first, and both get data and an updateView() call. The time plot
    // must take its sample although hidden, while the waveforms tab must ignore the call.
    void onlyTheTimePlotRedrawsWhileHidden()
    {
        Vtl15CwwTimePlot timePlot;
        Vtl15CwwWaveforms waveforms;
        live().timePlot().data(Wire_L1).append(230.0f, 5.0f);
        live().waveforms().data(Wire_L1).setVoltageSamplingRate(10000.0);
        live().waveforms().data(Wire_L1).setVoltageSamples(ramp(200));
        timePlot.updateView();
        waveforms.updateView();
        QCOMPARE(timePlot.view()->plot()->channelModel(0)->dots().size(), 1);
        QVERIFY(waveforms.view()->plot()->channelModel(0)->dots().isEmpty());
        // Shown, the waveforms tab redraws at once.
        waveforms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&waveforms));
        QCOMPARE(waveforms.view()->plot()->channelModel(0)->dots().size(), 200);
        // A different length tells a real redraw from the dots left by the first one.
        live().waveforms().data(Wire_L1).setVoltageSamples(ramp(300));
        waveforms.updateView();
        QCOMPARE(waveforms.view()->plot()->channelModel(0)->dots().size(), 300);
    }

    void configurationChangeRedrawsWithTheModelMuted()
    {
        Vtl15CwwTimePlot timePlot;
        live().timePlot().data(Wire_L2).append(231.0f, 6.0f);
        // The spy has to exist before the colour is changed, as it records only what is emitted
        // during its lifetime.
        QSignalSpy configSpy(&live().timePlot(), SIGNAL(signalConfigChanged()));
        live().timePlot().user(Wire_L2).setColor(QColor(1, 2, 3), 1);
        QVERIFY(configSpy.count() > 0);
        // The test calls no update itself. The appended sample is expected on channel 1 (L2N) as a
        // result of the configuration change.
        QCOMPARE(timePlot.view()->plot()->channelModel(1)->dots().size(), 1);

        // The caller owns the returned blocker, and the model stays muted as long as it lives.
        // Being declared after the widget, it is destroyed before it.
        const std::unique_ptr<Vtl15CegSignalBlocker> blocker(
            timePlot.createPresentationSignalBlocker());
        // The spy keeps its earlier signals, so the muted change is measured against this count
        // and not against zero.
        const int before = configSpy.count();
        // A new colour, so that it is a real change and the silence can only come from the
        // blocker.
        live().timePlot().user(Wire_L2).setColor(QColor(4, 5, 6), 1);
        QCOMPARE(configSpy.count(), before);

        Vtl15CwwWaveforms waveforms;
        QSignalSpy waveformsSpy(&live().waveforms(), SIGNAL(signalConfigChanged()));
        Vtl15CegSignalBlocker* muted = nullptr;
        // The method is called by name, and the type given to Q_RETURN_ARG must match the declared
        // return type or the call fails and returns false. The pointer starts as null and is
        // filled by the call.
        QVERIFY(QMetaObject::invokeMethod(&waveforms, "createPresentationSignalBlocker",
                                          Q_RETURN_ARG(Vtl15CegSignalBlocker*, muted)));
        // Takes over the raw pointer at once so that a failing check cannot leak it and leave the
        // shared model muted for later tests.
        const std::unique_ptr<Vtl15CegSignalBlocker> waveformsBlocker(muted);
        live().waveforms().user(Wire_L1).setColor(QColor(7, 8, 9), 0);
        QCOMPARE(waveformsSpy.count(), 0);
    }
};

// The .moc include below supplies the meta-object code for the class above, which no header
// declares.
VTL_TEST_MAIN(TstVtl15CwwTimePlot)
#include "tst_vtl15cwwtimeplot.moc"
