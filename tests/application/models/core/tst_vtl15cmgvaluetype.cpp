/*
 * Checks the packed key that identifies a measured quantity: its bytes, equality, hash and the
 * rules derived from its codes. Type, channel, value and harmonic order form the identity, while
 * the calculated and alternate flags travel along without being compared or hashed. The later
 * tests cover the averaging that applies to a measure type, which values are statistics and which
 * types show an order.
 */
#include "Vtl15CmgValueType.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <cstring>

using namespace Vtl15;

namespace {

// Exposes the raw memory, which makes the nine-byte size and the position of each field part of
// what is tested.
QByteArray bytesOf(const Vtl15CmgValueType& valueType)
{
    return QByteArray(reinterpret_cast<const char*>(&valueType), int(sizeof(valueType)));
}

} // namespace

class TstVtl15CmgValueType : public QObject
{
    Q_OBJECT

private slots:
    void defaultAndConstructedBytes()
    {
        // Type, channel, the low value byte and the order are ff by default; the upper value bytes
        // and the two flags are zero.
        QCOMPARE(bytesOf(Vtl15CmgValueType()).toHex(), QByteArray("ffffff000000ff0000"));
        // The value is stored unaligned, little-endian, right after the two code bytes.
        QCOMPARE(bytesOf(Vtl15CmgValueType(MTVoltageHarmonics, MeasureChannel_L1, 0x01020304, 5,
                                           true, true))
                     .toHex(),
                 QByteArray("0f0704030201050101"));
    }

    void bytewiseCopyRoundTrips()
    {
        const Vtl15CmgValueType original(MTCurrent, MeasureChannel_N, 130, -1, true, false);
        Vtl15CmgValueType copy;
        // Copying raw bytes is valid only while the type stays trivially copyable, so a member
        // with its own copy logic would break this use.
        std::memcpy(&copy, &original, sizeof(copy));
        QCOMPARE(copy, original);
        // Equality skips the flags, so the comparison above would pass even if they had been lost.
        QVERIFY(copy.calculated());
        QVERIFY(!copy.alternate());
        QCOMPARE(copy.harmonicOrder(), qint8(-1));
    }

    void orderByteOf255MeansNoOrder()
    {
        // The order is kept in one signed byte, where 255 and -1 have the same bits.
        QCOMPARE(Vtl15CmgValueType(MTCurrent, 7, 131, 255), Vtl15CmgValueType(MTCurrent, 7, 131));
    }

