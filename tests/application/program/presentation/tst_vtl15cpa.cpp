/*
 * Checks the colour and line settings of an analysis plot: default values, how codes, phases and
 * sources resolve to a stored colour, and how settings are copied. Colour lookups run from plot to
 * measure code, then phase bit, then source, and the tests probe the fallback at each step. Qt
 * Test runs the private slots, and a slot ending in _data supplies the rows for the slot it is
 * named after. The tests build their own objects and share only constants, so they do not depend
 * on running order.
 */
#include "Vtl15CpaConfiguration.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// QTest::addColumn and QFETCH carry a QColor by its metatype.
Q_DECLARE_METATYPE(QColor)

namespace {

// The position in this list matters as well as the value: setAllColorsShadesThePhases pairs entry
// i with shade i, so bit 4 goes with lighter(50).
const QList<int> kPhaseBits = {1, 2, 4, 8};
const QList<int> kSources = {128, 129, 130, 131};

// Follows the whole lookup chain, so a result can come from a fallback at the code, phase or
// source step. An unknown code such as 250 logs a warning and gives the colour of code 0.
QColor colorOf(const Vtl15CpaPlot& plot, int code, int phaseBit, int source)
{
    return plot.measure(code).phase(phaseBit).type(source).color();
}

// Fills all four phases with one unshaded colour. Whichever phase and source a test then reads,
// the colour shows only which code's set was reached.
Vtl15CpaPlotMeasure uniform(const QColor& color)
{
    Vtl15CpaPlotMeasure measure;
    for (int bit : kPhaseBits) {
        Vtl15CpaPlotMeasurePhase phase;
        phase.setAllColors(color);
        measure.setPhase(bit, phase);
    }
    return measure;
}

} // namespace

// The analysis presentation settings.
class TstVtl15Cpa : public QObject
{
    Q_OBJECT

private slots:
    // One call recolours all phases and sources but must signal once. QColor::lighter with a
    // factor below 100 darkens, so the phases for bits 1, 2, 4 and 8 run base, brighter, half and
    // quarter brightness: the green 128 of darkGreen becomes 192, 64 and 32.
    void setAllColorsShadesThePhases()
    {
        Vtl15CpaPlotMeasure measure;
        QSignalSpy spy(&measure, &Vtl15Ipg::signalDataChanged);
        const QColor base(Qt::darkGreen);
        measure.setAllColors(base);
        QCOMPARE(spy.count(), 1);
        const QList<QColor> expected = {base, base.lighter(150), base.lighter(50),
                                        base.lighter(25)};
        for (int i = 0; i < kPhaseBits.size(); ++i) {
            for (int source : kSources)
                QCOMPARE(measure.phase(kPhaseBits.at(i)).type(source).color(), expected.at(i));
        }
    }

