// Aggregated-data schemas: the column lists that fixture settings give (200 ms rows with and
// without extremes, EN 50160 rows, the separate variants 0 to 4) against hand-checked golden
// lists in data/, the stored-data-type rule, the availability rules and the value-type lists.

#include "A1SchemaChoice.h"
#include "SchemaSeparateFastStream.h"
#include "SchemaSeparateFastStreamAll.h"
#include "Vtl15CestA1Schema.h"
#include "Vtl15CestA1SchemaSeparateAll.h"
#include "Vtl15CestA1SchemaSeparateStandard.h"
#include "Vtl15CestA1SchemaSeparateUser.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QSet>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Measure type, channel and value kind of one recorded statistic.
using Key = quint32;

Key keyOf(quint8 m, quint8 c, qint32 v)
{
    return quint32(m) << 24 | quint32(c) << 16 | quint32(v & 0xFFFF);
}

// Settings of a fixture point: the statistics checked per kind, forced, standard and fast-stream
// aggregated, and the general answers.
class FixtureSettings final : public Vtl15IestA1SchemaSettings
{
public:
    QMap<int, QSet<Key>> checked;
    QSet<Key> forced;
    QSet<Key> standard;
    QSet<Key> fastStream;
    bool nCalculation = false;
    bool minimumCurrent = false;
    QMap<int, quint8> averaging = {{0, 13}, {1, 13}, {2, 4}, {3, 4}};
    bool extremes = false;
    QMap<int, int> measureSet = {{0, 4}, {1, 3}, {2, 4}, {3, 4}};
    quint8 frequency = 0;
    bool firmwareSupported = true;
    bool ieee519 = false;
    bool micro = false;
    bool power15 = false;
    bool tanPhi15 = false;
    QString firmware = "1.10";
    QMap<int, QString> thresholds;

    bool isChecked(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        return checked.value(kind).contains(keyOf(m, c, v));
    }
    bool isAvailable(quint8, quint8, qint32, int) const override { return true; }
    bool isForced(quint8 m, quint8 c, qint32 v) const override
    {
        return forced.contains(keyOf(m, c, v));
    }
    bool isForcedByNorm(quint8, quint8, qint32) const override { return false; }
    bool isStandardAggregated(quint8 m, quint8 c, qint32 v) const override
    {
        return standard.contains(keyOf(m, c, v));
    }
    bool isFastStreamAggregated(quint8 m, quint8 c, qint32 v) const override
    {
        return fastStream.contains(keyOf(m, c, v));
    }
    bool isNCurrentCalculationEnabled() const override { return nCalculation; }
    bool isMinimumCurrentEnabled() const override { return minimumCurrent; }
    quint8 averagingTime(int kind) const override { return averaging.value(kind); }
    bool keepsVoltageCurrentExtremes() const override { return extremes; }
    int measureSetCode(int kind) const override { return measureSet.value(kind); }
    quint8 nominalFrequencyCode() const override { return frequency; }
    bool isFirmwareSupported() const override { return firmwareSupported; }
    bool isNormIeee519() const override { return ieee519; }
    bool isNormMicroinstallations() const override { return micro; }
    bool isNormPowerFifteenMinutes() const override { return power15; }
    bool isNormTanPhiFifteenMinutes() const override { return tanPhi15; }
    QPair<int, int> harmonicOrderRange(quint8 m) const override
    {
        return (m >= 15 && m <= 19) || m == 29 || m == 30 ? QPair<int, int>(1, 3)
                                                          : QPair<int, int>(0, 0);
    }
    QString firmwareVersion() const override { return firmware; }
    QString minimumFirmware(FirmwareFeature feature) const override
    {
        return thresholds.value(feature);
    }
};

QSet<Key> statistics(quint8 m, QVector<quint8> channels, QVector<qint32> kinds)
{
    QSet<Key> keys;
    for (quint8 c : channels) {
        for (qint32 v : kinds)
            keys.insert(keyOf(m, c, v));
    }
    return keys;
}

