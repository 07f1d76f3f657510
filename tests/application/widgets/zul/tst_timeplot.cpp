// ctest-labels: gui
// The report time plot and its channels: the channels of each mains type and the current
// channels among them, the curve colours by the number of current channels, the duration the
// plot is bound with, and the plot itself: one curve per series with distinct colours and names,
// every button checked, no values on the buttons, the plot's minimum height.
#include "OqtRecordingConfigurationData.h"
#include "ReportPlotSeries.h"
#include "TimePlot.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CpcWaveformInfo.h"
#include "VtlTest.h"
#include "ZulCmaValueTypeData.h"
#include "ZulCmlValueTypeData.h"
#include "ZulCwmButtonsDataView.h"
#include "ZulCwpLivePlot.h"

#include <QtCore/QSet>
#include <QtTest/QtTest>

using namespace Zul;
using OqtCommunication::OqtRecordingConfigurationData;
using Vtl15::PlotSeries;
using Vtl15::Vtl15CmgValueType;
using Vtl15::Vtl15SmgrDot;

namespace {

// An averaging code, not a number of minutes. It goes into the series keys and into the keys that
// look up the finished waveforms, so both must use the same constant or the lookups find nothing.
constexpr quint8 kFifteenMinutes = 14;
// The LL on the first factor makes the whole product 64-bit; 60,000,000,000 does not fit a 32-bit
// int.
constexpr qint64 kMinuteNs = 60LL * 1000 * 1000 * 1000;
// Channel codes as the value types carry them. The expected lists below are compared element by
// element, so their order counts as much as their content.
constexpr quint8 L1 = 7, L2 = 8, L3 = 9, N = 10, NPE = 3, L1N = 0, L2N = 1, L3N = 2;
constexpr quint8 L12 = 4, L23 = 5, L31 = 6, TOTAL = 14;

// The three phase inputs share one clamps value, so passing 0 takes the clamps off all of them at
// once, while N is set on its own.
OqtRecordingConfigurationData configuration(quint8 mainsType, quint8 clamps, quint8 nClamps,
                                            bool nPe = false)
{
    OqtRecordingConfigurationData data;
    data.setRevision(8);
    data.setMainsType(mainsType);
    data.setClampsI1(clamps);
    data.setClampsI2(clamps);
    data.setClampsI3(clamps);
    data.setClampsN(nClamps);
    data.setAggregateNpe(nPe);
    return data;
}

// The defaults describe a measured current; the reference lines pass 255 as both channel and value
// instead. Each key gets the 15-minute averaging code.
ValueTypeKey plotKey(quint8 type, quint8 channel, qint32 value = 130)
{
    return ValueTypeKey(Vtl15CmgValueType(type, channel, value), kFifteenMinutes);
}

// Sample i lies i * 15 minutes after a fixed start, in nanoseconds, and has the value plus i.
// Eight samples therefore span seven intervals, from the start to 105 minutes later.
QVector<Vtl15SmgrDot> samples(int count, double value)
{
    QVector<Vtl15SmgrDot> dots;
    for (int i = 0; i < count; ++i)
        dots << Vtl15SmgrDot{1600000000LL * 1000000000LL + i * 15 * kMinuteNs, value + i};
    return dots;
}

// The series of a load study over the current channels: currents and the four reference lines.
PlotSeries loadStudy(const QVector<quint8>& channels)
{
    // Channel 7 gets the values 70 to 77, and type 198 gets 248 and 249. The types 198 to 201
    // follow type 1 when the series is iterated, which the name checks of the plot test count on.
    PlotSeries series;
    for (quint8 channel : channels)
        series[plotKey(1, channel)] = samples(8, 10.0 * channel);
    for (quint8 type = 198; type <= 201; ++type)
        series[plotKey(type, 255, 255)] = samples(2, 50.0 + type);
    return series;
}

QColor conductor(int code)
{
    return conductorColor(code);
}

} // namespace

// Needed so that a test table can hold configurations in a column and QFETCH can read them back.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(OqtRecordingConfigurationData)

