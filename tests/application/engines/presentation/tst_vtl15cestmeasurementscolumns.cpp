// The column and averaging rules of the measurements page over a small schema of one point (time
// and flicker flags, voltage, harmonics and interharmonics with their extremes, Plt, current,
// power factor, a 3-second voltage of the additional averaging and the 10-second frequency): the
// display units, the columns of a choice with the status columns in front, the averaging of a
// reader, and the columns of the user report and of the quick summary.
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

using Rules = Vtl15CestMeasurementsColumns;
using Items = Rules::CheckedItems;
using Columns = Rules::Columns;

constexpr qint32 kMin = Vtl15CmgValueType::kValueMinimum;
constexpr qint32 kMax = Vtl15CmgValueType::kValueMaximum;
constexpr qint32 kAvg = Vtl15CmgValueType::kValueAverage;
constexpr Averaging kMain = Averaging_10min;
constexpr Averaging kAdditional = Averaging_3s;

Vtl15SmstColumnDescription stored(quint8 type, quint8 channel, qint32 value, Averaging averaging)
{
    Vtl15SmstColumnDescription column;
    column.setValueType(Vtl15CmgValueType(type, channel, value, 0));
    column.setAveraging(quint8(averaging));
    return column;
}

// The point's schema, with the flicker flags or without.
Vtl15CmstAggregateColumnDescriptionRecord schemaOf(bool flickerFlags)
{
    QVector<Vtl15SmstColumnDescription> columns{
        stored(MTTimeFlags, MeasureChannel_Any, Vtl15CmgValueType::kValueAny, kMain)};
    if (flickerFlags)
        columns << stored(MTFlickerFlags, MeasureChannel_Any, Vtl15CmgValueType::kValueAny, kMain);
    for (qint32 kind : {kAvg, kMin, kMax}) {
        columns << stored(MTVoltage, MeasureChannel_L1N, kind, kMain)
                << stored(MTVoltageHarmonics, MeasureChannel_L1N, kind, kMain)
                << stored(MTVoltageInterharmonics, MeasureChannel_L1N, kind, kMain);
    }
    columns << stored(MTVoltage, MeasureChannel_L2N, kAvg, kMain)
            << stored(MTVoltagePlt, MeasureChannel_L1N, kAvg, Averaging_120min)
            << stored(MTCurrent, MeasureChannel_L1, kAvg, kMain)
            << stored(MTCurrent, MeasureChannel_N, kAvg, kMain)
            << stored(MTPowerPF, MeasureChannel_Total, kAvg, kMain)
            << stored(MTVoltage, MeasureChannel_L1N, kAvg, kAdditional)
            << stored(MTVoltageFreq10Sec, MeasureChannel_L1N, kAvg, Averaging_10s);
    return Vtl15CmstAggregateColumnDescriptionRecord(columns);
}

Rules rulesAt(int pointIndex, bool flickerFlags = true)
{
    return Rules(schemaOf(flickerFlags), kMain, kAdditional, pointIndex, 0);
}

Rules::Options allOptions(int harmonics = Rules::kHarmonicsAbsolute)
{
    Rules::Options options;
    options.channels = {MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L1, MeasureChannel_N,
                        MeasureChannel_Total};
    options.kinds = {kAvg, kMin, kMax};
    options.harmonics = harmonics;
    return options;
}

// (measure type, averaging) of each column.
Items itemsOf(const Columns& columns)
{
    Items items;
    for (const Vtl15CmgValueTypeWithUnit& column : columns)
        items << qMakePair(quint8(column.valueType().measureType()), quint8(column.averaging()));
    return items;
}

Vtl15CmgValueTypeWithUnit shown(quint8 type, quint8 channel, qint32 value, Averaging averaging)
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(type, channel, value, 0), averaging, 0);
}

} // namespace

Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Columns)

class TstVtl15CestMeasurementsColumns : public QObject
{
    Q_OBJECT

private slots:
    void shownUnit_data();
    void shownUnit();
    void tableColumns_data();
    void tableColumns();
    void statusColumnsAreStoredOnes_data();
    void statusColumnsAreStoredOnes();
    void readerAveraging_data();
    void readerAveraging();
    void reportColumns_data();
    void reportColumns();
    void summaryColumns_data();
    void summaryColumns();
};