// The 200 ms point: voltages on three phases with minimum, maximum and average, the current of
// channel 7 with average and instantaneous, harmonics of the first voltage, the current pair
// and its THD.
FixtureSettings fastPoint(bool extremes)
{
    FixtureSettings s;
    s.averaging[0] = Averaging_200ms;
    s.measureSet[0] = 1;
    s.extremes = extremes;
    s.minimumCurrent = true;
    s.checked[0] = statistics(0, {0, 1, 8}, {128, 129, 130}) + statistics(1, {7}, {130, 131})
        + statistics(15, {0}, {130}) + statistics(51, {7}, {130}) + statistics(197, {7}, {130});
    return s;
}

// The EN 50160 point of 10-minute rows: the 60-value frequency array, the 200-value voltage
// array, the validated frequency, the calculated N current, Plt.
FixtureSettings en50160Point()
{
    FixtureSettings s;
    s.measureSet[0] = 3;
    s.nCalculation = true;
    s.frequency = 1;
    s.checked[0] = statistics(235, {0}, {130}) + statistics(228, {0}, {130})
        + statistics(4, {0}, {130, 128}) + statistics(1, {10, 14}, {130})
        + statistics(27, {0}, {130}) + statistics(0, {0}, {131});
    return s;
}

// A point of a micro-installation norm with separate rows: standard, fast-stream and user
// statistics.
FixtureSettings separatePoint()
{
    FixtureSettings s;
    s.micro = true;
    s.checked[0] = statistics(1, {0}, {128, 130}) + statistics(7, {6}, {130});
    s.standard = statistics(0, {0}, {130}) + statistics(22, {0}, {130, 131});
    s.forced = statistics(4, {0}, {130});
    s.fastStream = statistics(0, {0}, {130}) + statistics(1, {0}, {131});
    return s;
}

QString line(const Vtl15SmstColumnDescription& c)
{
    const Vtl15CmgValueType& v = c.valueType();
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(int(v.measureType()))
        .arg(int(v.channel()))
        .arg(v.value())
        .arg(int(v.harmonicOrder()))
        .arg(int(v.calculated()))
        .arg(int(v.alternate()))
        .arg(int(c.averaging()))
        .arg(c.a1Kind())
        .arg(c.dataTypeField(), 4, 16, QLatin1Char('0'));
}

QStringList linesOf(const Vtl15CmstAggregateColumnDescriptionRecord& record)
{
    QStringList lines;
    for (const Vtl15SmstColumnDescription& column : record.columns())
        lines << line(column);
    return lines;
}

// Golden lists: one column per line, "measure channel valueKind order derived separate
// averaging a1Kind dataTypeField"; lines starting with '#' are comments.
QStringList golden(const QString& name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/%1.txt").arg(name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("missing golden file %1").arg(name)};
    QStringList lines;
    for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!text.isEmpty() && !text.startsWith('#'))
            lines << text;
    }
    return lines;
}

using SchemaFactory = std::function<Vtl15IestASchema*(const FixtureSettings&)>;
using SettingsFactory = std::function<FixtureSettings()>;

} // namespace

Q_DECLARE_METATYPE(SchemaFactory)
Q_DECLARE_METATYPE(SettingsFactory)

class TstAggregateSchemas : public QObject
{
    Q_OBJECT

private slots:
    void goldenLists_data();
    void goldenLists();
    void presentationOrderHoldsTheSameColumns();
    void valueTypesLeaveOutRecordColumns();
    void storedDataTypes_data();
    void storedDataTypes();
    void availability_data();
    void availability();
    void secondStatusColumnOfSeparateFamilies();
    void fixedListSizes();
    void fixedListsInTheirOrder_data();
    void fixedListsInTheirOrder();
    void schemaOfAVariant_data();
    void schemaOfAVariant();
};

