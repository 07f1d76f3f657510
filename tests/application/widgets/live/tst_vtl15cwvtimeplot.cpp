// ctest-labels: gui
// The live time-plot and waveforms views over the live-mode presentation: the curves of every
// wire the model shows (both voltage channels of a phase, its current channel), the time plot
// growing with each appended sample inside its five-minute window, the waveform periods in
// single-precision nanosecond steps with the 60 Hz cut, the scale menus and their nominal and
// automatic ranges, and the graph colours of wire L1.
#include "FakeRecordingAnalyzer.h"
#include "LiveScales.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwplTimePlot.h"
#include "Vtl15CwplWaveforms.h"
#include "Vtl15CwvTimePlot.h"
#include "Vtl15CwvWaveforms.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <cmath>

using namespace Vtl15;

namespace {

// Full wire mask, restored by init() before each test, so a test that narrows the mask cannot
// change what the next one sees.
const Wires kAllWires = Wires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N);

// The presentation is one shared object behind a singleton, not a copy per test. Whatever a test
// appends, clears or mutes here is seen by each view built later in the same run.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// The point is looked up afresh on each call, so the settings returned are those of the point the
// live status names at that moment. Do not keep the reference across a change of the current
// point.
Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// The cast to a signed value gives the type of a dot's x, which QCOMPARE needs because both of its
// sides must have the same type.
qint64 nanoseconds(const QDateTime& stamp)
{
    return qint64(Vtl15CmtDateTime::fromQDateTime(stamp).nanoseconds());
}

// Consecutive values make a sample's index readable from its y: ramp(400, -1.0f) runs from -1 to
// 398, so sample 215 holds 214. A count of 0 gives an empty vector, which the "no samples" rows
// rely on.
QVector<float> ramp(int count, float start)
{
    QVector<float> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = start + float(i);
    return values;
}

// The fixed (not automatic) interval of every vertical range of the measure type.
QList<QPair<double, double>> fixedRanges(const Vtl15CwgpCompositePlot& plot, int measureType)
{
    QList<QPair<double, double>> ranges;
    for (Vtl15CmgrVerticalRange* range : plot.graph()->verticalRangeCommander()->ranges()) {
        // Ranges without a waveform are skipped, as they belong to no curve. The callers pass 0
        // for voltage and 1 for current.
        if (!range->waveform() || int(range->valueType().measureType()) != measureType)
            continue;
        if (!range->isAutoScale())
            ranges.append({range->range().from(), range->range().to()});
    }
    return ranges;
}

// Counterpart of fixedRanges(): with the same measure type the two split the ranges that have a
// waveform, so a range leaving one count must turn up in the other. The scale test uses this to
// see that no range is lost when the scale is switched.
int automaticRanges(const Vtl15CwgpCompositePlot& plot, int measureType)
{
    int count = 0;
    for (Vtl15CmgrVerticalRange* range : plot.graph()->verticalRangeCommander()->ranges()) {
        if (range->waveform() && int(range->valueType().measureType()) == measureType
            && range->isAutoScale())
            ++count;
    }
    return count;
}

} // namespace