void TstVtl15CestMeasurementsColumns::shownUnit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("harmonics");
    QTest::addColumn<bool>("pltGost");
    QTest::addColumn<int>("unit");

    QTest::newRow("harmonics absolute") << int(MTVoltageHarmonics) << 0 << false << 0;
    QTest::newRow("harmonics relative to h01") << int(MTVoltageHarmonics) << 1 << false << 1;
    QTest::newRow("current harmonics relative to RMS")
        << int(MTCurrentHarmonics) << 2 << false << 2;
    QTest::newRow("harmonics beyond the choices") << int(MTVoltageHarmonics) << 3 << false << 7;
    QTest::newRow("interharmonics absolute") << int(MTVoltageInterharmonics) << 0 << false << 0;
    QTest::newRow("interharmonics relative to h01")
        << int(MTVoltageInterharmonics) << 1 << false << 3;
    QTest::newRow("current interharmonics relative to RMS")
        << int(MTCurrentInterharmonics) << 2 << false << 4;
    QTest::newRow("interharmonics beyond the choices")
        << int(MTCurrentInterharmonics) << 3 << false << 7;
    QTest::newRow("Plt on the GOST 51317 scale") << int(MTVoltagePlt) << 1 << true << 5;
    QTest::newRow("Plt on the stored scale") << int(MTVoltagePlt) << 0 << false << 0;
    QTest::newRow("voltage under relative harmonics") << int(MTVoltage) << 2 << true << 0;
}

void TstVtl15CestMeasurementsColumns::shownUnit()
{
    QFETCH(int, type);
    QFETCH(int, harmonics);
    QFETCH(bool, pltGost);
    QFETCH(int, unit);
    QCOMPARE(
        Rules::shownUnit(Vtl15CmgValueType(type, MeasureChannel_L1N, kAvg, 0), harmonics, pltGost),
        unit);
}

