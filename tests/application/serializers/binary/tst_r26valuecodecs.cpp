// ctest-variants: de_DE
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"
#include "Vtl15CssmgVectorFloat.h"
#include "VtlTest.h"

#include <limits>

using namespace Vtl15;

// Checks the byte forms of two value codecs: a float kept as signed 16-bit tenths, and a vector of
// floats kept as consecutive 4-byte values. Each codec is built over a pointer to the caller's
// value, so serialize reads through that pointer and deserialize writes through it. The test slots
// compare the returned status and then the bytes or the value, and the refused calls are also
// checked for leaving their target as it was.
class TstR26ValueCodecs : public QObject
{
    Q_OBJECT

private slots:
    // The R26 images round the single-precision product to the nearest integer, halves away from
    // zero; the R35 images truncate positive products. Both live in one codec.
    void float16Rounding_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QByteArray>("bytes");
        const int nearest = Vtl15CssmgFloat16::Rounding_Nearest;
        const int truncate = Vtl15CssmgFloat16::Rounding_TruncatePositive;
        // 230.0 times 10 is 2300, or 0x08FC, written low byte first as fc 08.
        QTest::newRow("230.0") << 230.0f << nearest << QByteArray::fromHex("fc08");
        QTest::newRow("-1.25 away from zero") << -1.25f << nearest << QByteArray::fromHex("f3ff");
        QTest::newRow("1.25 away from zero") << 1.25f << nearest << QByteArray::fromHex("0d00");
        QTest::newRow("0.04 to zero") << 0.04f << nearest << QByteArray::fromHex("0000");
        QTest::newRow("0.7 nearest") << 0.7f << nearest << QByteArray::fromHex("0700");
        // The float nearest to 0.45 lies just below it, yet its product with 10 rounds to exactly
        // 4.5 in single precision and so goes up to 5. A product taken in double would stay near
        // 4.4999999 and give 4.
        QTest::newRow("0.45 single-precision half")
            << 0.45f << nearest << QByteArray::fromHex("0500");
        QTest::newRow("1.29 nearest") << 1.29f << nearest << QByteArray::fromHex("0d00");
        // The product is about 12.9, as in the row above: nearest gives 13, truncation 12.
        QTest::newRow("1.29 truncated for R35") << 1.29f << truncate << QByteArray::fromHex("0c00");
        // The lowest value with a 16-bit form: -32768 tenths, or 0x8000.
        QTest::newRow("-3276.8") << -3276.8f << nearest << QByteArray::fromHex("0080");
    }
    void float16Rounding()
    {
        QFETCH(float, value);
        QFETCH(int, rounding);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QCOMPARE(
            Vtl15CssmgFloat16(&value, 10, Vtl15CssmgFloat16::Rounding(rounding)).serialize(out),
            Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
    }

    // A value with no 16-bit form is refused instead of wrapping to an unrelated number.
    void float16OutOfRangeIsRefused_data()
    {
        QTest::addColumn<float>("value");
        // The product is exactly 32767.5, and rounding it away from zero passes the largest 16-bit
        // value, 32767, by one.
        QTest::newRow("3276.75 rounds to 32768") << 3276.75f;
        QTest::newRow("-3276.86") << -3276.86f;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("huge product overflows float") << 3.0e38f;
    }
    void float16OutOfRangeIsRefused()
    {
        QFETCH(float, value);
        QByteArray out("keep");
        // The expectation has to stand before the call that warns; Qt Test also fails the row if
        // no such message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value out of 16-bit range:"));
        QCOMPARE(Vtl15CssmgFloat16(&value, 10, Vtl15CssmgFloat16::Rounding_Nearest).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }

    void float16ReadsSignedTenths()
    {
        // The bytes f6 ff are 0xFFF6, which is -10 as a signed number and 65526 as an unsigned
        // one.
        float value = 0.0f;
        QCOMPARE(Vtl15CssmgFloat16(&value, 10, Vtl15CssmgFloat16::Rounding_Nearest)
                     .deserialize(QByteArray::fromHex("f6ff")),
                 Status_Ok);
        QCOMPARE(value, -1.0f);
    }

    void vectorWritesItemsThenPadding_data()
    {
        QTest::addColumn<int>("minimumCount");
        QTest::addColumn<int>("sizeBytes");
        // Three floats fill 12 bytes; a minimum of five adds two zero floats, 8 bytes more.
        QTest::newRow("padded to five") << 5 << 20;
        QTest::newRow("no minimum") << 0 << 12;
        QTest::newRow("longer than minimum is kept whole") << 2 << 12;
    }
    void vectorWritesItemsThenPadding()
    {
        QFETCH(int, minimumCount);
        QFETCH(int, sizeBytes);
        QVector<float> values { 1.0f, -2.0f, 230.0f };
        QByteArray out("old content");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, minimumCount).serialize(out), Status_Ok);
        QCOMPARE(out.size(), sizeBytes);
        QCOMPARE(out.left(12).toHex(), QByteArray("0000803f000000c000006643"));
        QCOMPARE(out.mid(12), QByteArray(sizeBytes - 12, '\0'));
    }

    void vectorReadKeepsLengthAndIgnoresTail()
    {
        // The vector's own length, 3, fixes how much is read: 12 of the 16 bytes. The fourth
        // float, 4.0, is left over without an error.
        QVector<float> values(3, 9.0f);
        const QByteArray input = QByteArray::fromHex("0000803f000000c00000664300008040");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(input), Status_Ok);
        QCOMPARE(values, (QVector<float> { 1.0f, -2.0f, 230.0f }));
    }

    void vectorReadTooShortChangesNothing()
    {
        QVector<float> values(3, 9.0f);
        QTest::ignoreMessage(QtWarningMsg, "Invalid size: 8 not eq 12");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(QByteArray(8, '\0')),
                 Status_SizeInvalid);
        QCOMPARE(values, QVector<float>(3, 9.0f));
    }

    void emptyVectorReadsFromAnything_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three bytes") << QByteArray(3, '\x7f');
    }
    void emptyVectorReadsFromAnything()
    {
        QFETCH(QByteArray, input);
        // No elements need no bytes, so even a length that is no multiple of 4 is accepted.
        QVector<float> values;
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(input), Status_Ok);
        QVERIFY(values.isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstR26ValueCodecs)
#include "tst_r26valuecodecs.moc"
