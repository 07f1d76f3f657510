/*
 * Checks a key that extends a value type with an averaging and a unit. Equality uses all three,
 * but the hash leaves the averaging out and can lose the unit, so containers rely on equality to
 * separate such keys. The log text prints that hash, and one test covers the rule that picks out
 * short alternate averages.
 */
#include "Vtl15CmgValueTypeWithUnit.h"
#include "VtlTest.h"

#include <QtCore/QHash>

using namespace Vtl15;

class TstVtl15CmgValueTypeWithUnit : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const Vtl15CmgValueTypeWithUnit key;
        QCOMPARE(key.valueType(), Vtl15CmgValueType());
        QCOMPARE(key.averaging(), undefinedAveraging);
        // The number is fixed as well as the name, because 255 is the code used for an averaging
        // that is not set.
        QCOMPARE(int(undefinedAveraging), 255);
        QCOMPARE(key.unit(), 7);
    }

    void copyKeepsAllFields()
    {
        const Vtl15CmgValueType valueType(MTCurrent, MeasureChannel_L2, 130, -1, false, true);
        const Vtl15CmgValueTypeWithUnit original(valueType, Averaging_10min, 2);
        Vtl15CmgValueTypeWithUnit assigned;
        assigned = original;
        const Vtl15CmgValueTypeWithUnit copied(original);
        for (const Vtl15CmgValueTypeWithUnit& key : {assigned, copied}) {
            QCOMPARE(key, original);
            // Two keys that differ in this flag are still equal, so it needs its own check;
            // isShortAlternateAverage() depends on it.
            QVERIFY(key.valueType().alternate());
            QCOMPARE(key.averaging(), Averaging_10min);
            QCOMPARE(key.unit(), 2);
        }
    }

    void equality()
    {
        const Vtl15CmgValueType valueType(MTPowerP, MeasureChannel_Total, 130);
        const Vtl15CmgValueTypeWithUnit key(valueType, Averaging_1min, 0);
        // The flags of the inner value type stay out of this comparison too.
        QVERIFY(key
                == Vtl15CmgValueTypeWithUnit(
                    Vtl15CmgValueType(MTPowerP, MeasureChannel_Total, 130, -1, true, true),
                    Averaging_1min, 0));
        // Averaging and unit are each changed alone, so neither can be dropped from the comparison
        // unnoticed.
        QVERIFY(key != Vtl15CmgValueTypeWithUnit(valueType, Averaging_3min, 0));
        QVERIFY(key != Vtl15CmgValueTypeWithUnit(valueType, Averaging_1min, 1));
        QVERIFY(
            key
            != Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(MTPowerP, 14, 129), Averaging_1min, 0));
    }

    // The unit is moved up by 4 bits and joined to the value type's hash by OR: 0x0F078203 with
    // unit 2 gives 0x0F078223. Without an order the low byte is already FF, so unit 1 changes
    // nothing and such keys collide across units.
    void hash_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<int>("unit");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("harmonic, unit 0") << Vtl15CmgValueType(15, 7, 130, 3) << 0 << 0x0F078203u;
        QTest::newRow("harmonic, unit 2") << Vtl15CmgValueType(15, 7, 130, 3) << 2 << 0x0F078223u;
        QTest::newRow("no order, unit 1") << Vtl15CmgValueType(0, 0, 130, -1) << 1 << 0x000082FFu;
        QTest::newRow("no order, unit 0") << Vtl15CmgValueType(1, 2, 131, -1) << 0 << 0x010283FFu;
    }

    void hash()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(int, unit);
        QFETCH(quint32, hash);
        // The averaging is 13 in every row and leaves no trace in the expected hashes.
        const Vtl15CmgValueTypeWithUnit key(valueType, Averaging_10min, unit);
        QCOMPARE(key.hash(), hash);
        QCOMPARE(qHash(key, 3u), uint(hash) ^ 3u);
    }

    // With one unit and one averaging, channel and value alone must separate the hashes. Ten
    // channels, 0 to 9, with three values each make 30 keys.
    void columnsWithoutOrderKeepTheirOwnHashBuckets()
    {
        QHash<Vtl15CmgValueTypeWithUnit, int> columns;
        QSet<uint> hashes;
        int count = 0;
        for (int channel = 0; channel <= MeasureChannel_L3; ++channel) {
            for (int value = 128; value <= 130; ++value) {
                const Vtl15CmgValueTypeWithUnit key(
                    Vtl15CmgValueType(MTVoltage, quint8(channel), value), Averaging_10min, 0);
                // Stores the running position as the value, counted through the three values of a
                // channel before the next channel starts.
                columns.insert(key, count++);
                hashes.insert(qHash(key));
            }
        }
        QCOMPARE(columns.size(), count);
        QCOMPARE(hashes.size(), count);
        // Channel 1 with 129 is the second value of the second channel: 1 * 3 + 1 is 4.
        QCOMPARE(columns.value(Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(MTVoltage, 1, 129),
                                                         Averaging_10min, 0)),
                 4);
    }

    // The answer is true for mode 3, an alternate value and the averaging codes 4, 5, 6, 7 or 9.
    // Code 8 lies inside that range but is refused, so a plain range check would not do. Each of
    // the last four rows breaks another single condition.
    void isShortAlternateAverage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1 s") << 3 << int(MTVoltage) << true << 4 << true;
        QTest::newRow("3 s") << 3 << int(MTCurrent) << true << 5 << true;
        QTest::newRow("5 s") << 3 << int(MTPowerP) << true << 6 << true;
        QTest::newRow("10 s") << 3 << int(MTVoltage) << true << 7 << true;
        QTest::newRow("30 s") << 3 << int(MTVoltage) << true << 9 << true;
        QTest::newRow("15 s") << 3 << int(MTVoltage) << true << 8 << false;
        QTest::newRow("200 ms") << 3 << int(MTVoltage) << true << 3 << false;
        QTest::newRow("1 min") << 3 << int(MTVoltage) << true << 10 << false;
        QTest::newRow("10 min") << 3 << int(MTVoltage) << true << 13 << false;
        QTest::newRow("not alternate") << 3 << int(MTVoltage) << false << 4 << false;
        QTest::newRow("other mode") << 2 << int(MTVoltage) << true << 4 << false;
        // Both frequency types are refused even with an averaging that other types accept.
        QTest::newRow("frequency") << 3 << int(MTVoltageFreq) << true << 4 << false;
        QTest::newRow("frequency 10 s") << 3 << int(MTVoltageFreq10Sec) << true << 7 << false;
    }

    void isShortAlternateAverage()
    {
        QFETCH(int, mode);
        QFETCH(int, measureType);
        QFETCH(bool, alternate);
        QFETCH(int, averaging);
        QFETCH(bool, expected);
        const Vtl15CmgValueTypeWithUnit key(
            Vtl15CmgValueType(quint8(measureType), 0, 130, -1, false, alternate),
            Averaging(averaging), 0);
        QCOMPARE(key.isShortAlternateAverage(mode), expected);
    }

    void logText()
    {
        const Vtl15CmgValueTypeWithUnit key(Vtl15CmgValueType(15, 7, 130, 3), Averaging_10min, 2);
        QString text;
        // The temporary stream ends with this statement, so the text is complete when it is read
        // below. The second item shows that automatic spacing still works after the key has been
        // written.
        QDebug(&text) << key << "next";
        // 252150307 is 0x0F078223, the hash with unit 2 included, so the text does not spell out
        // type and channel. The last space comes from QDebug, which adds one after each item.
        QCOMPARE(text, QStringLiteral("ValueType: 252150307 Averaging: 13, Unit: 2 next "));
    }

    void metaType()
    {
        const int id = qRegisterMetaType<Vtl15CmgValueTypeWithUnit>();
        QCOMPARE(QByteArray(QMetaType::typeName(id)),
                 QByteArray("Vtl15::Vtl15CmgValueTypeWithUnit"));
        const Vtl15CmgValueTypeWithUnit key(Vtl15CmgValueType(1, 2, 3), Averaging_3s, 4);
        // Equality covers averaging and unit, so this shows that both survive the trip through
        // QVariant.
        QCOMPARE(QVariant::fromValue(key).value<Vtl15CmgValueTypeWithUnit>(), key);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgValueTypeWithUnit)
#include "tst_vtl15cmgvaluetypewithunit.moc"