void TstVtl15CestMeasurementsColumns::tableColumns_data()
{
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<bool>("flickerFlags");
    QTest::addColumn<Items>("checked");
    QTest::addColumn<int>("harmonics");
    QTest::addColumn<Columns>("expected");

    const Vtl15CmgValueTypeWithUnit mainFlags = shown(MTTimeFlags, 254, 254, kMain);
    const Vtl15CmgValueTypeWithUnit flicker = shown(MTFlickerFlags, 254, 254, kMain);
    const Vtl15CmgValueTypeWithUnit additionalFlags = shown(MTTimeFlags, 254, 254, kAdditional);
    const Items harmonicsItems{{MTVoltageHarmonics, kMain}, {MTVoltageInterharmonics, kMain}};

    QTest::newRow("user data, nothing checked")
        << 0 << true << Items{} << 0 << Columns{mainFlags, flicker};
    QTest::newRow("norm data, nothing checked, no flicker flags")
        << 1 << false << Items{} << 0 << Columns{mainFlags};
    QTest::newRow("point 3, nothing checked") << 3 << true << Items{} << 0 << Columns{flicker};
    // Without flicker flags the list would be empty: the main time flags stay.
    QTest::newRow("point 3, nothing checked, no flicker flags")
        << 3 << false << Items{} << 0 << Columns{mainFlags};
    QTest::newRow("harmonics absolute, in schema order")
        << 0 << false << harmonicsItems << 0
        << Columns{mainFlags,
                   shown(MTVoltageHarmonics, 0, kAvg, kMain),
                   shown(MTVoltageInterharmonics, 0, kAvg, kMain),
                   shown(MTVoltageHarmonics, 0, kMin, kMain),
                   shown(MTVoltageInterharmonics, 0, kMin, kMain),
                   shown(MTVoltageHarmonics, 0, kMax, kMain),
                   shown(MTVoltageInterharmonics, 0, kMax, kMain)};
    Columns h01{mainFlags, shown(MTVoltageHarmonics, 0, kAvg, kMain),
                shown(MTVoltageInterharmonics, 0, kAvg, kMain)};
    h01[1] = Vtl15CmgValueTypeWithUnit(h01[1].valueType(), kMain, 1);
    h01[2] = Vtl15CmgValueTypeWithUnit(h01[2].valueType(), kMain, 3);
    QTest::newRow("harmonics relative to h01 lose their extremes")
        << 0 << false << harmonicsItems << 1 << h01;
    Columns rms = h01;
    rms[1] = Vtl15CmgValueTypeWithUnit(rms[1].valueType(), kMain, 2);
    rms[2] = Vtl15CmgValueTypeWithUnit(rms[2].valueType(), kMain, 4);
    QTest::newRow("harmonics relative to RMS lose their extremes")
        << 0 << false << harmonicsItems << 2 << rms;
    QTest::newRow("voltage keeps its extremes under relative harmonics")
        << 1 << false << Items{{MTVoltage, kMain}} << 2
        << Columns{mainFlags, shown(MTVoltage, 0, kAvg, kMain), shown(MTVoltage, 0, kMin, kMain),
                   shown(MTVoltage, 0, kMax, kMain), shown(MTVoltage, 1, kAvg, kMain)};
    QTest::newRow("a channel not chosen is left out")
        << 0 << false << Items{{MTCurrent, kMain}, {MTPowerPF, kMain}} << 0
        << Columns{mainFlags, shown(MTCurrent, MeasureChannel_L1, kAvg, kMain),
                   shown(MTCurrent, MeasureChannel_N, kAvg, kMain)};
    QTest::newRow("point 3, additional only: its flags, not the main ones")
        << 3 << true << Items{{MTVoltage, kAdditional}} << 0
        << Columns{additionalFlags, flicker, shown(MTVoltage, 0, kAvg, kAdditional)};
    QTest::newRow("point 3, main and additional: both flags")
        << 3 << false << Items{{MTVoltage, kAdditional}, {MTVoltage, kMain}} << 0
        << Columns{mainFlags,
                   additionalFlags,
                   shown(MTVoltage, 0, kAvg, kMain),
                   shown(MTVoltage, 0, kMin, kMain),
                   shown(MTVoltage, 0, kMax, kMain),
                   shown(MTVoltage, 1, kAvg, kMain),
                   shown(MTVoltage, 0, kAvg, kAdditional)};
    QTest::newRow("point 3, additional and the 10 s frequency: both flags")
        << 3 << false << Items{{MTVoltage, kAdditional}, {MTVoltageFreq10Sec, Averaging_10s}} << 0
        << Columns{mainFlags, additionalFlags, shown(MTVoltage, 0, kAvg, kAdditional),
                   shown(MTVoltageFreq10Sec, 0, kAvg, Averaging_10s)};
    QTest::newRow("point 1, additional only: the main flags")
        << 1 << false << Items{{MTVoltage, kAdditional}} << 0
        << Columns{mainFlags, shown(MTVoltage, 0, kAvg, kAdditional)};
}

void TstVtl15CestMeasurementsColumns::tableColumns()
{
    QFETCH(int, pointIndex);
    QFETCH(bool, flickerFlags);
    QFETCH(Items, checked);
    QFETCH(int, harmonics);
    QFETCH(Columns, expected);

    Rules::Options options = allOptions(harmonics);
    options.channels.remove(MeasureChannel_Total);
    QCOMPARE(rulesAt(pointIndex, flickerFlags).tableColumns(checked, options), expected);
}

void TstVtl15CestMeasurementsColumns::statusColumnsAreStoredOnes_data()
{
    QTest::addColumn<int>("pointIndex");
    QTest::newRow("user data") << 0;
    QTest::newRow("norm data") << 1;
    QTest::newRow("extended norm data") << 3;
}

