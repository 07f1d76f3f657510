// The "pqa" column that an earlier-generation analysis file holds each aggregate schema column in.

#include "R26AnalysisColumnNames.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A schema column: measure type, channel, value, harmonic order, averaging and data type.
Vtl15SmstColumnDescription column(int measureType, int channel, int value, quint8 averaging,
                                  quint8 dataType = 0, int order = -1)
{
    // The data type comes before the order in the helper's parameters, though the order goes into
    // the value type. Most rows leave both out and get data type 0 and order -1.
    return Vtl15SmstColumnDescription(
        Vtl15CmgValueType(quint8(measureType), quint8(channel), value, order), averaging, 0,
        dataType);
}

} // namespace

using ColumnList = QVector<Vtl15SmstColumnDescription>;
// Makes the list known to Qt's meta-type system, so that a test table can hold it and QFETCH can
// read it back. The macro has to stand at global scope.
Q_DECLARE_METATYPE(ColumnList)

class TestR26AnalysisColumnNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void unknownColumnsAreEmpty();
};

void TestR26AnalysisColumnNames::names_data()
{
    QTest::addColumn<ColumnList>("columns");
    // Averaging of the schema as a whole, apart from the averaging stored in each column. The two
    // differ in the tan phi row and in the last row.
    QTest::addColumn<int>("schemaAveraging");
    QTest::addColumn<QStringList>("expected");

    // These four are named by measure type alone; neither channel nor value kind shows in the
    // name.
    QTest::newRow("fixed columns")
        << ColumnList{column(230, 0, 255, 13), column(231, 0, 255, 13), column(232, 0, 255, 13),
                      column(233, 0, 255, 13)}
        << 13 << QStringList{"uiTime", "ucbitStatus", "fVoltageFactor", "fCurrentFactor"};
    // Values 128 to 131 end in min, max, avg and cur, and 200 adds no ending. Channels 3 and 10
    // both become LN.
    QTest::newRow("statistics by value")
        << ColumnList{column(2, 0, 128, 13), column(2, 1, 129, 13), column(2, 2, 130, 13),
                      column(3, 3, 131, 13), column(3, 10, 200, 13)}
        << 13 << QStringList{"_2_L1min", "_2_L2max", "_2_L3avg", "_3_LNcur", "_3_LN"};
    QTest::newRow("channels of the other groups")
        << ColumnList{column(4, 4, 130, 13), column(4, 8, 130, 13), column(4, 9, 130, 13),
                      column(4, 14, 130, 13)}
        << 13 << QStringList{"_4_L1avg", "_4_L2avg", "_4_L3avg", "_4_LNavg"};
    // Type 2 loses its avg and ends in val, while the names with a number at the end keep min, max
    // or avg. Type 240 is written as 12, so 12 and 240 differ by 247 and 248.
    QTest::newRow("200 ms rows have no statistic except the suffixed ones")
        << ColumnList{column(2, 0, 130, 3), column(12, 0, 129, 3), column(240, 1, 128, 3),
                      column(234, 2, 130, 3)}
        << 3 << QStringList{"_2_L1val", "_12_L1max_247", "_12_L2min_248", "_0_L3_1avg_254"};
    // Type 234 is written as 0 with ending 254. Channel 0 names the pair L1_2 and channel 1 the
    // pair L2_3, but channel 10 has no pair and stays LN.
    QTest::newRow("line voltages")
        << ColumnList{column(234, 0, 130, 13), column(234, 1, 130, 13), column(234, 10, 130, 13)}
        << 13 << QStringList{"_0_L1_2avg_254", "_0_L2_3avg_254", "_0_LNavg_254"};
    // Types 25 and 247 are both written as 25; without the endings 252 and 251 they would claim
    // the same column.
    QTest::newRow("renumbered quantities and suffixes")
        << ColumnList{column(128, 0, 130, 14), column(129, 0, 130, 14), column(236, 0, 130, 14),
                      column(25, 0, 130, 14),  column(247, 0, 130, 14), column(252, 3, 130, 14)}
        << 14 << QStringList{"_6_L1avg",      "_8_L1avg",      "_5_L1avg",
                             "_25_L1avg_252", "_25_L1avg_251", "_26_LNavg_253"};
    // The division is part of the returned text, which makes it an expression and not a bare
    // column name. Type 239 is written as 11.
    QTest::newRow("tan phi is read divided by 100")
        << ColumnList{column(11, 0, 130, 13), column(239, 1, 130, 14)} << 13
        << QStringList{"_11_L1avg / 100.0", "_11_L2avg / 100.0"};
    // The first column is followed by one of data type 23 with the same order 3 and so ends in
    // val. The other two keep avg. Orders 3 and 5 do not appear in the names.
    QTest::newRow("a column beside its array marker is one series")
        << ColumnList{column(15, 0, 130, 13, 7, 3), column(15, 0, 130, 13, 23, 3),
                      column(15, 0, 130, 13, 0, 5)}
        << 13 << QStringList{"_15_L1val", "_15_L1avg", "_15_L1avg"};
    QTest::newRow("the marker pairs with the column before it only when that one is a marker")
        << ColumnList{column(16, 1, 129, 13, 0, 2), column(16, 1, 129, 13, 23, 2)} << 13
        << QStringList{"_16_L2val", "_16_L2max"};
    // Minimum and maximum of channel 0 stand side by side and both read val. Channel 1 has a
    // minimum without its maximum and keeps min.
    QTest::newRow("200 ms frequency and voltage pairs")
        << ColumnList{column(1, 0, 128, 3), column(1, 0, 129, 3), column(1, 1, 128, 3)} << 13
        << QStringList{"_1_L1val", "_1_L1val", "_1_L2min"};
}

void TestR26AnalysisColumnNames::names()
{
    QFETCH(ColumnList, columns);
    QFETCH(int, schemaAveraging);
    QFETCH(QStringList, expected);
    // The whole list goes in at once, since a name can depend on the neighbouring column. Names
    // come back in column order.
    QCOMPARE(r26AnalysisColumnNames(columns, quint8(schemaAveraging)), expected);
}

void TestR26AnalysisColumnNames::unknownColumnsAreEmpty()
{
    // The warning gives measure type and channel: 60 is no known type, and type 2 has no channel
    // 11. An unknown column keeps its place as an empty string, so the names after it stay aligned
    // with their columns.
    QTest::ignoreMessage(QtWarningMsg, "Invalid valueType 60 0");
    QTest::ignoreMessage(QtWarningMsg, "Invalid valueType 2 11");
    const ColumnList columns{column(60, 0, 130, 13), column(2, 11, 130, 13), column(2, 0, 130, 13)};
    QCOMPARE(r26AnalysisColumnNames(columns, 13), (QStringList{"", "", "_2_L1avg"}));
}

QTEST_GUILESS_MAIN(TestR26AnalysisColumnNames)
#include "tst_r26analysiscolumnnames.moc"
