// The record schemas of the OQT-R18 and the R26 family: their leading columns, their groups and
// channels (no N voltage on the R18, no harmonic angles or powers), the norm-forced columns of
// the R26, and their stored data types by measure set and duplicate.

#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR26Schema.h"

#include "VtlTest.h"

#include <QtCore/QSet>

#include <memory>

using namespace Vtl15;

namespace {

// A point that checks and forces the listed (measure type, channel, value kind).
class ListedPoint final : public Vtl15IestA1SchemaSettings
{
public:
    QSet<QString> checked;
    QSet<QString> forced;
    quint8 averaging = 13;
    int measureSet = 4;

    static QString key(quint8 m, quint8 c, qint32 v)
    {
        return QStringLiteral("%1/%2/%3").arg(m).arg(c).arg(v);
    }
    bool isChecked(quint8 m, quint8 c, qint32 v, int) const override
    {
        return checked.contains(key(m, c, v));
    }
    bool isAvailable(quint8 m, quint8 c, qint32 v, int) const override
    {
        return checked.contains(key(m, c, v)) || forced.contains(key(m, c, v));
    }
    bool isForced(quint8, quint8, qint32) const override { return false; }
    bool isForcedByNorm(quint8 m, quint8 c, qint32 v) const override
    {
        return forced.contains(key(m, c, v));
    }
    bool isStandardAggregated(quint8, quint8, qint32) const override { return false; }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return false; }
    bool isNCurrentCalculationEnabled() const override { return false; }
    bool isMinimumCurrentEnabled() const override { return false; }
    quint8 averagingTime(int) const override { return averaging; }
    bool keepsVoltageCurrentExtremes() const override { return false; }
    int measureSetCode(int) const override { return measureSet; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return false; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return false; }
    bool isNormTanPhiFifteenMinutes() const override { return false; }
    QPair<int, int> harmonicOrderRange(quint8 m) const override
    {
        return m == 15 ? QPair<int, int>(1, 2) : QPair<int, int>(0, 0);
    }
    QString firmwareVersion() const override { return QStringLiteral("1.00"); }
    QString minimumFirmware(FirmwareFeature) const override { return QString(); }
};

std::unique_ptr<Vtl15ImimMeasurerSchema> schemaOf(const QString& model,
                                                  const Vtl15IestA1SchemaSettings& point)
{
    if (model == QLatin1String("R18"))
        return std::make_unique<Vtl15CmimR18Schema>(point, 0);
    return std::make_unique<Vtl15CmimR26Schema>(point, 0);
}

// "measure type:channel:value:order:data type" of each column.
QStringList texts(const Vtl15ImimMeasurerSchema& schema, int from)
{
    QStringList list;
    const QVector<Vtl15SmstColumnDescription> columns = schema.columnDescriptions().columns();
    for (int i = from; i < columns.size(); ++i) {
        const Vtl15CmgValueType& v = columns.at(i).valueType();
        list << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(int(v.measureType()))
                    .arg(int(v.channel()))
                    .arg(v.value())
                    .arg(int(v.harmonicOrder()))
                    .arg(int(columns.at(i).dataType()));
    }
    return list;
}

} // namespace

class TstR18R26RecordSchemas : public QObject
{
    Q_OBJECT

private slots:
    void leadingColumns_data();
    void leadingColumns();
    void loopedColumns_data();
    void loopedColumns();
};

void TstR18R26RecordSchemas::leadingColumns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("columns");
    // The R18 has a status column; the R26 none, and its span and flags in the earlier forms.
    QTest::newRow("R18") << "R18"
                         << QStringList{"231:254:254:0:3", "255:255:255:0:3", "232:254:254:0:0",
                                        "233:254:254:0:1", "230:254:254:0:22"};
    QTest::newRow("R26") << "R26"
                         << QStringList{"232:254:254:0:0", "233:254:254:0:1", "230:254:254:0:21",
                                        "231:254:254:0:19"};
}