// The status columns match the stored fields: the schema's value type, flagged as norm data
// outside the user point, in the stored unit.
void TstVtl15CestMeasurementsColumns::statusColumnsAreStoredOnes()
{
    QFETCH(int, pointIndex);
    const Columns columns =
        rulesAt(pointIndex)
            .withStatusColumns({}, Items{{MTVoltage, kAdditional}, {MTVoltage, kMain}});
    QVERIFY(!columns.isEmpty());
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        QCOMPARE(int(column.valueType().channel()), int(MeasureChannel_Any));
        QCOMPARE(column.valueType().value(), Vtl15CmgValueType::kValueAny);
        QCOMPARE(column.valueType().alternate(), pointIndex != Rules::kPointUser);
        QCOMPARE(column.unit(), 0);
    }
}

void TstVtl15CestMeasurementsColumns::readerAveraging_data()
{
    QTest::addColumn<Items>("checked");
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<int>("expected");

    QTest::newRow("none") << Items{} << 0 << int(Averaging_All);
    QTest::newRow("10 s and 3 s") << Items{{0, Averaging_10s}, {1, Averaging_3s}} << 0
                                  << int(Averaging_All);
    QTest::newRow("1 s and 10 s") << Items{{0, Averaging_1s}, {1, Averaging_10s}} << 1
                                  << int(Averaging_1s);
    QTest::newRow("10 min and 1 h")
        << Items{{0, Averaging_60min}, {4, Averaging_10min}} << 0 << int(Averaging_10min);
    // A period is two half periods at every mains frequency.
    QTest::newRow("half period and period")
        << Items{{0, Averaging_Period}, {1, Averaging_HalfPeriod}} << 0
        << int(Averaging_HalfPeriod);
    QTest::newRow("200 ms and 3 s")
        << Items{{0, Averaging_200ms}, {1, Averaging_3s}} << 0 << int(Averaging_200ms);
    QTest::newRow("3 min and 10 min")
        << Items{{0, Averaging_3min}, {1, Averaging_10min}} << 0 << int(Averaging_All);
    QTest::newRow("10 min and the 10-minute aggregation")
        << Items{{0, Averaging_10min}, {1, Averaging_Pqa10min}} << 1 << int(Averaging_10min);
    // The lowest code leads, not the shortest period: 10 minutes is no multiple of 2 hours.
    QTest::newRow("2 h and the 10-minute aggregation")
        << Items{{0, Averaging_120min}, {1, Averaging_Pqa10min}} << 1 << int(Averaging_All);
    QTest::newRow("5 min and the 15-minute aggregation")
        << Items{{0, Averaging_5min}, {1, Averaging_Pqa15min}} << 1 << int(Averaging_5min);
    QTest::newRow("10 min and the 15-minute aggregation")
        << Items{{0, Averaging_10min}, {1, Averaging_Pqa15min}} << 1 << int(Averaging_All);
    QTest::newRow("a code without a fixed length")
        << Items{{0, Averaging_10min}, {1, Averaging_All}} << 0 << int(Averaging_All);
    QTest::newRow("point 3, additional alone")
        << Items{{0, Averaging_3s}, {1, Averaging_3s}} << 3 << int(Averaging_3s);
    QTest::newRow("point 3, additional and main")
        << Items{{0, Averaging_3s}, {0, Averaging_10min}} << 3 << int(Averaging_All);
    QTest::newRow("point 3, additional and the 10 s frequency")
        << Items{{0, Averaging_3s}, {MTVoltageFreq10Sec, Averaging_10s}} << 3 << int(Averaging_All);
    QTest::newRow("point 3, the frequency at the additional averaging alone")
        << Items{{MTVoltageFreq10Sec, Averaging_3s}, {0, Averaging_30s}} << 3 << int(Averaging_3s);
    QTest::newRow("point 1, additional and main")
        << Items{{0, Averaging_3s}, {0, Averaging_30s}} << 1 << int(Averaging_3s);
    QTest::newRow("point 3, the same")
        << Items{{0, Averaging_3s}, {0, Averaging_30s}} << 3 << int(Averaging_All);
}

