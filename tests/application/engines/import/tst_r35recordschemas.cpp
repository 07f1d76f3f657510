// The record schemas of the R35 family: the leading columns of both layouts, an unsupported
// record kind warned once, the norm record's extras left out of the user's record, voltage never
// on channel 8, one column per harmonic order, the duplicates of a 200 ms record stored as
// copies, and the stored data types by measure set.

#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"

#include "VtlTest.h"

#include <QtCore/QSet>

using namespace Vtl15;

namespace {

// A point that checks the listed (measure type, channel, value kind) in every record kind.
class CheckedPoint final : public Vtl15IestA1SchemaSettings
{
public:
    QSet<QString> checked;
    // Keys that the norm record takes. A key can be in both sets, which is the case that separates
    // the user's record from the norm record.
    QSet<QString> standard;
    quint8 averaging = 13;
    int measureSet = 4;

    static QString key(quint8 m, quint8 c, qint32 v)
    {
        // The three numbers are printed in decimal, so measure type 228, channel 0 and value 130
        // give "228/0/130". The test tables write their keys in this same form.
        return QStringLiteral("%1/%2/%3").arg(m).arg(c).arg(v);
    }
    bool isChecked(quint8 m, quint8 c, qint32 v, int) const override
    {
        return checked.contains(key(m, c, v));
    }
    bool isAvailable(quint8, quint8, qint32, int) const override { return true; }
    bool isForced(quint8, quint8, qint32) const override { return false; }
    bool isForcedByNorm(quint8, quint8, qint32) const override { return false; }
    bool isStandardAggregated(quint8 m, quint8 c, qint32 v) const override
    {
        return standard.contains(key(m, c, v));
    }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return false; }
    bool isNCurrentCalculationEnabled() const override { return false; }
    bool isMinimumCurrentEnabled() const override { return false; }
    quint8 averagingTime(int) const override { return averaging; }
    bool keepsVoltageCurrentExtremes() const override { return false; }
    int measureSetCode(int) const override { return measureSet; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return true; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return false; }
    bool isNormTanPhiFifteenMinutes() const override { return false; }
    QPair<int, int> harmonicOrderRange(quint8 m) const override
    {
        // Both ends count: type 15 gets the orders 1, 2 and 3. The other types have the range 0 to
        // 0, which yields one column with order 0.
        return m == 15 ? QPair<int, int>(1, 3) : QPair<int, int>(0, 0);
    }
    QString firmwareVersion() const override { return QStringLiteral("1.50"); }
    QString minimumFirmware(FirmwareFeature) const override { return QString(); }
};

// Global because a Qt message handler is a plain function pointer and cannot carry a list of its
// own.
QStringList g_warnings;

// Stands in for Qt's message handler for a short time. Messages of other severities are dropped
// meanwhile.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// (measure type, channel, value, order, data type) of the columns after the leading ones.
QStringList looped(const Vtl15ImimMeasurerSchema& schema, int leading)
{
    QStringList texts;
    const QVector<Vtl15SmstColumnDescription> columns = schema.columnDescriptions().columns();
    // The caller says how many leading columns to skip: 5 for Vtl15CmimR35Schema and 6 for
    // Vtl15CmimR35SchemaSeparate. A wrong number would put fixed columns into the list or cut off
    // looped ones.
    for (int i = leading; i < columns.size(); ++i) {
        const Vtl15CmgValueType& v = columns.at(i).valueType();
        texts << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(int(v.measureType()))
                     .arg(int(v.channel()))
                     .arg(v.value())
                     .arg(int(v.harmonicOrder()))
                     .arg(int(columns.at(i).dataType()));
    }
    return texts;
}

} // namespace

class TstR35RecordSchemas : public QObject
{
    Q_OBJECT

private slots:
    void leadingColumns();
    void unsupportedKindIsWarnedOnce();
    void userRecordLeavesOutTheNormRecordsExtras();
    void loopedColumns_data();
    void loopedColumns();
};

void TstR35RecordSchemas::leadingColumns()
{
    // Nothing is checked, so the schemas contain their leading columns and no others.
    const CheckedPoint none;
    const QVector<Vtl15SmstColumnDescription> plain =
        Vtl15CmimR35Schema(none, 0).columnDescriptions().columns();
    const QVector<Vtl15SmstColumnDescription> separate =
        Vtl15CmimR35SchemaSeparate(none, 1).columnDescriptions().columns();
    QCOMPARE(plain.size(), 5);
    // The separate layout has one leading column more. Everything looped after it starts one
    // position later than in the plain layout.
    QCOMPARE(separate.size(), 6);
    QStringList texts;
    for (const Vtl15SmstColumnDescription& column : separate)
        texts << QStringLiteral("%1:%2:%3:%4")
                     .arg(int(column.valueType().measureType()))
                     .arg(int(column.dataType()))
                     .arg(column.a1Kind())
                     .arg(column.valueType().alternate());
    // Each text is measure type, data type, record kind and alternate flag: "232:0:1:1" is type
    // 232 stored as data type 0 in kind 1. The flag is set throughout here but not on the plain
    // layout's first column.
    QCOMPARE(texts,
             (QStringList{"231:3:1:1", "254:3:1:1", "255:3:1:1", "232:0:1:1", "233:1:1:1",
                          "230:22:1:1"}));
    QCOMPARE(int(plain.last().dataType()), int(DataType_TimeRangeV2));
    QVERIFY(!plain.first().valueType().alternate());
}