void TstAggregateSchemas::goldenLists_data()
{
    QTest::addColumn<SettingsFactory>("settings");
    QTest::addColumn<SchemaFactory>("schema");
    QTest::addColumn<QString>("file");

    const SchemaFactory plain = [](const FixtureSettings& s) { return new Vtl15CestA1Schema(s); };
    QTest::newRow("200 ms") << SettingsFactory([] { return fastPoint(false); }) << plain
                            << "schema_200ms";
    QTest::newRow("200 ms with extremes")
        << SettingsFactory([] { return fastPoint(true); }) << plain << "schema_200ms_extremes";
    QTest::newRow("EN 50160") << SettingsFactory(en50160Point) << plain << "schema_en50160";
    QTest::newRow("variant 0 user")
        << SettingsFactory(separatePoint) << SchemaFactory([](const FixtureSettings& s) {
               return new Vtl15CestA1SchemaSeparateUser(s);
           })
        << "schema_separate_0";
    QTest::newRow("variant 1 standard")
        << SettingsFactory(separatePoint) << SchemaFactory([](const FixtureSettings& s) {
               return new Vtl15CestA1SchemaSeparateStandard(s);
           })
        << "schema_separate_1";
    QTest::newRow("variant 2 fast stream")
        << SettingsFactory(separatePoint)
        << SchemaFactory([](const FixtureSettings& s) { return new SchemaSeparateFastStream(s); })
        << "schema_separate_2";
    QTest::newRow("variant 3 fast stream with standard")
        << SettingsFactory(separatePoint) << SchemaFactory([](const FixtureSettings& s) {
               return new SchemaSeparateFastStreamAll(s);
           })
        << "schema_separate_3";
    QTest::newRow("variant 4 all")
        << SettingsFactory(separatePoint) << SchemaFactory([](const FixtureSettings& s) {
               return new Vtl15CestA1SchemaSeparateAll(s);
           })
        << "schema_separate_4";
}

void TstAggregateSchemas::goldenLists()
{
    QFETCH(SettingsFactory, settings);
    QFETCH(SchemaFactory, schema);
    QFETCH(QString, file);

    const FixtureSettings point = settings();
    const std::unique_ptr<Vtl15IestASchema> built(schema(point));
    const QStringList lines = linesOf(built->columns());
    if (qEnvironmentVariableIsSet("VTL_PRINT_SCHEMA"))
        qInfo().noquote() << file << "\n" << lines.join('\n');
    QCOMPARE(lines, golden(file));
}

void TstAggregateSchemas::presentationOrderHoldsTheSameColumns()
{
    for (const FixtureSettings& point : {fastPoint(false), en50160Point()}) {
        const Vtl15CestA1Schema schema(point);
        QStringList storage = linesOf(schema.columns());
        QStringList presentation = linesOf(schema.presentationColumns());
        QVERIFY(storage != presentation);
        storage.sort();
        presentation.sort();
        QCOMPARE(presentation, storage);
    }
}

void TstAggregateSchemas::valueTypesLeaveOutRecordColumns()
{
    const FixtureSettings point = separatePoint();
    const Vtl15CestA1SchemaSeparateStandard schema(point);
    QSet<int> measures;
    for (const auto& entry : schema.valueTypes())
        measures.insert(entry.first.measureType());
    QVERIFY(measures.contains(231));
    QVERIFY(measures.contains(254));
    QVERIFY(!measures.contains(230));
    QVERIFY(!measures.contains(232));
    QVERIFY(!measures.contains(233));
    QCOMPARE(schema.valueTypes().size(), schema.columns().columns().size() - 3);
}

