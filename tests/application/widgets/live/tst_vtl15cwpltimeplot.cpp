// ctest-labels: gui
// The live time plot and waveforms plot: the channels built in the order L1N, L1L2, L1, L2N,
// L2L3, L2, L3N, L3L1, L3, NPE, N from the waveform informations the configuration holds for
// their instantaneous value types, the time-plot window of the last 300 s, data routed by measure
// type and channel, and the drawn channels chosen in their order.
#include "Vtl15CegrLiveTimeplotGraph.h"
#include "Vtl15CegrLiveWaveformsGraph.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwplTimePlot.h"
#include "Vtl15CwplWaveforms.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// Channels with information; 6 (L3L1) and 10 (N) have none.
const QList<quint8> kRegistered = {0, 1, 2, 3, 4, 5, 7, 8, 9};

// The instantaneous value of a channel as the configuration keys it: measure type 0 for the
// voltage channels, 1 for the current ones, value 131, no order, averaging and unit not set.
Vtl15CmgValueTypeWithUnit channelType(quint8 channel)
{
    // Channels 0 to 6 get measure type 0 and those from 7 up get 1. Channel 4 gives (0, 4, 131,
    // 255) and channel 8 gives (1, 8, 131, 255), which is why the data tests pair 0 with 4 and 1
    // with 8.
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(channel < 7 ? 0 : 1, channel, 131, 255),
                                     Averaging(0xFF), 0);
}

// Stores the informations under the variant's name, so each plot kind needs its own call. The name
// "ch" plus the number lets a test recognise which information a waveform carries.
void registerChannels(LiveModeVariant variant)
{
    auto* configuration = Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
    for (quint8 channel : kRegistered)
        configuration->registerWaveformInfo(
            liveModeVariantName(variant),
            QSharedPointer<Vtl15CpcWaveformInfo>::create(channelType(channel), true, Qt::red, 1, 1,
                                                         QStringLiteral("ch%1").arg(channel)));
}

// Reads the channels back from the value types of the graph's waveforms, keeping the graph's
// order. Comparing the result with a list therefore checks both the selection and the sequence.
QList<quint8> drawnChannels(const Vtl15CegrGraph& graph)
{
    QList<quint8> channels;
    for (const auto& waveform : graph.waveforms())
        channels.append(quint8(waveform->waveformInfo()->range().channel()));
    return channels;
}

} // namespace

