/*
 * Checks a hash key made of an instant and a value type. Equality uses both parts, while the hash
 * is taken from the time alone, so different quantities at one instant share a hash and are told
 * apart by equality. The last test puts both rules to work in a QHash.
 */
#include "Vtl15CmgTimedValueType.h"
#include "VtlTest.h"

#include <QtCore/QHash>

using namespace Vtl15;

class TstVtl15CmgTimedValueType : public QObject
{
    Q_OBJECT

private slots:
    void equality()
    {
        const Vtl15CmtDateTime instant(1'600'000'000'123'456'789ull);
        const Vtl15CmgValueType voltage(MTVoltage, MeasureChannel_L1N, 130);
        const Vtl15CmgTimedValueType key(instant, voltage);
        QCOMPARE(key.time(), instant);
        QCOMPARE(key.valueType(), voltage);
        QVERIFY(key
                == Vtl15CmgTimedValueType(
                    instant, Vtl15CmgValueType(MTVoltage, MeasureChannel_L1N, 130, -1, true)));
        // One nanosecond is enough to make keys differ, although the hash drops the low ten bits
        // of the time.
        QVERIFY(key
                != Vtl15CmgTimedValueType(Vtl15CmtDateTime(instant.nanoseconds() + 1), voltage));
        QVERIFY(key != Vtl15CmgTimedValueType(instant, Vtl15CmgValueType(MTVoltage, 1, 130)));
    }

    // The hash is the nanosecond count shifted right by 10 and cut to 32 bits. So 1023 gives 0 and
    // 1024 gives 1, and 0x0123456789ABCDEF shifts to 0x48D159E26AF3, whose low half is 0x59E26AF3.
    void hash_data()
    {
        QTest::addColumn<quint64>("nanoseconds");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("zero") << quint64(0) << 0u;
        QTest::newRow("below 1024 ns") << quint64(1023) << 0u;
        QTest::newRow("1024 ns") << quint64(1024) << 1u;
        QTest::newRow("truncated to 32 bits") << 0x0123456789ABCDEFull << 0x59E26AF3u;
    }

    void hash()
    {
        QFETCH(quint64, nanoseconds);
        QFETCH(quint32, hash);
        const Vtl15CmgTimedValueType key(Vtl15CmtDateTime(nanoseconds),
                                         Vtl15CmgValueType(MTCurrent, 7, 131));
        QCOMPARE(key.hash(), hash);
        // The seed is combined by XOR, so a seed of 0 leaves the plain hash.
        QCOMPARE(qHash(key, 5u), uint(hash) ^ 5u);
        // The value type does not take part in the hash.
        QCOMPARE(qHash(Vtl15CmgTimedValueType(Vtl15CmtDateTime(nanoseconds), Vtl15CmgValueType())),
                 uint(hash));
    }

    void oneEntryPerInstantAndQuantity()
    {
        QHash<Vtl15CmgTimedValueType, int> points;
        const Vtl15CmtDateTime instant(5'000'000'000ull);
        for (int channel = 0; channel < 3; ++channel)
            points.insert({instant, Vtl15CmgValueType(MTVoltage, quint8(channel), 131)}, channel);
        // Equal to the key of channel 0 because the calculated flag is not compared, so it
        // replaces the value 0 with 10. Three channels plus the later instant leave four entries.
        points.insert({instant, Vtl15CmgValueType(MTVoltage, 0, 131, -1, true)}, 10);
        points.insert({Vtl15CmtDateTime(6'000'000'000ull), Vtl15CmgValueType(MTVoltage, 0, 131)},
                      20);
        QCOMPARE(points.size(), 4);
        QCOMPARE(points.value({instant, Vtl15CmgValueType(MTVoltage, 0, 131)}), 10);
        QCOMPARE(points.value({instant, Vtl15CmgValueType(MTVoltage, 2, 131)}), 2);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgTimedValueType)
#include "tst_vtl15cmgtimedvaluetype.moc"