void TstAggregateSchemas::storedDataTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("following");
    QTest::addColumn<int>("type");

    QTest::newRow("voltage half periods 60 Hz") << 0 << 1 << 0 << false << 8;
    QTest::newRow("voltage half periods 50 Hz") << 0 << 0 << 0 << false << 7;
    QTest::newRow("voltage half periods DC") << 0 << 2 << 0 << false << 7;
    QTest::newRow("voltage half periods other") << 0 << 3 << 0 << false << 32;
    QTest::newRow("current half periods 60 Hz") << 0 << 1 << 1 << false << 14;
    QTest::newRow("current 200 ms following") << 1 << 0 << 1 << true << 23;
    QTest::newRow("current 10 min following") << 4 << 0 << 1 << true << 10;
    QTest::newRow("voltage code 5") << 5 << 0 << 0 << false << 32;
    QTest::newRow("frequency half periods") << 0 << 0 << 4 << false << 32;
    QTest::newRow("frequency 200 ms following") << 1 << 0 << 4 << true << 23;
    QTest::newRow("frequency old EN 50160") << 2 << 0 << 4 << false << 32;
    QTest::newRow("frequency EN 50160") << 3 << 0 << 4 << true << 16;
    QTest::newRow("frequency array old EN 50160") << 2 << 0 << 235 << false << 17;
    QTest::newRow("frequency array 10 min") << 4 << 0 << 235 << false << 32;
    QTest::newRow("voltage array EN 50160") << 3 << 0 << 228 << false << 9;
    QTest::newRow("voltage array old EN 50160") << 2 << 0 << 229 << false << 32;
    QTest::newRow("thd 200 ms following") << 1 << 0 << 22 << true << 23;
    QTest::newRow("power") << 4 << 0 << 5 << false << 2;
    QTest::newRow("power 200 ms following") << 1 << 0 << 243 << true << 23;
    QTest::newRow("harmonic voltage") << 4 << 0 << 15 << false << 6;
    QTest::newRow("harmonic current") << 4 << 0 << 16 << false << 10;
    QTest::newRow("harmonic angle") << 4 << 0 << 17 << false << 18;
    QTest::newRow("flicker") << 1 << 0 << 27 << false << 16;
    QTest::newRow("current pair is never a copy") << 1 << 0 << 51 << true << 11;
    QTest::newRow("current thd") << 1 << 0 << 197 << true << 30;
    QTest::newRow("span") << 1 << 0 << 230 << true << 20;
    QTest::newRow("status") << 1 << 0 << 231 << true << 3;
    QTest::newRow("coefficient 0") << 1 << 0 << 232 << true << 0;
    QTest::newRow("coefficient 1") << 1 << 0 << 233 << true << 1;
    QTest::newRow("second status") << 1 << 0 << 254 << true << 3;
    QTest::newRow("crest factor U") << 4 << 0 << 2 << false << 15;
    QTest::newRow("cos phi") << 4 << 0 << 9 << false << 15;
    QTest::newRow("PF") << 4 << 0 << 10 << false << 15;
    QTest::newRow("unbalance U") << 4 << 0 << 25 << false << 15;
    QTest::newRow("unbalance I") << 4 << 0 << 26 << false << 15;
    QTest::newRow("K-factor") << 4 << 0 << 24 << false << 15;
    QTest::newRow("TID I") << 4 << 0 << 32 << false << 15;
    QTest::newRow("unbalance U2/U1") << 4 << 0 << 248 << false << 15;
    QTest::newRow("unbalance I2/I1") << 4 << 0 << 252 << false << 15;
    QTest::newRow("tan phi") << 4 << 0 << 11 << false << 2;
    QTest::newRow("energy S") << 4 << 0 << 14 << false << 2;
    QTest::newRow("temperature") << 4 << 0 << 36 << false << 2;
    QTest::newRow("tan phi L+") << 4 << 0 << 45 << false << 2;
    QTest::newRow("energy QL+") << 4 << 0 << 46 << false << 2;
    QTest::newRow("energy S 15 min") << 4 << 0 << 195 << false << 2;
    QTest::newRow("tan phi C- 15 min") << 4 << 0 << 203 << false << 2;
    QTest::newRow("energy 15 min last") << 4 << 0 << 222 << false << 2;
    QTest::newRow("tan phi 10 s") << 4 << 0 << 239 << false << 2;
    QTest::newRow("DC voltage") << 4 << 0 << 20 << false << 6;
    QTest::newRow("interharmonic voltage") << 4 << 0 << 29 << false << 6;
    QTest::newRow("control signal UR2") << 4 << 0 << 34 << false << 6;
    QTest::newRow("DC voltage between lines") << 4 << 0 << 202 << false << 6;
    QTest::newRow("line-to-line voltage") << 4 << 0 << 234 << false << 6;
    QTest::newRow("symmetrical U0") << 4 << 0 << 245 << false << 6;
    QTest::newRow("symmetrical U2") << 4 << 0 << 247 << false << 6;
    QTest::newRow("DC current") << 4 << 0 << 21 << false << 10;
    QTest::newRow("interharmonic current") << 4 << 0 << 30 << false << 10;
    QTest::newRow("symmetrical I0") << 4 << 0 << 249 << false << 10;
    QTest::newRow("symmetrical I2") << 4 << 0 << 251 << false << 10;
    QTest::newRow("flicker Plt") << 4 << 0 << 28 << false << 16;
    QTest::newRow("line-to-line voltage 200 ms following") << 1 << 0 << 234 << true << 23;
    QTest::newRow("symmetrical I2 200 ms following") << 1 << 0 << 251 << true << 23;
    QTest::newRow("harmonic angle 200 ms following") << 1 << 0 << 17 << true << 23;
    QTest::newRow("frequency 10 s on its own") << 1 << 0 << 235 << true << 32;
    QTest::newRow("control signal array 200 ms") << 1 << 0 << 228 << true << 32;
    QTest::newRow("largest code") << 3 << 0 << 255 << false << 32;
    QTest::newRow("unknown") << 4 << 0 << 37 << false << 32;
}

