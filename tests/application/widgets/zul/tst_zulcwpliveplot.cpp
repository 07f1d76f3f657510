// ctest-labels: gui
// The live plot: the time range bound with a model, one curve per available value type with its
// colour and name, the selected curves in the graph, samples per key, the line width option and
// what the plot releases when destroyed.
#include "PlotScrollBar.h"
#include "ValueTypeKey.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgeViewport.h"
#include "VtlTest.h"
#include "ZulCmaValueTypeData.h"
#include "ZulCwpLivePlot.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Zul;
using Vtl15::Vtl15CmgValueType;
using Vtl15::Vtl15CmgValueTypeWithUnit;

namespace {

// Unlike a curve key, this one carries no averaging or unit; the model's available and selected
// sets are made of these.
ValueTypeKey key(quint8 type, quint8 channel)
{
    return ValueTypeKey(Vtl15CmgValueType(type, channel, Vtl15CmgValueType::kValueAverage), 0);
}

// The plot's models and waveforms are looked up by this key. All its parts count: the same value
// type with another averaging finds no curve.
Vtl15CmgValueTypeWithUnit curve(quint8 type, quint8 channel)
{
    return Vtl15CmgValueTypeWithUnit(key(type, channel).valueType, Vtl15::Averaging(0), 0);
}

// The model's three values and the model; the keys are the voltages of the given channels.
struct Selection
{
    // The model is built while its values are still empty; the keys reach it afterwards through
    // set(). The order of the channels passed in does not decide the order of the curves.
    Selection(const QList<quint8>& channels, const QList<quint8>& checked)
        : model(&available, &selected, &data)
    {
        ValueTypeKeys all;
        for (quint8 channel : channels)
            all.insert(key(0, channel));
        ValueTypeKeys chosen;
        for (quint8 channel : checked)
            chosen.insert(key(0, channel));
        available.set(all);
        selected.set(chosen);
    }
    ObservableKeys available;
    ObservableKeys selected;
    ObservableData data;
    ZulCmaValueTypeData model;
};

// The channels of the value types the graph shows, in the graph's order.
QList<int> shownChannels(ZulCwpLivePlot& plot)
{
    // Reads what the graph draws and not plot.waveforms(), which also holds the curves that are
    // not selected.
    QList<int> channels;
    for (unsigned i = 0; i < plot.graph().waveformCount(); ++i)
        channels << int(plot.graph().waveform(i)->waveformInfo()->range().channel());
    return channels;
}

QSharedPointer<Vtl15::Vtl15CpcWaveformInfo> infoOf(ZulCwpLivePlot& plot,
                                                   const Vtl15CmgValueTypeWithUnit& key)
{
    // value() returns a null pointer for an unknown key, so the caller must pass the key of an
    // existing curve.
    return plot.waveforms().value(key)->waveformInfo();
}

// Collects the warnings written while it lives.
class WarningLog
{
public:
    // Qt takes a plain function as message handler, so the handler and its list are static. The
    // list is emptied here, which means that only one log can be in use at a time.
    WarningLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(record);
    }
    // Puts back the handler that was installed before, also when a failed check leaves the test
    // early.
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    static QStringList lines() { return s_lines; }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Other messages are dropped and nothing is passed to the previous handler, so the output
        // stays silent while the log lives.
        if (type == QtWarningMsg)
            s_lines << text;
    }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList WarningLog::s_lines;

} // namespace

// In these cases setModel() builds a model and a waveform for each available value type, while the
// graph receives only the selected ones. Many checks therefore compare the plot's full maps with
// the shorter list the graph shows.
class TstZulCwpLivePlot : public QObject
{
    Q_OBJECT

private slots:
    void newPlotShowsAnEmptyGraph()
    {
        const QDateTime before = QDateTime::currentDateTime();
        ZulCwpLivePlot plot;
        // The origin is the time of construction, so it must lie between the clock readings taken
        // before and after.
        QVERIFY(plot.origin() >= before && plot.origin() <= QDateTime::currentDateTime());
        QCOMPARE(plot.graph().waveformCount(), 0u);
        QCOMPARE(plot.viewport()->scene(), &plot.graph());
        QVERIFY(plot.ladder(1) && plot.ladder(2));
        // There is no valid time range until a model is set.
        QVERIFY(!plot.range().begin().isValid() && !plot.range().end().isValid());
        QCOMPARE(plot.verticalRangeCommander(), plot.graph().verticalRangeCommander());
        // The report's plot hides both bars.
        plot.show();
        plot.hideHorizontalScrollBar();
        plot.hideVerticalScrollBar();
        QVERIFY(plot.horizontalScrollBar()->isHidden());
        QVERIFY(plot.verticalScrollBar()->isHidden());
        QVERIFY(plot.viewport()->isVisible());
    }