void TstR18R26RecordSchemas::leadingColumns()
{
    QFETCH(QString, model);
    QFETCH(QStringList, columns);
    const ListedPoint none;
    QCOMPARE(texts(*schemaOf(model, none), 0), columns);
}

void TstR18R26RecordSchemas::loopedColumns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("forced");
    QTest::addColumn<int>("measureSet");
    QTest::addColumn<int>("averaging");
    QTest::addColumn<QStringList>("columns");

    const QStringList none;
    // Voltage on L1, N and L2 of the second triple: the R18 has no N channel and no voltage on
    // channel 8.
    QTest::newRow("R18 channels") << "R18" << QStringList{"0/0/130", "0/3/130", "0/8/130"} << none
                                  << 4 << 13 << QStringList{"0:0:130:0:6"};
    QTest::newRow("R26 channels") << "R26" << QStringList{"0/0/130", "0/3/130", "0/8/130"} << none
                                  << 4 << 13 << QStringList{"0:0:130:0:6", "0:3:130:0:6"};
    // tan phi: a float on the R18, hundredths on the R26; harmonic angles are R26 only; powers
    // 114 are listed by the R18 without a stored form; the R26 lists no such group.
    QTest::newRow("R18 types") << "R18" << QStringList{"11/0/130", "17/0/130", "114/14/130"} << none
                               << 4 << 13 << QStringList{"11:0:130:0:2", "114:14:130:0:32"};
    QTest::newRow("R26 types") << "R26" << QStringList{"11/0/130", "17/0/130", "114/14/130"} << none
                               << 4 << 13 << QStringList{"11:0:130:0:15", "17:0:130:0:18"};
    // Measure set 3: no stored form of the R18's grouped types, the base codes on the R26.
    QTest::newRow("R18 measure set 3")
        << "R18" << QStringList{"22/0/130", "15/0/130"} << none << 3 << 13
        << QStringList{"15:0:130:1:32", "15:0:130:2:32", "22:0:130:0:32"};
    QTest::newRow("R26 measure set 3")
        << "R26" << QStringList{"22/0/130", "15/0/130"} << none << 3 << 13
        << QStringList{"15:0:130:1:6", "15:0:130:2:6", "22:0:130:0:15"};
    // A norm-forced quantity is a column of the R26 only.
    QTest::newRow("R18 forced") << "R18" << none << QStringList{"27/0/130"} << 4 << 13
                                << QStringList();
    QTest::newRow("R26 forced") << "R26" << none << QStringList{"27/0/130"} << 4 << 13
                                << QStringList{"27:0:130:0:16"};
    // Under measure set 1 at 200 ms the second value kind of a quantity is a copy.
    QTest::newRow("R18 200 ms copy") << "R18" << QStringList{"22/0/128", "22/0/130"} << none << 1
                                     << 3 << QStringList{"22:0:128:0:15", "22:0:130:0:23"};
    QTest::newRow("R26 200 ms copy") << "R26" << QStringList{"22/0/128", "22/0/130"} << none << 1
                                     << 3 << QStringList{"22:0:128:0:15", "22:0:130:0:23"};
    // Measure set 0: voltage as half-period arrays, other grouped types without a stored form.
    QTest::newRow("R26 measure set 0") << "R26" << QStringList{"0/0/130", "22/0/130"} << none << 0
                                       << 13 << QStringList{"0:0:130:0:7", "22:0:130:0:32"};
}

void TstR18R26RecordSchemas::loopedColumns()
{
    QFETCH(QString, model);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, forced);
    QFETCH(int, measureSet);
    QFETCH(int, averaging);
    QFETCH(QStringList, columns);
    ListedPoint point;
    point.checked = QSet<QString>(checked.begin(), checked.end());
    point.forced = QSet<QString>(forced.begin(), forced.end());
    point.measureSet = measureSet;
    point.averaging = quint8(averaging);
    const int leading = model == QLatin1String("R18") ? 5 : 4;
    QCOMPARE(texts(*schemaOf(model, point), leading), columns);
}

VTL_TEST_MAIN_CORE(TstR18R26RecordSchemas)
#include "tst_r18r26recordschemas.moc"