void TstAggregateSchemas::storedDataTypes()
{
    QFETCH(int, code);
    QFETCH(int, frequency);
    QFETCH(int, measure);
    QFETCH(bool, following);
    QFETCH(int, type);

    QCOMPARE(
        int(Vtl15CestA1Schema::storedDataType(code, quint8(frequency), quint8(measure), following)),
        type);
}

void TstAggregateSchemas::availability_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("power15");
    QTest::addColumn<bool>("tanPhi15");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("available");

    // Thresholds: 114 from 1.9, power from 1.10, extended power from 1.12.
    QTest::newRow("114 at 1.10 (numeric compare)")
        << 114 << "1.10" << false << false << true << true;
    QTest::newRow("115 at 1.8") << 115 << "1.8" << false << false << true << false;
    QTest::newRow("209 tan phi") << 209 << "1.0" << false << true << true << true;
    QTest::newRow("222 no tan phi") << 222 << "1.0" << true << false << true << false;
    QTest::newRow("236 new firmware, extended") << 236 << "1.12" << true << false << true << true;
    QTest::newRow("236 new firmware, not extended")
        << 236 << "1.11" << true << false << true << false;
    QTest::newRow("236 old firmware") << 236 << "1.9" << true << false << true << true;
    QTest::newRow("236 old firmware, no norm") << 236 << "1.9" << false << false << true << false;
    QTest::newRow("237 power norm") << 237 << "1.0" << true << false << true << true;
    QTest::newRow("238 no power norm") << 238 << "1.0" << false << false << true << false;
    QTest::newRow("239 unsupported firmware") << 239 << "1.0" << false << true << false << true;
    QTest::newRow("239 supported firmware") << 239 << "1.0" << false << true << true << false;
    QTest::newRow("242 power firmware") << 242 << "1.10" << true << false << true << true;
    QTest::newRow("243 old firmware") << 243 << "1.9" << true << false << true << false;
    QTest::newRow("254") << 254 << "9.9" << true << true << true << false;
    QTest::newRow("voltage") << 0 << "0.1" << false << false << false << true;
}