    void equality_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("a");
        QTest::addColumn<Vtl15CmgValueType>("b");
        QTest::addColumn<bool>("equal");
        // Each row below departs from this key in one part; the flags row changes both flags and
        // must still be equal.
        const Vtl15CmgValueType base(MTPowerP, MeasureChannel_L2, 130, -1, false, false);
        QTest::newRow("flags ignored")
            << base << Vtl15CmgValueType(MTPowerP, MeasureChannel_L2, 130, -1, true, true) << true;
        QTest::newRow("type") << base << Vtl15CmgValueType(MTPowerS, MeasureChannel_L2, 130)
                              << false;
        QTest::newRow("channel") << base << Vtl15CmgValueType(MTPowerP, MeasureChannel_L3, 130)
                                 << false;
        QTest::newRow("value") << base << Vtl15CmgValueType(MTPowerP, MeasureChannel_L2, 129)
                               << false;
        QTest::newRow("order") << base << Vtl15CmgValueType(MTPowerP, MeasureChannel_L2, 130, 0)
                               << false;
    }

    void equality()
    {
        QFETCH(Vtl15CmgValueType, a);
        QFETCH(Vtl15CmgValueType, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(a != b, !equal);
        // Unequal keys may share a hash, so the hashes are compared only for equal ones.
        if (equal)
            QCOMPARE(qHash(a), qHash(b));
    }

    // The key holds type, channel, value and order in one byte each, from high to low: 15, 7, 130
    // and 3 give 0x0F078203. The order must be cut to its byte first, since a sign-extended -1
    // would set every bit and hide the other three.
    void hash_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("harmonic") << Vtl15CmgValueType(15, 7, 130, 3) << 0x0F078203u;
        // Without an order the key keeps its type, channel and value instead of all ones.
        QTest::newRow("no order") << Vtl15CmgValueType(0, 0, 130, -1) << 0x000082FFu;
        QTest::newRow("default") << Vtl15CmgValueType() << 0xFFFFFFFFu;
        QTest::newRow("flags") << Vtl15CmgValueType(1, 10, 128, -1, true, true) << 0x010A80FFu;
    }

    void hash()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(quint32, hash);
        QCOMPARE(valueType.hash(), hash);
        QCOMPARE(qHash(valueType), uint(hash));
        // The seed is applied by XOR after the key is complete.
        QCOMPARE(qHash(valueType, 0x55u), uint(hash) ^ 0x55u);
    }

    // Builds every combination of 60 types, the channels up to AC and four values, all without an
    // order. Type, channel and value fill separate bytes, so there must be as many hashes as keys;
    // a collision would make the first count fall short.
    void seriesWithoutOrderSpreadOverDistinctHashes()
    {
        QSet<uint> hashes;
        QSet<Vtl15CmgValueType> keys;
        int count = 0;
        for (int type = 0; type < 60; ++type) {
            for (int channel = 0; channel <= MeasureChannel_AC; ++channel) {
                for (int value = 128; value <= 131; ++value) {
                    const Vtl15CmgValueType key(quint8(type), quint8(channel), value);
                    hashes.insert(qHash(key));
                    keys.insert(key);
                    ++count;
                }
            }
        }
        QCOMPARE(hashes.size(), count);
        QCOMPARE(keys.size(), count);
        // The stored key has no calculated flag, and the lookup with the flag set must still find
        // it.
        QVERIFY(keys.contains(Vtl15CmgValueType(MTVoltage, MeasureChannel_L1N, 130, -1, true)));
    }

    // Three rules meet here. Pst and Plt have a lower limit, 13 and 17, which raises shorter
    // averagings and leaves longer ones and 255, not set, alone. Some types have a fixed averaging
    // that replaces whatever is given. All the unlisted types tried keep the given one, such as 4
    // for one second.
    void effectiveAveraging_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("expected");
        QTest::newRow("pst raised") << int(MTVoltagePst) << int(Averaging_1s) << 13;
        QTest::newRow("pst at floor") << int(MTVoltagePst) << 13 << 13;
        QTest::newRow("pst longer") << int(MTVoltagePst) << int(Averaging_60min) << 16;
        // 255 is numerically above the limit, and it must stay the mark for no averaging.
        QTest::newRow("pst not set") << int(MTVoltagePst) << 255 << 255;
        QTest::newRow("plt raised") << int(MTVoltagePlt) << int(Averaging_60min) << 17;
        QTest::newRow("plt not set") << int(MTVoltagePlt) << 255 << 255;
        QTest::newRow("plt at floor") << int(MTVoltagePlt) << 17 << 17;
        QTest::newRow("plt longer") << int(MTVoltagePlt) << 18 << 18;
        QTest::newRow("113") << 113 << int(Averaging_1s) << 13;
        QTest::newRow("208 unlisted") << 208 << int(Averaging_1s) << 4;
        QTest::newRow("209") << 209 << int(Averaging_1s) << 13;
        QTest::newRow("196") << 196 << int(Averaging_1s) << 14;
        QTest::newRow("197 unlisted") << 197 << int(Averaging_1s) << 4;
        QTest::newRow("236") << 236 << int(Averaging_1s) << 14;
        QTest::newRow("240 unlisted") << 240 << int(Averaging_1s) << 4;
        QTest::newRow("241 unlisted") << 241 << int(Averaging_1s) << 4;
        QTest::newRow("242") << 242 << int(Averaging_1s) << 14;
        QTest::newRow("112") << 112 << int(Averaging_1s) << 13;
        // The given 60 minutes, code 16, drops to 13, so this type has a fixed averaging and not a
        // lower limit.
        QTest::newRow("212") << 212 << int(Averaging_60min) << 13;
        QTest::newRow("195") << 195 << int(Averaging_1min) << 14;
        QTest::newRow("213") << 213 << int(Averaging_10min) << 14;
        // A fixed averaging applies even when none was given.
        QTest::newRow("222") << 222 << 255 << 14;
        QTest::newRow("239") << 239 << int(Averaging_1s) << 14;
        QTest::newRow("243") << 243 << int(Averaging_1s) << 14;
        QTest::newRow("228") << 228 << int(Averaging_10min) << 5;
        QTest::newRow("229") << 229 << int(Averaging_10min) << 5;
        QTest::newRow("frequency 10 s") << int(MTVoltageFreq10Sec) << int(Averaging_10min) << 7;
        QTest::newRow("voltage") << int(MTVoltage) << int(Averaging_3s) << 5;
        QTest::newRow("223 unlisted") << 223 << int(Averaging_1s) << 4;
    }

    void effectiveAveraging()
    {
        QFETCH(int, measureType);
        QFETCH(int, given);
        QFETCH(int, expected);
        const Vtl15CmgValueType valueType(quint8(measureType), MeasureChannel_L1N, 130);
        // The cast lets the table pass codes such as 18 and 255 as plain numbers.
        QCOMPARE(int(Vtl15CmgValueType::effectiveAveraging(valueType, Averaging(given))), expected);
    }

    // The codes 128, 130 and 131 count as statistics, as do 252 and 254, while the neighbours 127,
    // 132, 253 and 255 do not. Type 37 on channel 3 is an exception in which even the average 130
    // is refused.
    void isStatisticValue_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("statistic");
        QTest::newRow("polyphase rvc") << 37 << 3 << 130 << false;
        // Same type and value as the row above, so the channel alone turns the answer.
        QTest::newRow("rvc on phase") << 37 << 0 << 130 << true;
        QTest::newRow("average") << 5 << 7 << 130 << true;
        QTest::newRow("minimum") << 5 << 7 << 128 << true;
        QTest::newRow("instantaneous") << 5 << 7 << 131 << true;
        QTest::newRow("132") << 5 << 7 << 132 << false;
        QTest::newRow("127") << 5 << 7 << 127 << false;
        QTest::newRow("252") << 5 << 7 << 252 << true;
        QTest::newRow("any") << 5 << 7 << 254 << true;
        QTest::newRow("none") << 5 << 7 << 255 << false;
        QTest::newRow("253") << 5 << 7 << 253 << false;
        QTest::newRow("voltage 252") << 0 << 0 << 252 << true;
        QTest::newRow("event kind") << 5 << 7 << 1 << false;
        // 137 is a per-phase dip on L3, not a statistic, though near the statistics codes.
        QTest::newRow("per-phase dip") << 0 << 0 << 137 << false;
        QTest::newRow("voltage average") << 0 << 0 << 130 << true;
    }

    void isStatisticValue()
    {
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(bool, statistic);
        QCOMPARE(Vtl15CmgValueType(quint8(measureType), quint8(channel), value).isStatisticValue(),
                 statistic);
    }

    // Runs through all 256 type codes, so a type that wrongly gains or loses the order shows up in
    // the list, not just the expected ones.
    void showsHarmonicOrder()
    {
        QList<int> ordered;
        for (int type = 0; type < 256; ++type) {
            if (Vtl15CmgValueType(quint8(type), 0, 130).showsHarmonicOrder())
                ordered.append(type);
        }
        QCOMPARE(ordered, (QList<int>{15, 16, 17, 18, 19, 29, 30}));
    }

    void settersAndMetaType()
    {
        Vtl15CmgValueType valueType;
        valueType.setChannel(MeasureChannel_L3PE);
        QCOMPARE(valueType.channel(), MeasureChannel_L3PE);
        // The remaining fields must still hold their defaults after the channel is set.
        QCOMPARE(valueType.measureType(), MTUnknown);
        QCOMPARE(valueType.value(), 255);

        const int id = qRegisterMetaType<Vtl15CmgValueType>();
        QCOMPARE(QByteArray(QMetaType::typeName(id)), QByteArray("Vtl15::Vtl15CmgValueType"));
        // Storing the key in a QVariant needs its meta type declaration; the round trip must
        // return an equal key.
        const QVariant variant = QVariant::fromValue(Vtl15CmgValueType(MTCurrent, 8, 129));
        QCOMPARE(variant.value<Vtl15CmgValueType>(), Vtl15CmgValueType(MTCurrent, 8, 129));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgValueType)
#include "tst_vtl15cmgvaluetype.moc"