// Exercises the time plot and the waveforms plot side by side, since both build their channels
// from informations registered under their own variant. Registration has to come before the first
// plot is constructed. Channels 6 and 10 stay unregistered throughout and serve as the missing
// ones in the tests.
class TestVtl15CwplTimePlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerChannels(LiveModeVariant_Timeplot);
        registerChannels(LiveModeVariant_Waveforms);
    }

    void channelsWithoutInformationAreLeftOut()
    {
        Vtl15CwplTimePlot timePlot;
        Vtl15CwplWaveforms waveforms;
        const QList<quint8> expected = {0, 1, 2, 3, 4, 5, 7, 8, 9};
        QCOMPARE(timePlot.channels(), expected);
        QCOMPARE(waveforms.channels(), expected);
        for (quint8 channel : expected) {
            QCOMPARE(timePlot.channelModel(channel)->valueType(), channelType(channel));
            // The name proves that the waveform carries the information registered for this very
            // channel: channel 7 must report "ch7".
            QCOMPARE(timePlot.channelWaveform(channel)->waveformInfo()->name(),
                     QStringLiteral("ch%1").arg(channel));
            QCOMPARE(waveforms.channelModel(channel)->valueType(), channelType(channel));
        }
        // The two gaps are probed once through a model and once through a waveform. Both accessors
        // must return null for a channel that was left out.
        QVERIFY(!timePlot.channelModel(6));
        QVERIFY(!waveforms.channelWaveform(10));
        // Nothing drawn until the view chooses.
        QVERIFY(timePlot.liveGraph()->waveforms().empty());
        QCOMPARE(timePlot.graph(), timePlot.liveGraph());
        QCOMPARE(timePlot.property("changedforprint").toBool(), true);
    }

    void timePlotStartsWithTheLastFiveMinutes()
    {
        // The clock is read on both sides of the construction because the plot takes its window's
        // end from the current time. The end must fall between the two readings, however long
        // construction takes.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        Vtl15CwplTimePlot plot;
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const auto range = plot.channelModel(0)->horizontalRange();
        // The range is in nanoseconds: 300 s is 300,000,000,000. The qint64 factor forces 64-bit
        // arithmetic, as the product does not fit in 32 bits.
        QCOMPARE(range.second - range.first, qint64(300) * 1000000000);
        // Dividing by 1,000,000 turns nanoseconds into milliseconds, the unit of the two clock
        // readings.
        QVERIFY(range.second / 1000000 >= before && range.second / 1000000 <= after);
    }

    void drawnChannelsFollowTheListInOrder_data()
    {
        QTest::addColumn<QList<quint8>>("shown");
        QTest::addColumn<QList<quint8>>("drawn");
        QTest::newRow("in order") << QList<quint8>{7, 0, 4} << QList<quint8>{7, 0, 4};
        QTest::newRow("empty") << QList<quint8>{} << QList<quint8>{};
        // Channel 6 has no waveform, so asking for 6 and 1 must draw 1 alone instead of rejecting
        // the whole list.
        QTest::newRow("unknown skipped") << QList<quint8>{6, 1} << QList<quint8>{1};
    }
    void drawnChannelsFollowTheListInOrder()
    {
        QFETCH(QList<quint8>, shown);
        QFETCH(QList<quint8>, drawn);
        Vtl15CwplTimePlot timePlot;
        Vtl15CwplWaveforms waveforms;
        // Both plots start with four drawn channels, so the next call has to replace a selection.
        // On a fresh plot the empty row would pass even if the call did nothing.
        timePlot.showChannels({0, 1, 2, 3});
        waveforms.showChannels({0, 1, 2, 3});
        const VtlTest::DebugOutputOn debugOutput("vtl.widgets.live");
        // Each plot reports the unknown channel with two messages, which makes four for the two
        // plots. They are announced before the calls, and Qt Test fails the function if an
        // announced message does not arrive.
        if (shown.contains(6)) {
            QTest::ignoreMessage(QtDebugMsg, "No waveform for channel 6");
            QTest::ignoreMessage(QtDebugMsg, "channel 6 is not among the plot's channels");
            QTest::ignoreMessage(QtDebugMsg, "No waveform for channel 6");
            QTest::ignoreMessage(QtDebugMsg, "channel 6 is not among the plot's channels");
        }
        timePlot.showChannels(shown);
        waveforms.showChannels(shown);
        QCOMPARE(drawnChannels(*timePlot.liveGraph()), drawn);
        QCOMPARE(drawnChannels(*waveforms.liveGraph()), drawn);
        QCOMPARE(timePlot.viewport()->scene(), timePlot.liveGraph());
        // Updates must be enabled again once the selection has changed, otherwise the plot would
        // stop repainting.
        QVERIFY(timePlot.updatesEnabled());
    }

    void pointsGoToTheirChannelOnly()
    {
        Vtl15CwplTimePlot plot;
        // The end of the model's own window serves as the timestamp, which keeps the point inside
        // the displayed range.
        const qint64 now = qint64(plot.channelModel(7)->horizontalRange().second);
        // This call takes a wire where setPoints takes a channel. Measure type 1 with Wire_L1 must
        // resolve to channel 7.
        plot.appendPoint(1, Wire_L1, {now, 5.0});
        QCOMPARE(plot.channelModel(7)->dots().size(), 1);
        const VtlTest::DebugOutputOn debugOutput("vtl.widgets.live");
        QTest::ignoreMessage(QtDebugMsg, "No model for given measure type and wire");
        // The neutral current would belong to channel 10, which has no model, so the point is
        // dropped with the announced message.
        plot.appendPoint(1, Wire_N, {now, 5.0});

        plot.setPoints(0, 0, {{now - 10, 1.0}, {now, 2.0}});
        QCOMPARE(plot.channelModel(0)->dots().size(), 2);
        // Another measure type on the channel is not its data.
        plot.setPoints(1, 0, {{now, 3.0}});
        // Channel 0 holds measure type 0, so data of type 1 must be refused. A count of 1 would
        // mean the two stored points had been replaced, and 3 that the new one had been added.
        QCOMPARE(plot.channelModel(0)->dots().size(), 2);
        plot.clearPoints(0, 0);
        QVERIFY(plot.channelModel(0)->dots().isEmpty());
    }

    void samplesGoToTheirChannelOnly()
    {
        Vtl15CwplWaveforms plot;
        plot.setSamples(0, 4, {{0, 1.0}, {10, -1.0}});
        QCOMPARE(plot.channelModel(4)->dots().size(), 2);
        QVERIFY(plot.channelModel(0)->dots().isEmpty());
        // An empty list is not ignored: it removes the two samples set before.
        plot.setSamples(0, 4, {});
        QVERIFY(plot.channelModel(4)->dots().isEmpty());
        // Storing a sample first gives the clear call something to remove.
        plot.setSamples(1, 8, {{0, 2.0}});
        plot.clearSamples(1, 8);
        QVERIFY(plot.channelModel(8)->dots().isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CwplTimePlot)
#include "tst_vtl15cwpltimeplot.moc"