void TstAggregateSchemas::availability()
{
    QFETCH(int, measure);
    QFETCH(QString, firmware);
    QFETCH(bool, power15);
    QFETCH(bool, tanPhi15);
    QFETCH(bool, supported);
    QFETCH(bool, available);

    FixtureSettings point;
    point.firmware = firmware;
    point.power15 = power15;
    point.tanPhi15 = tanPhi15;
    point.firmwareSupported = supported;
    point.thresholds = {{Vtl15IestA1SchemaSettings::FirmwareFeature_Measure114, "1.9"},
                        {Vtl15IestA1SchemaSettings::FirmwareFeature_Power, "1.10"},
                        {Vtl15IestA1SchemaSettings::FirmwareFeature_PowerExtended, "1.12"}};
    QCOMPARE(Vtl15CestA1Schema(point).isAvailable(quint8(measure)), available);

    // Without the recording model's thresholds the firmware-bound quantities are not available.
    point.thresholds.clear();
    if (measure == 114 || measure == 115 || measure == 242 || measure == 243)
        QVERIFY(!Vtl15CestA1Schema(point).isAvailable(quint8(measure)));
}

void TstAggregateSchemas::secondStatusColumnOfSeparateFamilies()
{
    const FixtureSettings point = separatePoint();
    QVERIFY(!Vtl15CestA1Schema(point).isAvailable(254));
    QVERIFY(Vtl15CestA1SchemaSeparateUser(point).isAvailable(254));
    QVERIFY(Vtl15CestA1SchemaSeparateStandard(point).isAvailable(254));
    QVERIFY(SchemaSeparateFastStream(point).isAvailable(254));
    QVERIFY(SchemaSeparateFastStreamAll(point).isAvailable(254));
    QVERIFY(Vtl15CestA1SchemaSeparateAll(point).isAvailable(254));
}

void TstAggregateSchemas::fixedListSizes()
{
    const FixtureSettings point;
    const Vtl15CestA1Schema plain(point);
    QCOMPARE(plain.measureTypes().size(), 89);
    QCOMPARE(plain.channels(), QVector<quint8>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}));
    QCOMPARE(plain.valueKinds(), QVector<qint32>({128, 129, 130, 131}));
    QCOMPARE(Vtl15CestA1SchemaSeparateUser(point).measureTypes().size(), 61);
    const Vtl15CestA1SchemaSeparateStandard standard(point);
    QCOMPARE(standard.measureTypes().size(), 47);
    QCOMPARE(standard.presentationMeasureTypes().size(), 58);
    QCOMPARE(standard.valueKinds(), QVector<qint32>({130, 131}));
    QCOMPARE(SchemaSeparateFastStream(point).measureTypes().size(), 20);
    const SchemaSeparateFastStreamAll all(point);
    QCOMPARE(all.measureTypes().size(), 58);
    QCOMPARE(all.presentationMeasureTypes(), standard.presentationMeasureTypes());
    for (const Vtl15CestA1Schema* schema :
         std::initializer_list<const Vtl15CestA1Schema*>{&plain, &standard, &all}) {
        QVector<quint8> a = schema->measureTypes();
        QVector<quint8> b = schema->presentationMeasureTypes();
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QVERIFY(std::adjacent_find(a.begin(), a.end()) == a.end());
        if (schema != &standard)
            QCOMPARE(a, b);
    }
}