void TstR35RecordSchemas::unsupportedKindIsWarnedOnce()
{
    CheckedPoint point;
    // Two quantities are checked, so a warning given per quantity would show up twice.
    point.checked = {CheckedPoint::key(0, 0, 130), CheckedPoint::key(1, 7, 130)};
    // The list outlives a test function, so old warnings have to go before counting.
    g_warnings.clear();
    // QTest::ignoreMessage would not notice a second, unwanted copy of the warning; collecting
    // them makes the number testable.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    const int columns = Vtl15CmimR35SchemaSeparate(point, 3).columnDescriptions().columns().size();
    // Put back before the first comparison: a failing QCOMPARE returns from the function and would
    // leave the collecting handler installed.
    qInstallMessageHandler(previous);
    // Kind 3 yields the six leading columns and none for the checked quantities.
    QCOMPARE(columns, 6);
    QCOMPARE(g_warnings, QStringList{"Unsupported aggregaton data: 3"});
}

void TstR35RecordSchemas::userRecordLeavesOutTheNormRecordsExtras()
{
    // The control-signal average the norm record keeps is not stored again in the user's.
    CheckedPoint point;
    point.measureSet = 3;
    point.checked = {CheckedPoint::key(0, 0, 130), CheckedPoint::key(228, 0, 130)};
    point.standard = {CheckedPoint::key(228, 0, 130)};
    // Both quantities are checked in both kinds. Kind 0 keeps the voltage and leaves out 228,
    // because 228 is in the standard set; kind 1 takes 228 and leaves out the voltage, which is
    // not in it.
    QCOMPARE(looped(Vtl15CmimR35SchemaSeparate(point, 0), 6), QStringList{"0 0 130 0 6"});
    QCOMPARE(looped(Vtl15CmimR35SchemaSeparate(point, 1), 6), QStringList{"228 0 130 0 9"});
}

void TstR35RecordSchemas::loopedColumns_data()
{
    QTest::addColumn<QStringList>("checked");
    // The rows have to pass exactly a quint8, hence the casts: Qt Test compares the type of each
    // cell with its column and does not convert.
    QTest::addColumn<quint8>("averaging");
    QTest::addColumn<int>("measureSet");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("voltage never on channel 8")
        << QStringList{"0/8/130", "0/7/130"} << quint8(13) << 4 << QStringList{"0 7 130 0 6"};
    QTest::newRow("one column per harmonic order")
        << QStringList{"15/0/130"} << quint8(13) << 4
        << QStringList{"15 0 130 1 6", "15 0 130 2 6", "15 0 130 3 6"};
    // Channels before value kinds, value kinds before the measure types of a group.
    QTest::newRow("loop order") << QStringList{"240/1/130", "12/0/131", "12/1/128"} << quint8(13)
                                << 4
                                << QStringList{"12 0 131 0 2", "12 1 128 0 2", "240 1 130 0 2"};
    // Both value kinds stay columns, but the second has data type 23 in place of 2. It takes
    // measure set 1 and averaging code 3 together; the next row changes the code to 13 and gets 2
    // twice.
    QTest::newRow("200 ms repeats are copies under measure set 1")
        << QStringList{"5/0/128", "5/0/130"} << quint8(3) << 1
        << QStringList{"5 0 128 0 2", "5 0 130 0 23"};
    QTest::newRow("10 minutes keeps both") << QStringList{"5/0/128", "5/0/130"} << quint8(13) << 1
                                           << QStringList{"5 0 128 0 2", "5 0 130 0 2"};
    // Measure set 0 changes the voltage's data type from 6, as in the rows with set 4, to 7.
    QTest::newRow("voltage arrays under measure set 0")
        << QStringList{"0/0/130"} << quint8(3) << 0 << QStringList{"0 0 130 0 7"};
}

void TstR35RecordSchemas::loopedColumns()
{
    QFETCH(QStringList, checked);
    QFETCH(quint8, averaging);
    QFETCH(int, measureSet);
    QFETCH(QStringList, columns);
    CheckedPoint point;
    // A set has no order, so the order of the result comes from the schema's loops: 240/1/130 is
    // listed first in its row and still ends up last.
    point.checked = QSet<QString>(checked.begin(), checked.end());
    point.averaging = averaging;
    point.measureSet = measureSet;
    // For kind 0 both layouts must give the same looped columns; just the number of leading ones
    // differs.
    QCOMPARE(looped(Vtl15CmimR35Schema(point, 0), 5), columns);
    QCOMPARE(looped(Vtl15CmimR35SchemaSeparate(point, 0), 6), columns);
}

VTL_TEST_MAIN_CORE(TstR35RecordSchemas)
#include "tst_r35recordschemas.moc"