void TstVtl15CestMeasurementsColumns::readerAveraging()
{
    QFETCH(Items, checked);
    QFETCH(int, pointIndex);
    QFETCH(int, expected);
    QCOMPARE(int(rulesAt(pointIndex).readerAveraging(checked)), expected);
}

void TstVtl15CestMeasurementsColumns::reportColumns_data()
{
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<Columns>("selected");
    QTest::addColumn<Items>("front");

    const Vtl15CmgValueTypeWithUnit main = shown(MTVoltage, 0, kAvg, kMain);
    const Vtl15CmgValueTypeWithUnit additional = shown(MTVoltage, 0, kAvg, kAdditional);
    const Vtl15CmgValueTypeWithUnit frequency = shown(MTVoltageFreq10Sec, 0, kAvg, Averaging_10s);
    const Vtl15CmgValueTypeWithUnit waveforms = shown(MTOscillogram, 254, 254, kMain);
    QTest::newRow("user data, nothing selected") << 0 << Columns{} << Items{{MTTimeFlags, kMain}};
    QTest::newRow("point 3, nothing selected") << 3 << Columns{} << Items{{MTTimeFlags, kMain}};
    QTest::newRow("point 3, the waveform marks alone")
        << 3 << Columns{waveforms} << Items{{MTTimeFlags, kMain}};
    QTest::newRow("point 3, additional only")
        << 3 << Columns{additional} << Items{{MTTimeFlags, kAdditional}};
    QTest::newRow("point 3, the 10 s frequency counts as main")
        << 3 << Columns{frequency} << Items{{MTTimeFlags, kMain}};
    QTest::newRow("point 3, main and additional")
        << 3 << Columns{additional, main}
        << Items{{MTTimeFlags, kMain}, {MTTimeFlags, kAdditional}};
    QTest::newRow("point 1, additional only")
        << 1 << Columns{additional} << Items{{MTTimeFlags, kMain}};
}

void TstVtl15CestMeasurementsColumns::reportColumns()
{
    QFETCH(int, pointIndex);
    QFETCH(Columns, selected);
    QFETCH(Items, front);

    Columns shownColumns;
    for (const Vtl15CmgValueTypeWithUnit& column : selected) {
        if (quint8(column.valueType().measureType()) != MTOscillogram)
            shownColumns << column;
    }
    const Columns columns = rulesAt(pointIndex).reportColumns(selected);
    QCOMPARE(itemsOf(columns.mid(0, front.size())), front);
    QCOMPARE(columns.mid(front.size()), shownColumns);
}

void TstVtl15CestMeasurementsColumns::summaryColumns_data()
{
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<bool>("powerFactors");
    QTest::addColumn<Columns>("expected");

    const Columns voltagesAndCurrents{
        shown(MTVoltage, MeasureChannel_L1N, kAvg, kMain),
        shown(MTVoltage, MeasureChannel_L2N, kAvg, kMain),
        shown(MTCurrent, MeasureChannel_L1, kAvg, kMain),
    };
    QTest::newRow("user data, without power factors")
        << 0 << false
        << (voltagesAndCurrents + Columns{shown(MTVoltage, MeasureChannel_L1N, kAvg, kAdditional)});
    QTest::newRow("user data, with power factors")
        << 0 << true
        << (voltagesAndCurrents
            + Columns{shown(MTPowerPF, MeasureChannel_Total, kAvg, kMain),
                      shown(MTVoltage, MeasureChannel_L1N, kAvg, kAdditional)});
    QTest::newRow("point 3 takes the 10-minute averages only")
        << 3 << true
        << (voltagesAndCurrents + Columns{shown(MTPowerPF, MeasureChannel_Total, kAvg, kMain)});
}

void TstVtl15CestMeasurementsColumns::summaryColumns()
{
    QFETCH(int, pointIndex);
    QFETCH(bool, powerFactors);
    QFETCH(Columns, expected);
    QCOMPARE(rulesAt(pointIndex).summaryColumns(powerFactors, allOptions()), expected);
}

VTL_TEST_MAIN_CORE(TstVtl15CestMeasurementsColumns)
#include "tst_vtl15cestmeasurementscolumns.moc"