void TstAggregateSchemas::fixedListsInTheirOrder_data()
{
    // The order of the storage list is the order of the fields in a stored row.
    QTest::addColumn<int>("family"); // 0 plain, 1 user, 2 standard, 3 fast stream, 4 both
    QTest::addColumn<QVector<int>>("storage");
    QTest::addColumn<QVector<int>>("presentation");
    QTest::newRow("plain")
        << 0
        << QVector<int>{235, 4,   0,   234, 1,   2,   3,   5,   236, 6,   128, 237, 7,   238, 8,
                        129, 196, 9,   10,  11,  239, 12,  221, 240, 222, 13,  241, 14,  195, 15,
                        16,  17,  18,  19,  20,  202, 21,  22,  23,  24,  245, 246, 247, 25,  248,
                        249, 250, 251, 26,  252, 27,  28,  29,  30,  31,  32,  228, 33,  229, 34,
                        36,  114, 115, 112, 113, 242, 243, 45,  203, 204, 205, 209, 210, 211, 212,
                        213, 214, 215, 216, 46,  206, 207, 208, 217, 218, 219, 220, 51,  197}
        << QVector<int>{4,   235, 0,   234, 20,  202, 1,   21,  27,  28,  25,  248, 245, 246, 247,
                        26,  252, 249, 250, 251, 2,   3,   22,  23,  197, 15,  16,  17,  18,  19,
                        31,  32,  29,  30,  228, 33,  229, 34,  24,  10,  9,   11,  239, 45,  209,
                        213, 203, 210, 214, 204, 211, 215, 205, 212, 216, 5,   236, 112, 113, 114,
                        242, 115, 243, 6,   128, 237, 8,   129, 196, 7,   238, 12,  221, 240, 222,
                        13,  241, 46,  217, 206, 218, 207, 219, 208, 220, 14,  195, 36,  51};
    QTest::newRow("user") << 1
                          << QVector<int>{0,   234, 1,   2,   3,   4,   5,   6,   128, 7,   8,
                                          129, 9,   10,  11,  12,  240, 13,  241, 14,  15,  16,
                                          17,  18,  19,  20,  202, 21,  22,  23,  24,  245, 246,
                                          247, 25,  248, 249, 250, 251, 26,  252, 27,  28,  29,
                                          30,  31,  32,  33,  34,  114, 115, 36,  45,  203, 204,
                                          205, 46,  206, 207, 208, 51}
                          << QVector<int>{4,   0,   234, 20, 202, 1,   21,  27,  28,  25,  248,
                                          245, 246, 247, 26, 252, 249, 250, 251, 2,   3,   22,
                                          23,  15,  16,  17, 18,  19,  31,  32,  29,  30,  33,
                                          34,  24,  10,  9,  11,  45,  203, 204, 205, 5,   114,
                                          115, 6,   128, 8,  129, 7,   12,  240, 13,  241, 46,
                                          206, 207, 208, 14, 36,  51};
    QTest::newRow("standard") << 2 << QVector<int>{0,   234, 4,   235, 1,   10,  236, 237, 7,   238,
                                                   239, 12,  240, 221, 222, 14,  15,  16,  22,  245,
                                                   246, 247, 25,  248, 27,  28,  29,  228, 229, 112,
                                                   113, 242, 243, 209, 210, 211, 212, 213, 214, 215,
                                                   216, 217, 218, 219, 220, 51,  197}
                              << QVector<int>{4,   235, 0,   234, 1,   27,  28,  25,  248, 245,
                                              246, 247, 22,  23,  197, 15,  16,  29,  228, 229,
                                              10,  9,   239, 209, 213, 210, 214, 211, 215, 212,
                                              216, 5,   236, 112, 113, 114, 242, 115, 243, 6,
                                              128, 237, 8,   129, 196, 7,   238, 12,  221, 240,
                                              222, 217, 218, 219, 220, 14,  195, 51};
    QTest::newRow("fast stream") << 3 << QVector<int>{0,  234, 1,   5,   128, 7,  129, 9,   15,  16,
                                                      22, 23,  245, 246, 247, 25, 248, 114, 115, 51}
                                 << QVector<int>{0,  234, 1, 25, 248, 245, 246, 247, 22, 23,
                                                 15, 16,  9, 5,  114, 115, 128, 129, 7,  51};
    QTest::newRow("fast stream with standard")
        << 4
        << QVector<int>{0,   234, 4,   235, 1,   10,  5,   236, 128, 6,   237, 7,   238, 129, 196,
                        8,   9,   239, 12,  240, 221, 222, 14,  195, 15,  16,  22,  23,  245, 246,
                        247, 25,  248, 27,  28,  29,  228, 229, 114, 115, 112, 113, 242, 243, 209,
                        210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 51,  197}
        << QVector<int>{4,   235, 0,   234, 1,   27,  28,  25,  248, 245, 246, 247, 22,  23,  197,
                        15,  16,  29,  228, 229, 10,  9,   239, 209, 213, 210, 214, 211, 215, 212,
                        216, 5,   236, 112, 113, 114, 242, 115, 243, 6,   128, 237, 8,   129, 196,
                        7,   238, 12,  221, 240, 222, 217, 218, 219, 220, 14,  195, 51};
}