// Qt Test runs initTestCase() once and init() before each test and each data row. The views are
// built inside the tests, while the model and the settings live on between them, so state that
// matters has to be set in one of these two places or in the test itself.
class TstVtl15CwvTimePlot : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    void initTestCase()
    {
        // The settings receive the address of a member, so the analyzer lives as long as the test
        // object and outlasts each view built by a test.
        pointGeneral().setAnalyzer(&m_analyzer);
        pointGeneral().setMainsType(3);
        pointGeneral().setClampsType(1);
        // These two switches go with channel 3 (NPE voltage) and channel 10 (N current), both of
        // which the expected channel lists contain.
        pointGeneral().setNpeVoltageEnabled(true);
        pointGeneral().setNCurrentEnabled(true);
    }

    void init()
    {
        // Data goes first, then the masks, so each test starts with empty histories and four
        // visible wires. Nominal voltage and graph colours are not set here, so a test that
        // depends on them sets its own.
        live().clearData();
        live().timePlot().setWires(kAllWires);
        live().waveforms().setWires(kAllWires);
        // Reset here and not in initTestCase(), because waveformCurvesFollowRateAndSamples() sets
        // the code to 1 in some rows, and a leftover 1 would shorten the 400-sample curves of
        // other tests.
        pointGeneral().setNominalFrequency(0);
    }

    // Looking the plot up by type and name proves two things at once: it is a descendant of the
    // form, and it is the same object that plot() hands out. The sizes are those the form has
    // before it is ever shown.
    void formsHoldTheirPlot()
    {
        Vtl15CwvTimePlot timePlot;
        Vtl15CwvWaveforms waveforms;
        QCOMPARE(timePlot.objectName(), QStringLiteral("Vtl15CwvTimePlot"));
        QCOMPARE(waveforms.objectName(), QStringLiteral("Vtl15CwvWaveforms"));
        QCOMPARE(timePlot.findChild<Vtl15CwplTimePlot*>(QStringLiteral("plot")), timePlot.plot());
        QCOMPARE(waveforms.findChild<Vtl15CwplWaveforms*>(QStringLiteral("plot")),
                 waveforms.plot());
        QCOMPARE(timePlot.size(), QSize(741, 542));
        QCOMPARE(waveforms.size(), QSize(775, 450));
        // A property that was never set reads as false through toBool(), so this fails both for a
        // missing property and for a false one.
        QCOMPARE(timePlot.property("changedforprint").toBool(), true);
        QCOMPARE(waveforms.property("changedforprint").toBool(), true);
    }

    // The action number is an index into the lists of the test body and also carries meaning: even
    // is nominal, odd is automatic, and half of it, rounded down, is 0 for voltage and 1 for
    // current. New rows must keep to that order.
    void scaleActionsAreNamedAndExclusive_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("voltage nominal") << 0 << "Set scale according to nominal"
                                         << "Alt+N";
        QTest::newRow("voltage automatic") << 1 << "Set scale automatically"
                                           << "Alt+A";
        QTest::newRow("current nominal") << 2 << "Set scale according to probes range"
                                         << "Alt+Shift+N";
        QTest::newRow("current automatic") << 3 << "Set scale automatically"
                                           << "Alt+Shift+A";
    }
    // Only the state right after construction is looked at here. That checking one action unchecks
    // its partner is tested in nominalScalesFollowTheNominalValues().
    void scaleActionsAreNamedAndExclusive()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        Vtl15CwvTimePlot timePlot;
        Vtl15CwvWaveforms waveforms;
        // Each inner list holds the four scale actions at 0 to 3 and the two menu actions at 4 and
        // 5. The index arithmetic below depends on this order, and the order of the views must
        // match that of the plots list.
        const QList<QList<QAction*>> views = {
            {timePlot.voltageNominalAction(), timePlot.voltageAutoAction(),
             timePlot.currentNominalAction(), timePlot.currentAutoAction(),
             timePlot.voltageMenuAction(), timePlot.currentMenuAction()},
            {waveforms.voltageNominalAction(), waveforms.voltageAutoAction(),
             waveforms.currentNominalAction(), waveforms.currentAutoAction(),
             waveforms.voltageMenuAction(), waveforms.currentMenuAction()}};
        const QList<Vtl15CwgpCompositePlot*> plots = {timePlot.plot(), waveforms.plot()};
        for (int v = 0; v < views.size(); ++v) {
            const QList<QAction*>& actions = views.at(v);
            QAction* scale = actions.at(action);
            QCOMPARE(scale->text(), text);
            // Comparing key sequences and not strings keeps the check independent of how the
            // platform spells the shortcut.
            QCOMPARE(scale->shortcut(), QKeySequence(shortcut));
            QVERIFY(scale->isCheckable());
            // Automatic at first; the menu of the quantity holds nominal, then automatic.
            QCOMPARE(scale->isChecked(), action % 2 == 1);
            // For action 3, the automatic current scale, 4 + 3 / 2 is 5, the current menu, and 3 %
            // 2 is 1, its second entry.
            QAction* menuAction = actions.at(4 + action / 2);
            QCOMPARE(menuAction->text(),
                     action < 2 ? QStringLiteral("Voltage") : QStringLiteral("Current"));
            QVERIFY(menuAction->isCheckable());
            QCOMPARE(menuAction->menu()->actions().indexOf(scale), action % 2);
            // With this policy Qt builds the context menu from the widget's own actions, so the
            // list compared next is the whole context menu, in the order shown.
            QCOMPARE(plots.at(v)->contextMenuPolicy(), Qt::ActionsContextMenu);
            // The parentheses around the braced list are needed: the preprocessor would otherwise
            // split the macro's arguments at the comma inside the braces.
            QCOMPARE(plots.at(v)->actions(), (QList<QAction*>{actions.at(4), actions.at(5)}));
        }
    }

    void timePlotDrawsTheVisibleWiresOnEveryCurveOfTheirQuantity_data()
    {
        QTest::addColumn<int>("wires");
        QTest::addColumn<QList<quint8>>("filled");
        // Channels: L1N 0, L2N 1, L3N 2, NPE 3, L1L2 4, L2L3 5, L3L1 6, L1 7, L2 8, L3 9, N 10.
        QTest::newRow("all") << int(kAllWires) << QList<quint8>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // One wire fills three curves: its voltage to neutral (1), the phase-to-phase voltage that
        // starts with it (5) and its current (8).
        QTest::newRow("L2") << int(Wire_L2) << QList<quint8>{1, 5, 8};
        // An empty mask is valid input and leaves each curve empty even though all four wires have
        // data.
        QTest::newRow("none") << 0 << QList<quint8>{};
    }
    void timePlotDrawsTheVisibleWiresOnEveryCurveOfTheirQuantity()
    {
        QFETCH(int, wires);
        QFETCH(QList<quint8>, filled);
        live().timePlot().setWires(Wires(wires));
        // Hidden wires get a sample too, so an empty curve can only be due to the mask and not to
        // missing data. Adding the wire's own value makes the samples differ per wire, which
        // exposes a channel fed from the wrong one.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            live().timePlot().data(wire).append(230.0f + float(wire), 5.0f + float(wire));
        Vtl15CwvTimePlot view;
        view.updateAll();
        for (quint8 channel : view.plot()->channels()) {
            const QVector<Vtl15SmgrDot>& dots = view.plot()->channelModel(channel)->dots();
            QCOMPARE(dots.size(), filled.contains(channel) ? 1 : 0);
            // first() must not be called on an empty vector, so curves that are rightly empty end
            // here.
            if (dots.isEmpty())
                continue;
            // Channels 0 to 6 are voltages and 7 to 10 currents.
            const bool voltage = channel < 7;
            // The wire whose samples each channel draws, indexed by channel number. A
            // phase-to-phase channel takes its first phase, so channel 6 (L3L1) gives Wire_L3, and
            // NPE takes Wire_N.
            const Wire wire = QList<Wire>{Wire_L1, Wire_L2, Wire_L3, Wire_N,  Wire_L1, Wire_L2,
                                          Wire_L3, Wire_L1, Wire_L2, Wire_L3, Wire_N}
                                  .at(channel);
            // The expected sum is formed in single precision and only then widened, in the same
            // way as the appended value, so both sides carry the same rounding.
            QCOMPARE(dots.first().y, double(voltage ? 230.0f + float(wire) : 5.0f + float(wire)));
            // The sample was appended without a time, so the stamp it was given is read back from
            // the model and not predicted.
            QCOMPARE(dots.first().x,
                     nanoseconds(live().timePlot().data(wire).timeStamps().first()));
        }
    }

    void timePlotGrowsWithEachAppendedSample()
    {
        live().timePlot().setWires(Wires(Wire_L1));
        Vtl15CwvTimePlot view;
        // Both model pointers are taken once and used after each later update, so the test also
        // relies on the view filling the same model objects and not replacing them.
        Vtl15CmstLiveModeTimePlotModel* voltage = view.plot()->channelModel(0);
        Vtl15CmstLiveModeTimePlotModel* current = view.plot()->channelModel(7);
        // With explicit stamps the expected times are exact. The four samples span 1.2 s, far less
        // than the window, so none may drop out while the curve grows.
        const QDateTime start = QDateTime::currentDateTime();
        for (int i = 0; i < 4; ++i) {
            // Voltage and current get opposite signs, so a mix-up of the two curves shows from the
            // second sample on.
            live().timePlot().data(Wire_L1).append(Vtl15CplTimePlotSampleSet(float(i), -float(i)),
                                                   start.addMSecs(400 * i));
            view.updateAll();
            QCOMPARE(voltage->dots().size(), i + 1);
            QCOMPARE(current->dots().size(), i + 1);
            QCOMPARE(voltage->dots().last().y, double(i));
            QCOMPARE(current->dots().last().y, -double(i));
            QCOMPARE(voltage->dots().last().x, nanoseconds(start.addMSecs(400 * i)));
        }
        // Hiding the wire stops its updates but leaves the curves as they are.
        live().timePlot().setWires(Wires(Wire_L2));
        // This fifth sample enters the history while L1 is hidden, and the curve must stay at four
        // dots.
        live().timePlot().data(Wire_L1).append(9.0f, 9.0f);
        view.updateAll();
        QCOMPARE(voltage->dots().size(), 4);
        // A cleared history clears the curves.
        live().timePlot().setWires(Wires(Wire_L1));
        // The wire has to be visible again before the update, because a hidden wire's curves are
        // left alone and would keep their dots even after the history was cleared.
        live().timePlot().data(Wire_L1).clear();
        view.updateAll();
        QVERIFY(voltage->dots().isEmpty());
    }

    void timePlotWindowEndsAtTheNewestSample()
    {
        live().timePlot().setWires(Wires(Wire_L1));
        // Starting 600 s in the past puts the last of the 61 samples at about the present, so no
        // stamp lies noticeably in the future.
        const QDateTime start = QDateTime::currentDateTime().addSecs(-600);
        // One sample every 10 s over ten minutes.
        for (int i = 0; i <= 60; ++i)
            live().timePlot().data(Wire_L1).append(Vtl15CplTimePlotSampleSet(float(i), 0.0f),
                                                   start.addSecs(10 * i));
        Vtl15CwvTimePlot view;
        // All samples are in the history before the view exists, so a single update has to pick
        // the window out of the whole history.
        view.updateAll();
        const Vtl15CmstLiveModeTimePlotModel* model = view.plot()->channelModel(0);
        // The last 300 s: samples 30 to 60.
        QCOMPARE(model->dots().size(), 31);
        // The newest sample is at 600 s, so the window begins at 300 s. Sample 30 lies exactly on
        // that edge and is included, which makes 31 dots and not 30.
        QCOMPARE(model->dots().first().y, 30.0);
        QCOMPARE(model->dots().last().y, 60.0);
        // The axis only has to contain the newest sample. Its exact ends are left open, so it may
        // be wider than the data.
        const QPair<qint64, qint64> range = model->horizontalRange();
        QVERIFY(range.first <= nanoseconds(start.addSecs(600)));
        QVERIFY(range.second >= nanoseconds(start.addSecs(600)));
    }

    void waveformPointsAdvanceInSinglePrecisionSteps_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("sample");
        QTest::addColumn<qint64>("time");
        QTest::newRow("first") << 12800.0 << 0 << qint64(0);
        // One step is 1e9 / 12800 = 78125 ns, which single precision holds exactly. The sums stay
        // exact up to sample 214 at 16718750, still below 2^24 = 16777216.
        QTest::newRow("second") << 12800.0 << 1 << qint64(78125);
        // k * step is 16796875 and 31171875: the single-precision sum drifts.
        QTest::newRow("past 2^24") << 12800.0 << 215 << qint64(16796876);
        // Above 2^24 a float holds only even numbers, so adding the odd 78125 lands halfway
        // between two of them and ties go to the even mantissa. Sample 215 rounds up by 1 and 216
        // is exact again at 16875000. From 217 on each sum loses 1, so sample 399 is 183 short of
        // 31171875. Computing k * step, or summing in double precision, would fail this row.
        QTest::newRow("last") << 12800.0 << 399 << qint64(31171692);
        // 1e9 / 3 is 333333333.3, where neighbouring floats are 32 apart. The nearest one is
        // 10416667 * 32 = 333333344, so the step itself is already rounded.
        QTest::newRow("step not exact") << 3.0 << 1 << qint64(333333344);
    }
    void waveformPointsAdvanceInSinglePrecisionSteps()
    {
        QFETCH(double, rate);
        QFETCH(int, sample);
        QFETCH(qint64, time);
        live().waveforms().setWires(Wires(Wire_L3));
        // Voltage and current each have their own rate and samples. Both rates are set alike here
        // so that one expected time serves all three curves.
        live().waveforms().data(Wire_L3).setVoltageSamplingRate(rate);
        live().waveforms().data(Wire_L3).setVoltageSamples(ramp(400, 1.0f));
        live().waveforms().data(Wire_L3).setCurrentSamplingRate(rate);
        live().waveforms().data(Wire_L3).setCurrentSamples(ramp(400, -1.0f));
        Vtl15CwvWaveforms view;
        view.updateAll();
        // L3N and L3L1 carry the voltage, L3 the current.
        for (quint8 channel : {quint8(2), quint8(6), quint8(9)}) {
            const QVector<Vtl15SmgrDot>& dots = view.plot()->channelModel(channel)->dots();
            QCOMPARE(dots.size(), 400);
            QCOMPARE(dots.at(sample).x, time);
            // The ramps start at 1 and -1, so the same index gives different values: sample 215 is
            // 216 on the voltage curves and 214 on the current curve.
            QCOMPARE(dots.at(sample).y, double(sample) + (channel == 9 ? -1.0 : 1.0));
        }
        // L1 is not in the mask, so its curve must stay empty while L3 is drawn.
        QVERIFY(view.plot()->channelModel(0)->dots().isEmpty());
    }

    void waveformCurvesFollowRateAndSamples_data()
    {
        QTest::addColumn<int>("frequencyCode");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("drawn");
        QTest::newRow("50 Hz") << 0 << 20000.0 << 400 << 400;
        // At 20000 samples per second the step is 50000 ns, so 341 dots end at 340 * 50000 ns = 17
        // ms, just past one 60 Hz period of 16.67 ms.
        QTest::newRow("60 Hz cut") << 1 << 20000.0 << 400 << 341;
        // The cut is an upper limit only: 200 samples are fewer than 341, so they are all drawn
        // and nothing is padded.
        QTest::newRow("60 Hz short") << 1 << 20000.0 << 200 << 200;
        // In this row and the next two no usable time step can be formed, and the curve keeps the
        // seven dots it showed before instead of going blank.
        QTest::newRow("no rate: kept") << 0 << 0.0 << 400 << 7;
        QTest::newRow("NaN rate: kept") << 0 << double(qQNaN()) << 400 << 7;
        // 1e9 / 1e-300 exceeds the largest double and becomes infinite, so a check for a positive
        // rate alone would let this value through.
        QTest::newRow("rate without a time step: kept") << 0 << 1.0e-300 << 400 << 7;
        QTest::newRow("no samples: cleared") << 0 << 20000.0 << 0 << 0;
        // Missing samples outweigh an unusable rate: the curve is cleared and not kept, so
        // emptiness has to be decided before the rate is.
        QTest::newRow("no rate, no samples: cleared") << 0 << 0.0 << 0 << 0;
    }
    void waveformCurvesFollowRateAndSamples()
    {
        QFETCH(int, frequencyCode);
        QFETCH(double, rate);
        QFETCH(int, samples);
        QFETCH(int, drawn);
        pointGeneral().setNominalFrequency(quint8(frequencyCode));
        live().waveforms().setWires(Wires(Wire_L1));
        Vtl15CplWaveformsData& data = live().waveforms().data(Wire_L1);
        Vtl15CwvWaveforms view;
        // Seven samples shown before.
        data.setVoltageSamplingRate(1000.0);
        data.setVoltageSamples(ramp(7, 0.0f));
        // A first draw of seven dots makes the outcomes distinguishable: 7 means kept, 0 cleared,
        // and other counts redrawn. Without it a kept curve and a cleared one would both be empty.
        view.updateAll();
        QCOMPARE(view.plot()->channelModel(0)->dots().size(), 7);
        data.setVoltageSamplingRate(rate);
        data.setVoltageSamples(ramp(samples, 0.0f));
        view.updateAll();
        QCOMPARE(view.plot()->channelModel(0)->dots().size(), drawn);
        // Channel 4 (L1L2) draws the same voltage samples as channel 0 and has to follow the same
        // rules.
        QCOMPARE(view.plot()->channelModel(4)->dots().size(), drawn);
    }

    // Here the view is given the mask directly, without the model. The channels are read in the
    // graph's own order, so the comparison covers the order as well as the choice. The
    // phase-to-phase channels 4 to 6 must be absent.
    void visibleWiresChooseTheDrawnWaveforms()
    {
        Vtl15CwvWaveforms view;
        view.setVisibleWires(kAllWires);
        QList<quint8> drawn;
        for (const auto& waveform : view.plot()->liveGraph()->waveforms())
            drawn.append(quint8(waveform->waveformInfo()->range().channel()));
        QCOMPARE(drawn, (QList<quint8>{0, 1, 2, 3, 7, 8, 9, 10}));
    }

    void graphColoursComeFromWireL1()
    {
        live().timePlot().user(Wire_L1).setBackground(QColor(1, 2, 3));
        live().timePlot().user(Wire_L1).setGrid(QColor(4, 5, 6));
        // L2 gets a different background and is the only wire visible in the time plot, so taking
        // the colours from the first visible wire would show up as (9, 9, 9).
        live().timePlot().user(Wire_L2).setBackground(QColor(9, 9, 9));
        live().waveforms().user(Wire_L1).setBackground(QColor(7, 8, 9));
        live().waveforms().user(Wire_L1).setGrid(QColor(10, 11, 12));
        live().timePlot().setWires(Wires(Wire_L2));
        Vtl15CwvTimePlot timePlot;
        Vtl15CwvWaveforms waveforms;
        timePlot.updateAll();
        waveforms.updateAll();
        QCOMPARE(timePlot.plot()->graph()->backgroundColor(), QColor(1, 2, 3));
        // The wire's grid colour becomes the graph's foreground colour. The two plots read
        // separate user settings, hence four distinct colours.
        QCOMPARE(timePlot.plot()->graph()->foregroundColor(), QColor(4, 5, 6));
        QCOMPARE(waveforms.plot()->graph()->backgroundColor(), QColor(7, 8, 9));
        QCOMPARE(waveforms.plot()->graph()->foregroundColor(), QColor(10, 11, 12));
    }

    void nominalScalesFollowTheNominalValues_data()
    {
        QTest::addColumn<bool>("waveforms");
        QTest::addColumn<double>("voltageMinimum");
        QTest::addColumn<double>("voltageMaximum");
        QTest::addColumn<double>("currentMinimum");
        // For a nominal voltage of 230 the upper end is 230 * 1.1 = 253, and the scale starts at
        // zero.
        QTest::newRow("time plot") << false << 0.0 << 253.0 << 0.0;
        // Waveforms swing both ways, so the scale is symmetric and reaches 230 * 1.6 = 368. The
        // current minimum column is a factor of the nominal current and not a current: -1 gives
        // minus the nominal, 0 gives zero.
        QTest::newRow("waveforms") << true << -368.0 << 368.0 << -1.0;
    }
    void nominalScalesFollowTheNominalValues()
    {
        QFETCH(bool, waveforms);
        QFETCH(double, voltageMinimum);
        QFETCH(double, voltageMaximum);
        QFETCH(double, currentMinimum);
        pointGeneral().setNominalVoltageValue(230.0);
        QCOMPARE(liveNominalVoltage(), 230.0);
        const double current = liveNominalCurrent();
        // The current is read from the code and not fixed in the table. It has to be positive,
        // since with zero the symmetric range and the one starting at zero would be the same.
        QVERIFY(current > 0.0);
        Vtl15CwvTimePlot timePlot;
        Vtl15CwvWaveforms waveformsView;
        timePlot.plot()->showChannels({0, 1, 7});
        waveformsView.setVisibleWires(Wires(Wire_L1 | Wire_L2 | Wire_L3));
        // Both views are reached through their common bases so that one body serves both rows.
        Vtl15IwvLivemode* view = waveforms ? static_cast<Vtl15IwvLivemode*>(&waveformsView)
                                           : static_cast<Vtl15IwvLivemode*>(&timePlot);
        Vtl15CwgpCompositePlot* plot = waveforms
            ? static_cast<Vtl15CwgpCompositePlot*>(waveformsView.plot())
            : static_cast<Vtl15CwgpCompositePlot*>(timePlot.plot());
        QAction* voltageNominal =
            waveforms ? waveformsView.voltageNominalAction() : timePlot.voltageNominalAction();
        QAction* voltageAuto =
            waveforms ? waveformsView.voltageAutoAction() : timePlot.voltageAutoAction();
        // Taken before the switch as the baseline: each automatic voltage range must become a
        // fixed one, whatever their number in the chosen view.
        const int voltages = automaticRanges(*plot, 0);
        QVERIFY(voltages > 0);

        // trigger() takes the same path as a click in the menu, so the checks below also cover the
        // exclusive pairing of the two actions.
        voltageNominal->trigger();
        QCOMPARE(fixedRanges(*plot, 0).size(), voltages);
        QCOMPARE(fixedRanges(*plot, 0).first().first, voltageMinimum);
        QCOMPARE(fixedRanges(*plot, 0).first().second, voltageMaximum);
        // The quantities are independent: fixing the voltage scale must leave the current ranges
        // automatic.
        QVERIFY(fixedRanges(*plot, 1).isEmpty());
        QVERIFY(voltageNominal->isChecked());
        QVERIFY(!voltageAuto->isChecked());

        // The slot is called by name through the base pointer. invokeMethod() returns false when
        // no such slot exists, so the QVERIFY also guards the name.
        QVERIFY(QMetaObject::invokeMethod(view, "slotScaleCurrentToNominal"));
        QVERIFY(!fixedRanges(*plot, 1).isEmpty());
        QCOMPARE(fixedRanges(*plot, 1).first(), qMakePair(currentMinimum * current, current));
        // New curves take the chosen scales.
        if (waveforms)
            waveformsView.setVisibleWires(kAllWires);
        else
            timePlot.setVisibleWires(kAllWires);
        // All four wires give four voltage curves and four current curves. None may be automatic,
        // so the chosen scale has to be remembered by the view and applied to curves added later,
        // not only to those present at the switch.
        QCOMPARE(automaticRanges(*plot, 0), 0);
        QCOMPARE(fixedRanges(*plot, 0).size(), 4);
        QCOMPARE(automaticRanges(*plot, 1), 0);
        QCOMPARE(fixedRanges(*plot, 1).size(), 4);

        // Switching back must free the curves added later too, hence four and not the earlier
        // baseline. The current scale has its own switch and is released separately below.
        voltageAuto->trigger();
        QCOMPARE(automaticRanges(*plot, 0), 4);
        QVERIFY(fixedRanges(*plot, 0).isEmpty());
        QVERIFY(!voltageNominal->isChecked());
        QVERIFY(QMetaObject::invokeMethod(view, "slotScaleCurrentAuto"));
        QVERIFY(fixedRanges(*plot, 1).isEmpty());
    }

    void scaleWithoutGraphOnlyMovesTheChecks()
    {
        Vtl15CwvWaveforms view;
        // A null scene leaves the plot without a graph, so the slot has no ranges to change. It
        // must still move the checks, because the view's choice has to hold for a graph that
        // arrives later.
        view.plot()->setScene(nullptr, PlotType());
        view.slotScaleCurrentToNominal();
        QVERIFY(view.currentNominalAction()->isChecked());
        QVERIFY(!view.currentAutoAction()->isChecked());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
VTL_TEST_MAIN(TstVtl15CwvTimePlot)
#include "tst_vtl15cwvtimeplot.moc"