    void rangeStartsAtConstruction_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<bool>("warned");
        QTest::newRow("one hour") << qint64(3600000) << false;
        QTest::newRow("zero") << qint64(0) << false;
        QTest::newRow("negative") << qint64(-5000) << true;
    }
    void rangeStartsAtConstruction()
    {
        QFETCH(qint64, durationMs);
        QFETCH(bool, warned);
        ZulCwpLivePlot plot;
        Selection s({0}, {0});
        {
            // The braces limit the log to setModel(), so warnings from building the plot are not
            // counted.
            WarningLog log;
            plot.setModel(&s.model, durationMs, 30000);
            const bool rangeWarning = !WarningLog::lines().filter(" rFrom:").isEmpty()
                && !WarningLog::lines().filter(" rTo:").isEmpty();
            QCOMPARE(rangeWarning, warned);
        }
        const quint64 origin = Vtl15::Vtl15CmtDateTime::fromQDateTime(plot.origin()).nanoseconds();
        // Milliseconds become nanoseconds. For -5000 the product is negative and wraps when cast
        // to unsigned; the addition wraps back, which gives exactly origin - 5 s.
        const quint64 end = origin + quint64(durationMs * 1000000);
        QCOMPARE(plot.range().end().nanoseconds(), end);
        // A negative duration puts the end before the origin. The range then collapses to that
        // end, so that begin never lies after end.
        QCOMPARE(plot.range().begin().nanoseconds(), warned ? end : origin);
        // The span is the third argument of setModel(): 30000 ms are 30000000000 ns, whatever the
        // duration is.
        QCOMPARE(plot.span().nanoseconds(), quint64(30000000000ull));
    }

    void curvesTakeTheColoursInOrderAndThenBlack()
    {
        ZulCwpLivePlot plot;
        plot.setCurveColors({Qt::red, Qt::green});
        // The channels are given as 3, 1, 0 but the model sorts them to 0, 1, 3. So 0 takes red, 1
        // takes green, and 3 finds no colour left.
        Selection s({3, 1, 0}, {0, 3});
        plot.setModel(&s.model, 60000, 30000);
        // All three available value types get a curve, although only two are checked.
        QCOMPARE(plot.models().size(), 3);
        QCOMPARE(plot.waveforms().size(), 3);
        QCOMPARE(infoOf(plot, curve(0, 0))->color(), QColor(Qt::red));
        QCOMPARE(infoOf(plot, curve(0, 1))->color(), QColor(Qt::green));
        QCOMPARE(infoOf(plot, curve(0, 3))->color(), QColor(Qt::black));
        for (const auto& waveform : plot.waveforms()) {
            const auto info = waveform->waveformInfo();
            QVERIFY(info->isVisible());
            QCOMPARE(info->lineWidth(), 1);
            // A style the graph draws a line with.
            QCOMPARE(info->lineStyle(), int(Qt::SolidLine));
            QVERIFY(info->name().isEmpty());
            QCOMPARE(info->valueTypeWithUnit().unit(), 0);
        }
        // The graph shows the checked curves in the model's order.
        QCOMPARE(shownChannels(plot), (QList<int>{0, 3}));
        // Every model covers the bound range.
        const auto model = plot.models().value(curve(0, 1));
        QCOMPARE(model->horizontalRange().first, qint64(plot.range().begin().nanoseconds()));
        QCOMPARE(model->horizontalRange().second, qint64(plot.range().end().nanoseconds()));
    }

    void plotFollowsTheModel()
    {
        ZulCwpLivePlot plot;
        Selection s({0, 1}, {1});
        plot.setModel(&s.model, 60000, 30000);
        QCOMPARE(shownChannels(plot), (QList<int>{1}));
        // A new set of value types rebuilds and shows every curve ...
        s.available.set({key(0, 0), key(0, 1), key(0, 2)});
        QCOMPARE(plot.models().size(), 3);
        QCOMPARE(shownChannels(plot), (QList<int>{0, 1, 2}));
        // ... until the selection changes again.
        s.selected.set({key(0, 2), key(0, 0)});
        QCOMPARE(shownChannels(plot), (QList<int>{0, 2}));
    }

    void curveNamesWhenAsked_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<quint8>("naming");
        QTest::addColumn<QString>("phase");
        QTest::newRow("hidden") << false << quint8(2) << "";
        // The same channel 2 is called L3 under naming 2 and C under naming 3.
        QTest::newRow("L1 L2 L3") << true << quint8(2) << "L3";
        QTest::newRow("A B C") << true << quint8(3) << "C";
    }
    void curveNamesWhenAsked()
    {
        QFETCH(bool, show);
        QFETCH(quint8, naming);
        QFETCH(QString, phase);
        ZulCwpLivePlot plot;
        // Both options are set before the model, so they are already in place when the curves are
        // built.
        plot.setShowCurveNames(show);
        plot.setPhaseNaming(naming);
        Selection s({2}, {2});
        plot.setModel(&s.model, 60000, 30000);
        const QString name = infoOf(plot, curve(0, 2))->name();
        QCOMPARE(name.isEmpty(), !show);
        if (show)
            QVERIFY2(name.contains(phase), qPrintable(name));
    }

    void samplesReachTheirCurveOnly()
    {
        ZulCwpLivePlot plot;
        Selection s({0, 1}, {0, 1});
        plot.setModel(&s.model, 60000, 30000);
        const qint64 begin = qint64(plot.range().begin().nanoseconds());
        // A dot is an absolute time in nanoseconds and a value. The two lie at the start of the
        // range and 1000 ns later, well within its 60 s.
        const QVector<Vtl15::Vtl15SmgrDot> dots{{begin, 1.0}, {begin + 1000, 2.0}};
        plot.setSamples(curve(0, 1), dots);
        QCOMPARE(plot.models().value(curve(0, 1))->dots().size(), 2);
        QVERIFY(plot.models().value(curve(0, 0))->dots().isEmpty());
        // A key without a curve (another averaging) is dropped.
        plot.setSamples(Vtl15CmgValueTypeWithUnit(key(0, 0).valueType, Vtl15::Averaging(3), 0),
                        dots);
        QVERIFY(plot.models().value(curve(0, 0))->dots().isEmpty());
        // The dropped samples must not have created a curve for their key either.
        QCOMPARE(plot.models().size(), 2);
    }

    void graphOptionChoosesTheLineWidth()
    {
        auto* presenter = Vtl15::Vtl15CagPresenterAnalysisConfiguration::instance();
        QVERIFY(presenter);
        // The configuration is a shared instance, so the thickness of 3 remains set after this
        // case. It is set before the plot is built, whose pen takes it up at once.
        presenter->configuration()->plotLine().setThickness(3);
        ZulCwpLivePlot plot;
        QCOMPARE(plot.graph().penWidth(), 3);
        // The option forces a width of 1; turning it off brings back the configured 3.
        plot.setGraphOption(true);
        QCOMPARE(plot.graph().penWidth(), 1);
        plot.setGraphOption(false);
        QCOMPARE(plot.graph().penWidth(), 3);
    }

    void destroyedPlotReleasesItsCurves()
    {
        // Declared outside the inner block so that the model outlives the plot; only the plot's
        // own release is tested.
        Selection s({0, 1}, {0});
        QSharedPointer<Vtl15::Vtl15CmstLiveModeTimePlotModel> kept;
        QWeakPointer<Vtl15::Vtl15CmstLiveModeTimePlotModel> released;
        std::weak_ptr<Vtl15::Vtl15CmgrBoundedWaveform> waveform;
        {
            ZulCwpLivePlot plot;
            plot.setModel(&s.model, 60000, 30000);
            // One model is held by a strong pointer and the other only watched. The first must
            // survive the plot, and the second must go, which shows that nobody else still holds
            // it.
            kept = plot.models().value(curve(0, 0));
            released = plot.models().value(curve(0, 1));
            // Channel 0 is the checked one, so this waveform was also in the graph; it expires
            // only if the graph lets go of it too.
            waveform = plot.waveforms().value(curve(0, 0));
        }
        QVERIFY(kept);
        QVERIFY(!released);
        QVERIFY(waveform.expired());
    }

    // The model may go first: the plot then reads it as none.
    void destroyedModelLeavesThePlotUsable()
    {
        ZulCwpLivePlot plot;
        {
            Selection s({0}, {0});
            plot.setModel(&s.model, 60000, 30000);
        }
        // The old model no longer exists at this point, so setModel() must not touch it while
        // switching. A null model clears the graph and the curves.
        plot.setModel(nullptr, 1000, 1000);
        QCOMPARE(plot.graph().waveformCount(), 0u);
        QVERIFY(plot.models().isEmpty());
    }
};

VTL_TEST_MAIN(TstZulCwpLivePlot)
#include "tst_zulcwpliveplot.moc"