void TstAggregateSchemas::fixedListsInTheirOrder()
{
    QFETCH(int, family);
    QFETCH(QVector<int>, storage);
    QFETCH(QVector<int>, presentation);
    const FixtureSettings point;
    std::unique_ptr<Vtl15CestA1Schema> schema;
    switch (family) {
    case 0: schema = std::make_unique<Vtl15CestA1Schema>(point); break;
    case 1: schema = std::make_unique<Vtl15CestA1SchemaSeparateUser>(point); break;
    case 2: schema = std::make_unique<Vtl15CestA1SchemaSeparateStandard>(point); break;
    case 3: schema = std::make_unique<SchemaSeparateFastStream>(point); break;
    default: schema = std::make_unique<SchemaSeparateFastStreamAll>(point); break;
    }
    const auto codes = [](const QVector<quint8>& list) {
        return QVector<int>(list.cbegin(), list.cend());
    };
    QCOMPARE(codes(schema->measureTypes()), storage);
    QCOMPARE(codes(schema->presentationMeasureTypes()), presentation);
}

void TstAggregateSchemas::schemaOfAVariant_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("variant");
    // 0 none, 1 plain, 2 user, 3 standard, 4 fast stream, 5 fast stream with standard, 6 all.
    QTest::addColumn<int>("schema");
    QTest::newRow("variant 0") << true << 0 << 2;
    QTest::newRow("variant 1") << true << 1 << 3;
    QTest::newRow("variant 2") << true << 2 << 4;
    QTest::newRow("variant 3") << true << 3 << 5;
    QTest::newRow("variant 4") << true << 4 << 6;
    QTest::newRow("variant 5") << true << 5 << 0;
    QTest::newRow("variant -1") << true << -1 << 0;
    QTest::newRow("firmware not supported, variant 1") << false << 1 << 1;
    QTest::newRow("firmware not supported, variant 5") << false << 5 << 1;
}

void TstAggregateSchemas::schemaOfAVariant()
{
    QFETCH(bool, supported);
    QFETCH(int, variant);
    QFETCH(int, schema);
    FixtureSettings settings = separatePoint();
    settings.firmwareSupported = supported;
    const std::unique_ptr<Vtl15IestASchema> made = createA1Schema(settings, variant);
    const Vtl15IestASchema* p = made.get();
    int kind = 0;
    if (dynamic_cast<const Vtl15CestA1SchemaSeparateUser*>(p))
        kind = 2;
    else if (dynamic_cast<const Vtl15CestA1SchemaSeparateStandard*>(p))
        kind = 3;
    else if (dynamic_cast<const SchemaSeparateFastStream*>(p))
        kind = 4;
    else if (dynamic_cast<const SchemaSeparateFastStreamAll*>(p))
        kind = 5;
    else if (dynamic_cast<const Vtl15CestA1SchemaSeparateAll*>(p))
        kind = 6;
    else if (dynamic_cast<const Vtl15CestA1Schema*>(p))
        kind = 1;
    QCOMPARE(kind, schema);
    // Only the separate families carry the second status column.
    if (p)
        QCOMPARE(p->isAvailable(254), schema >= 2);
}

VTL_TEST_MAIN_CORE(TstAggregateSchemas)
#include "tst_aggregateschemas.moc"