    // The base column is the unshaded colour of phase bit 1. Blue and magenta are already at full
    // brightness, so for them lighter(150) lowers the saturation instead.
    void defaultColors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("base");
        QTest::newRow("0 voltage") << 0 << QColor(Qt::blue);
        QTest::newRow("4 frequency") << 4 << QColor(Qt::darkGreen);
        QTest::newRow("9 cos") << 9 << QColor(139, 119, 101);
        QTest::newRow("11 tan") << 11 << QColor(Qt::darkGray);
        QTest::newRow("24 K") << 24 << QColor(Qt::darkBlue);
        QTest::newRow("28 Plt") << 28 << QColor(Qt::magenta);
    }

    void defaultColors()
    {
        QFETCH(int, code);
        QFETCH(QColor, base);
        const Vtl15CpaPlot plot;
        // Different sources are read on purpose: by default the colour depends on the code and
        // phase, as after setAllColors.
        QCOMPARE(colorOf(plot, code, 1, 130), base);
        QCOMPARE(colorOf(plot, code, 2, 128), base.lighter(150));
        QCOMPARE(plot.backgroundColor(), QColor(Qt::white));
        QCOMPARE(plot.gridColor(), QColor(Qt::black));
    }

    // Lookup is the code whose set is read, storage the code whose set is written, and -1 means
    // none. A code can have its own set (28), share one both ways (45 uses 11), borrow one for
    // reading only (29 reads 15 but cannot be stored), or have neither (37).
    void measureCodeTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lookup");
        QTest::addColumn<int>("storage");
        QTest::newRow("own 28") << 28 << 28 << 28;
        QTest::newRow("own 36") << 36 << 36 << 36;
        QTest::newRow("own 208") << 208 << 208 << 208;
        QTest::newRow("own 225") << 225 << 225 << 225;
        QTest::newRow("45 shares 11") << 45 << 11 << 11;
        QTest::newRow("46 shares 13") << 46 << 13 << 13;
        QTest::newRow("35 reads 0") << 35 << 0 << -1;
        QTest::newRow("234 reads 0") << 234 << 0 << -1;
        QTest::newRow("248 reads 0") << 248 << 0 << -1;
        QTest::newRow("235 reads 4") << 235 << 4 << -1;
        QTest::newRow("128 reads 6") << 128 << 6 << -1;
        QTest::newRow("129 reads 8") << 129 << 8 << -1;
        QTest::newRow("196 reads 8") << 196 << 8 << -1;
        QTest::newRow("195 reads 14") << 195 << 14 << -1;
        QTest::newRow("29 reads 15") << 29 << 15 << -1;
        QTest::newRow("30 reads 16") << 30 << 16 << -1;
        QTest::newRow("202 reads 20") << 202 << 20 << -1;
        QTest::newRow("37 none") << 37 << -1 << -1;
        QTest::newRow("249 none") << 249 << -1 << -1;
    }

    void measureCodeTable()
    {
        QFETCH(int, code);
        QFETCH(int, lookup);
        QFETCH(int, storage);
        QCOMPARE(Vtl15CpaPlot::lookupCode(code), lookup);
        QCOMPARE(Vtl15CpaPlot::storageCode(code), storage);
    }

    void thirtyEightSetsOfTheirOwn()
    {
        QCOMPARE(Vtl15CpaPlot::measureCodes().size(), 38);
        Vtl15CpaPlot plot;
        // Code 45 stores into the set of 11, so the colour must show up when 11 is read.
        plot.setMeasure(45, uniform(QColor(1, 2, 3)));
        QCOMPARE(colorOf(plot, 11, 8, 131), QColor(1, 2, 3));
        // This overload takes the measure first and the code second. Code 29 reads the set of 15
        // and so sees the new colour.
        plot.setMeasure(uniform(QColor(4, 5, 6)), 15);
        QCOMPARE(colorOf(plot, 29, 1, 252), QColor(4, 5, 6));

        // The expected message has to be registered before the call that logs it, and the test
        // fails if it never arrives. Storing under 29 is refused, so 15 keeps its earlier colour.
        QTest::ignoreMessage(QtWarningMsg, "Unhandled type: 29");
        plot.setMeasure(29, uniform(QColor(7, 8, 9)));
        QCOMPARE(colorOf(plot, 15, 1, 128), QColor(4, 5, 6));
        QTest::ignoreMessage(QtWarningMsg, "Unhandled type: 250");
        QCOMPARE(colorOf(plot, 250, 1, 128), colorOf(plot, 0, 1, 128));
    }

    // Phases are single bits, so 3 and 16 are both invalid. Reading phase 3 gives plain red, the
    // unshaded colour of phase 1.
    void phaseAndSourceFallbacks()
    {
        Vtl15CpaPlotMeasure measure;
        measure.setAllColors(QColor(Qt::red));
        // Created after setAllColors so that signal is not counted. The one signal expected below
        // comes with the setPhase call for 16, even though phase 1 stays red.
        QSignalSpy spy(&measure, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "invalid phase 3");
        QCOMPARE(measure.phase(3).type(128).color(), QColor(Qt::red));
        QTest::ignoreMessage(QtWarningMsg, "invalid phase 16");
        measure.setPhase(16, Vtl15CpaPlotMeasurePhase());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(measure.phase(1).type(128).color(), QColor(Qt::red));

        Vtl15CpaPlotMeasurePhase phase;
        phase.setType(128, Vtl15CpaPlotMeasurePhaseType(QColor(Qt::cyan)));
        phase.setType(131, Vtl15CpaPlotMeasurePhaseType(QColor(Qt::yellow)));
        // Source 253 resolves to 131, while 132 is unknown and falls back to 128 with a warning.
        // The two sources have different colours so the targets can be told apart.
        QCOMPARE(phase.type(253).color(), QColor(Qt::yellow));
        QTest::ignoreMessage(QtWarningMsg, "Invalid MeasureSource: 132");
        QCOMPARE(phase.type(132).color(), QColor(Qt::cyan));
        // Reading and writing differ: a bad source falls back when read, but a write to 127 is
        // dropped and does not overwrite 128.
        QTest::ignoreMessage(QtWarningMsg, "invalid subtype 127");
        phase.setType(127, Vtl15CpaPlotMeasurePhaseType(QColor(Qt::blue)));
        QCOMPARE(phase.type(128).color(), QColor(Qt::cyan));
    }

    // A QColor built from three numbers is opaque and equality includes alpha, so these
    // comparisons also fix the alpha at 255.
    void generalAndEventDefaults()
    {
        const Vtl15CpaPlotGeneral general;
        QCOMPARE(general.measurementsStyle().color(), QColor(0x9a, 0x9e, 0xa3));
        QCOMPARE(general.eventsStyle().color(), QColor(0x00, 0x00, 0xff));
        QCOMPARE(general.waveformsStyle().color(), QColor(0x8a, 0xe1, 0xe9));
    }

    void defaultEventColours_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("colour");
        // Styles count from 1 and the array from 0, so style 28 is colours[27].
        const char* const colours[Vtl15CpaPlotEvent::kStyleCount] = {
            "#00b4ff", "#00deff", "#0096ff", "#7f00ff", "#00ff00", "#7f00ff", "#7f00ff",
            "#9a9ea3", "#ff0000", "#7f00ff", "#00ff00", "#00ff00", "#ffff00", "#7f00ff",
            "#7f00ff", "#ffff00", "#c8ff00", "#ffdc00", "#e6ff00", "#ff00ff", "#ff00c8",
            "#ff00b4", "#c800ff", "#ff0096", "#0000ff", "#ff0000", "#7f00ff", "#00c8ff"};
        for (int number = 1; number <= Vtl15CpaPlotEvent::kStyleCount; ++number)
            QTest::addRow("style %02d", number)
                << number << QString::fromLatin1(colours[number - 1]);
    }

    // Every style by number and by its named getter, all opaque.
    void defaultEventColours()
    {
        using Getter = Vtl15CpaPlotMeasurePhaseType (Vtl15CpaPlotEvent::*)() const;
        // Entry i must hold the getter of style i + 1, which ties the named getters to the
        // numbered lookup.
        static const Getter getters[Vtl15CpaPlotEvent::kStyleCount] = {
            &Vtl15CpaPlotEvent::eventStyle01, &Vtl15CpaPlotEvent::eventStyle02,
            &Vtl15CpaPlotEvent::eventStyle03, &Vtl15CpaPlotEvent::eventStyle04,
            &Vtl15CpaPlotEvent::eventStyle05, &Vtl15CpaPlotEvent::eventStyle06,
            &Vtl15CpaPlotEvent::eventStyle07, &Vtl15CpaPlotEvent::eventStyle08,
            &Vtl15CpaPlotEvent::eventStyle09, &Vtl15CpaPlotEvent::eventStyle10,
            &Vtl15CpaPlotEvent::eventStyle11, &Vtl15CpaPlotEvent::eventStyle12,
            &Vtl15CpaPlotEvent::eventStyle13, &Vtl15CpaPlotEvent::eventStyle14,
            &Vtl15CpaPlotEvent::eventStyle15, &Vtl15CpaPlotEvent::eventStyle16,
            &Vtl15CpaPlotEvent::eventStyle17, &Vtl15CpaPlotEvent::eventStyle18,
            &Vtl15CpaPlotEvent::eventStyle19, &Vtl15CpaPlotEvent::eventStyle20,
            &Vtl15CpaPlotEvent::eventStyle21, &Vtl15CpaPlotEvent::eventStyle22,
            &Vtl15CpaPlotEvent::eventStyle23, &Vtl15CpaPlotEvent::eventStyle24,
            &Vtl15CpaPlotEvent::eventStyle25, &Vtl15CpaPlotEvent::eventStyle26,
            &Vtl15CpaPlotEvent::eventStyle27, &Vtl15CpaPlotEvent::eventStyle28};
        QFETCH(int, number);
        QFETCH(QString, colour);
        const Vtl15CpaPlotEvent events;
        const QColor expected(colour);
        // If kStyleCount grew without new table entries, the missing names would be null and give
        // an invalid colour. The row then fails here, before a null getter could be called.
        QVERIFY(expected.isValid());
        QCOMPARE(events.eventStyle(number).color(), expected);
        QVERIFY(number >= 1 && number <= Vtl15CpaPlotEvent::kStyleCount);
        const Getter getter = getters[number - 1];
        // The inner parentheses are required, because a call binds tighter than the .* operator.
        QCOMPARE((events.*getter)().color(), expected);
        QCOMPARE(events.eventStyle(number).color().alpha(), 255);
    }

    // Valid keys are 0 to 48. Reading key 49 gives an invalid QColor, and writing it logs a
    // warning and must not add an entry, so the count stays 49.
    void measurementColours()
    {
        Vtl15CpaPlotMeasurement colours;
        QCOMPARE(colours.count(), 49);
        QCOMPARE(colours.keys().first(), 0);
        QCOMPARE(colours.keys().last(), 48);
        QVERIFY(!colours.color(49).isValid());
        QCOMPARE(Vtl15CpaPlotMeasurement::name(0), QStringLiteral("Frequency"));
        QCOMPARE(Vtl15CpaPlotMeasurement::name(4), QStringLiteral("Current DC"));
        QVERIFY(!Vtl15CpaPlotMeasurement::name(48).isEmpty());
        QVERIFY(Vtl15CpaPlotMeasurement::name(49).isEmpty());
        colours.setColor(3, QColor(Qt::red));
        QCOMPARE(colours.color(3), QColor(Qt::red));
        QTest::ignoreMessage(QtWarningMsg, "Unhandled value 49");
        colours.setColor(49, QColor(Qt::red));
        QCOMPARE(colours.count(), 49);
    }

    void plotLineCopiesItsThickness()
    {
        PlotLine line;
        QCOMPARE(line.thickness(), 2);
        QCOMPARE(PlotLine::version(), 1);
        // Differs from the default of 2, so a copy that lost the value would be noticed.
        line.setThickness(5);
        PlotLine copy(line);
        QCOMPARE(copy.thickness(), 5);
        // Built first and assigned afterwards, to exercise operator= rather than the copy
        // constructor.
        PlotLine target;
        target = line;
        QCOMPARE(target.thickness(), 5);
    }

    // Changes a value in each of the five parts, such as the thickness from 2 to 4, so a part
    // skipped by assign would show its default.
    void configurationAssignCopiesEveryPartSilently()
    {
        Vtl15CpaConfiguration source;
        source.plot().setBackgroundColor(QColor(Qt::gray));
        source.plot().setMeasure(5, uniform(QColor(10, 20, 30)));
        source.plotGeneral().setEventsStyle(Vtl15CpaPlotMeasurePhaseType(QColor(Qt::red)));
        source.plotEvent().setEventStyle27(Vtl15CpaPlotMeasurePhaseType(QColor(Qt::green)));
        source.plotMeasurement().setColor(48, QColor(Qt::yellow));
        source.plotLine().setThickness(4);

        Vtl15CpaConfiguration target;
        // The spies watch the target before assign runs, and their sum must be 0, so neither kind
        // of signal may rise from any part.
        QSignalSpy data(&target, &Vtl15Ipg::signalDataChanged);
        QSignalSpy config(&target, &Vtl15Ipg::signalConfigChanged);
        target.assign(source);
        QCOMPARE(target.plot().backgroundColor(), QColor(Qt::gray));
        QCOMPARE(colorOf(target.plot(), 5, 4, 129), QColor(10, 20, 30));
        QCOMPARE(target.plotGeneral().eventsStyle().color(), QColor(Qt::red));
        QCOMPARE(target.plotEvent().eventStyle27().color(), QColor(Qt::green));
        QCOMPARE(target.plotMeasurement().color(48), QColor(Qt::yellow));
        QCOMPARE(target.plotLine().thickness(), 4);
        QCOMPARE(data.count() + config.count(), 0);

        // Copies are deep: changing the source afterwards leaves the target alone.
        source.plotMeasurement().setColor(48, QColor(Qt::black));
        QCOMPARE(target.plotMeasurement().color(48), QColor(Qt::yellow));
    }
};

// The include that follows brings in the moc output for the Q_OBJECT class defined in this source
// file, which needs it to link.
VTL_TEST_MAIN_CORE(TstVtl15Cpa)
#include "tst_vtl15cpa.moc"