class TstTimePlot : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the mains type, the N clamps and the N-PE flag, then the two expected lists.
    // The phase clamps are present in every row.
    void channelsOfTheMainsType_data()
    {
        QTest::addColumn<int>("mainsType");
        QTest::addColumn<int>("nClamps");
        QTest::addColumn<bool>("nPe");
        QTest::addColumn<QVector<quint8>>("mains");
        QTest::addColumn<QVector<quint8>>("currents");
        QTest::newRow("single phase")
            << 1 << 0 << false << QVector<quint8>{L1, L1N} << QVector<quint8>{L1};
        // N joins both lists because it has clamps, but N-PE joins only the mains channels: it is
        // never among the currents.
        QTest::newRow("single phase, N and N-PE")
            << 1 << 2 << true << QVector<quint8>{L1, L1N, N, NPE} << QVector<quint8>{L1, N};
        // From two phases on, the total closes the list; the single-phase rows have none.
        QTest::newRow("split phase") << 2 << 0 << false << QVector<quint8>{L1, L1N, L2, L2N, TOTAL}
                                     << QVector<quint8>{L1, L2};
        QTest::newRow("wye with N")
            << 3 << 2 << false << QVector<quint8>{L1, L1N, L2, L2N, L3, L3N, N, TOTAL}
            << QVector<quint8>{L1, L2, L3, N};
        // N-PE depends on its own flag alone, so it appears here although N has no clamps.
        QTest::newRow("wye without V2")
            << 8 << 0 << true << QVector<quint8>{L1, L1N, L2, L2N, L3, L3N, NPE, TOTAL}
            << QVector<quint8>{L1, L2, L3};
        QTest::newRow("transducer 4P")
            << 10 << 0 << false << QVector<quint8>{L1, L1N, L2, L2N, L3, L3N, TOTAL}
            << QVector<quint8>{L1, L2, L3};
        // These five types share one expected result. N clamps and N-PE are switched on to show
        // that neither adds a channel here: the phases come first, then the phase pairs 4, 5 and
        // 6, then the total.
        for (int delta : {4, 6, 9, 11, 12}) {
            QTest::addRow("delta-like %d with N clamps and N-PE", delta)
                << delta << 2 << true << QVector<quint8>{L1, L2, L3, L12, L23, L31, TOTAL}
                << QVector<quint8>{L1, L2, L3};
        }
        // Type 5 contributes no phases and no total even with phase clamps set; only N and N-PE
        // remain.
        QTest::newRow("wye") << 5 << 2 << true << QVector<quint8>{N, NPE} << QVector<quint8>{N};
        QTest::newRow("unknown") << 0 << 0 << false << QVector<quint8>{} << QVector<quint8>{};
    }

    void channelsOfTheMainsType()
    {
        QFETCH(int, mainsType);
        QFETCH(int, nClamps);
        QFETCH(bool, nPe);
        QFETCH(QVector<quint8>, mains);
        QFETCH(QVector<quint8>, currents);
        const OqtRecordingConfigurationData data =
            configuration(quint8(mainsType), 1, quint8(nClamps), nPe);
        QCOMPARE(Vtl15::mainsChannels(data), mains);
        QCOMPARE(Vtl15::currentChannels(data), currents);
        // Without clamps on L1 no current is plotted, whatever the mains type.
        QVERIFY(Vtl15::currentChannels(configuration(quint8(mainsType), 0, quint8(nClamps), nPe))
                    .isEmpty());
        // The norm the recording was made for (the frame's only mode byte) leaves the currents:
        // a Polish-norm recording plots them as an NEC 220.87 one does.
        for (int mode = int(OqtCommunication::RegistrationStandardMode::Disabled);
             mode <= int(OqtCommunication::RegistrationStandardMode::Microinstallations_30s);
             ++mode) {
            // A fresh copy in each round changes nothing but the mode, so a differing result can
            // only come from the mode.
            OqtRecordingConfigurationData normed = data;
            normed.setRegistrationStandardMode(OqtCommunication::RegistrationStandardMode(mode));
            QCOMPARE(Vtl15::currentChannels(normed), currents);
        }
    }

    // The last four codes, 11, 6, 4 and 7, stay the same and belong to the reference lines. Only
    // the codes in front of them vary with the number of currents.
    void colorsFollowTheCurrentChannels_data()
    {
        QTest::addColumn<OqtRecordingConfigurationData>("data");
        QTest::addColumn<QVector<int>>("codes");
        QTest::newRow("L1") << configuration(1, 1, 0) << QVector<int>{10, 11, 6, 4, 7};
        QTest::newRow("L1 and N") << configuration(1, 1, 1) << QVector<int>{10, 2, 11, 6, 4, 7};
        // Type 4 ignores its N clamps, so this is the three-current case: L2 takes 9 and L3 takes
        // 2.
        QTest::newRow("L1, L2 and L3")
            << configuration(4, 1, 1) << QVector<int>{10, 9, 2, 11, 6, 4, 7};
        QTest::newRow("L1, L2, L3 and N")
            << configuration(3, 1, 1) << QVector<int>{10, 5, 9, 2, 11, 6, 4, 7};
        // Without any current the colours are those of the four-current case, not an empty list.
        QTest::newRow("no currents")
            << configuration(3, 0, 0) << QVector<int>{10, 5, 9, 2, 11, 6, 4, 7};
    }

    void colorsFollowTheCurrentChannels()
    {
        QFETCH(OqtRecordingConfigurationData, data);
        QFETCH(QVector<int>, codes);
        QVector<QColor> expected;
        for (int code : codes)
            expected << conductor(code);
        QCOMPARE(TimePlot::curveColors(data), expected);
    }

    void durationOfTheFirstSeries()
    {
        PlotSeries series = loadStudy({L1, L2});
        // Eight 15-minute samples: 105 minutes.
        QCOMPARE(TimePlot::durationMs(series), 105 * 60 * 1000 + 1);
        // L2 still holds eight samples, yet the duration drops to 1: only the first series counts,
        // not the longest one.
        series[plotKey(1, L1)].clear();
        QCOMPARE(TimePlot::durationMs(series), 1);
        // The last sample is earlier than the first. The result is again 1, not a negative
        // duration.
        series[plotKey(1, L1)] = {Vtl15SmgrDot{100, 1.0}, Vtl15SmgrDot{50, 2.0}};
        QCOMPARE(TimePlot::durationMs(series), 1);
        QCOMPARE(TimePlot::durationMs(PlotSeries()), 1);
    }

    void plotShowsEverySeriesChecked()
    {
        const OqtRecordingConfigurationData data = configuration(3, 1, 1);
        const PlotSeries series = loadStudy(Vtl15::currentChannels(data));
        TimePlot plot(nullptr, 720, 750, data, series, 3);
        QCOMPARE(plot.objectName(), QStringLiteral("Zul__TimePlot"));
        QCOMPARE(plot.secondSize(), 720);
        // The last constructor argument, 3, takes 35 off the height for each unit: 750 - 105 =
        // 645.
        QCOMPARE(plot.plot()->minimumHeight(), 750 - 3 * 35);
        // Four currents and four reference lines.
        QCOMPARE(plot.model()->count(), 8);
        // A set drops duplicates, so its size at the end shows whether two curves share a colour.
        QSet<QRgb> colors;
        QStringList names;
        for (const auto& entry : series) {
            // Waveforms and models are looked up by value type, averaging and unit together, so
            // the key is rebuilt here with the averaging of the series and unit 0.
            const Vtl15::Vtl15CmgValueTypeWithUnit key(entry.first.valueType,
                                                       Vtl15::Averaging(kFifteenMinutes), 0);
            QVERIFY(plot.plot()->waveforms().contains(key));
            const auto info = plot.plot()->waveforms().value(key)->waveformInfo();
            QVERIFY(info->isVisible());
            colors.insert(info->color().rgb());
            names << info->name();
            QCOMPARE(plot.plot()->models().value(key)->dots().size(), entry.second.size());
        }
        QCOMPARE(colors.size(), 8);
        // The namer's A, B, C convention, and a name for every reference line.
        // The namer's A, B, C convention for the currents, the value-type texts for the lines.
        QCOMPARE(names.mid(4), (QStringList{"CBR", "80% - CBR", "MCL", "125% - MCL"}));
        // The comparison above leaves the test unless exactly four names follow the first four, so
        // these indices are in range.
        QVERIFY2(names.at(0).startsWith("IA") && names.at(1).startsWith("IB")
                     && names.at(2).startsWith("IC") && names.at(3).startsWith("IN"),
                 qPrintable(names.join('|')));
        for (int i = 0; i < plot.model()->count(); ++i) {
            const ValueTypeButtonData button = plot.model()->buttonData(i);
            QCOMPARE(button.checkState, int(ValueTypeButtonData::kChecked));
            QVERIFY(plot.buttonsDataView()->textsFor(button).second.isEmpty());
        }
        // The L2 curve takes colour 5 with N, and 9 without it.
        const Vtl15::Vtl15CmgValueTypeWithUnit l2(plotKey(1, L2).valueType,
                                                  Vtl15::Averaging(kFifteenMinutes), 0);
        QCOMPARE(plot.plot()->waveforms().value(l2)->waveformInfo()->color(), conductor(5));
        // A delta plot has three currents despite the N clamps, so the second colour is 9 where
        // the wye plot has 5.
        const OqtRecordingConfigurationData delta = configuration(4, 1, 1);
        const PlotSeries deltaSeries = loadStudy(Vtl15::currentChannels(delta));
        TimePlot deltaPlot(nullptr, 720, 750, delta, deltaSeries, 3);
        QCOMPARE(deltaPlot.plot()->waveforms().value(l2)->waveformInfo()->color(), conductor(9));
    }
};

VTL_TEST_MAIN(TstTimePlot)
#include "tst_timeplot.moc"
