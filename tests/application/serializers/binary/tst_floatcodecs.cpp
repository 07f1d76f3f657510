// ctest-variants: de_DE
// The three value codecs the binary images are built from: a float, a float scaled into 16 bits
// (with the rounding of each image family) and a run of floats.
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"
#include "Vtl15CssmgVectorFloat.h"
#include "VtlTest.h"

#include <cmath>
#include <limits>
#include <type_traits>

using namespace Vtl15;

namespace {
// Kept as int, because the test tables have int columns and an enum type would first have to be
// made known to QVariant. scaled() turns the number back into the enum.
constexpr int kR35 = Vtl15CssmgFloat16::Rounding_TruncatePositive;
constexpr int kR26 = Vtl15CssmgFloat16::Rounding_Nearest;

// Builds a codec with the fixed scale 10 for one of the two constants above; other numbers are not
// checked. The codec is bound to the caller's float, which must outlive it.
Vtl15CssmgFloat16 scaled(float* value, int rounding)
{
    return Vtl15CssmgFloat16(value, 10, Vtl15CssmgFloat16::Rounding(rounding));
}
} // namespace

class TstFloatCodecs : public QObject
{
    Q_OBJECT

private slots:
    void floatRoundTrip_data()
    {
        // The bytes are those of the IEEE single with the lowest byte first: 1.0 is 0x3f800000 and
        // becomes 0000803f.
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one") << 1.0f << QByteArray::fromHex("0000803f");
        QTest::newRow("minus two") << -2.0f << QByteArray::fromHex("000000c0");
        QTest::newRow("230") << 230.0f << QByteArray::fromHex("00006643");
    }
    void floatRoundTrip()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        // Not empty, so that the comparison also fails if the codec appends instead of replacing.
        QByteArray out("x");
        QCOMPARE(Vtl15CssmgFloat(&value).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
        float read = 0.0f;
        QCOMPARE(Vtl15CssmgFloat(&read).deserialize(bytes), Status_Ok);
        QCOMPARE(read, value);
    }

    void floatKeepsNanBits()
    {
        // Unlike the scaled codec, the plain one has to let NaN through. The check compares bit
        // patterns, because NaN is not equal to itself and a comparison of the values could not
        // show that the bits were kept.
        float nan = std::numeric_limits<float>::quiet_NaN();
        QByteArray out;
        QCOMPARE(Vtl15CssmgFloat(&nan).serialize(out), Status_Ok);
        float read = 0.0f;
        QCOMPARE(Vtl15CssmgFloat(&read).deserialize(out), Status_Ok);
        QCOMPARE(VtlTest::bitsOf(read), VtlTest::bitsOf(nan));
    }

    // A piece of the wrong length is refused and leaves 0 in the bound float, so that a caller
    // that ignores the status does not go on with a value of an earlier read.
    void wrongLengthIsRefusedAndValueZeroed_data()
    {
        // The lengths lie on both sides of the valid ones, 4 bytes for a float and 2 for the
        // scaled form, and include the empty input.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sixteenBit");
        QTest::newRow("float empty") << QByteArray() << false;
        QTest::newRow("float 3") << QByteArray(3, '\0') << false;
        QTest::newRow("float 5") << QByteArray(5, '\0') << false;
        QTest::newRow("16 empty") << QByteArray() << true;
        QTest::newRow("16 1") << QByteArray(1, '\0') << true;
        QTest::newRow("16 3") << QByteArray(3, '\0') << true;
    }
    void wrongLengthIsRefusedAndValueZeroed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sixteenBit);
        // Starts with a value other than 0, so that the last check proves that the codec wrote the
        // 0 itself.
        float value = 7.5f;
        if (sixteenBit) {
            // The expected warning has to be announced before the call that emits it, and Qt Test
            // fails the run if it never comes. The two codecs differ in their text.
            QTest::ignoreMessage(QtWarningMsg, "Array size not equal to sizeof(ushort)!");
            QCOMPARE(scaled(&value, kR35).deserialize(bytes), Status_SizeInvalid);
        } else {
            QTest::ignoreMessage(QtWarningMsg, "Array size not equal to sizeof(float)!");
            QCOMPARE(Vtl15CssmgFloat(&value).deserialize(bytes), Status_SizeInvalid);
        }
        QCOMPARE(value, 0.0f);
    }

    // The families round differently, so a codec built from value and scale alone would silently
    // pick one of them.
    void scaledCodecNeedsItsRounding()
    {
        // The extra parentheses keep the commas between the template arguments from being read as
        // separators of macro arguments. The first check fails as soon as the rounding gets a
        // default argument.
        QVERIFY(!(std::is_constructible<Vtl15CssmgFloat16, float*, int>::value));
        QVERIFY((std::is_constructible<Vtl15CssmgFloat16, float*, int,
                                       Vtl15CssmgFloat16::Rounding>::value));
    }

    // The R35 images truncate a product of 0 or more; the R26 images round it to the nearest
    // integer. Both round a negative product with halves away from zero.
    void scaledWrite_data()
    {
        // The bytes are the signed 16-bit product, low byte first: 230.0 times 10 is 2300, 0x08fc,
        // written as fc08. The value 1.29 gives 12.9, which R35 cuts to 12 (0c00) and R26 rounds
        // to 13 (0d00).
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("230.0 R35") << 230.0f << kR35 << QByteArray::fromHex("fc08");
        QTest::newRow("230.0 R26") << 230.0f << kR26 << QByteArray::fromHex("fc08");
        QTest::newRow("zero R35") << 0.0f << kR35 << QByteArray::fromHex("0000");
        QTest::newRow("1.5 R35") << 1.5f << kR35 << QByteArray::fromHex("0f00");
        QTest::newRow("1.29 R35 truncates") << 1.29f << kR35 << QByteArray::fromHex("0c00");
        QTest::newRow("0.45 R35 truncates the half")
            << 0.45f << kR35 << QByteArray::fromHex("0400");
        // Taken in single precision these products are whole; in double they lie just below.
        QTest::newRow("0.7 R35") << 0.7f << kR35 << QByteArray::fromHex("0700");
        // In double the product of 0.9f and 10 would be slightly below 9 and would be cut to 8.
        QTest::newRow("0.9 R35") << 0.9f << kR35 << QByteArray::fromHex("0900");
        QTest::newRow("1.3 R35") << 1.3f << kR35 << QByteArray::fromHex("0d00");
        QTest::newRow("2.3 R35") << 2.3f << kR35 << QByteArray::fromHex("1700");
        QTest::newRow("1.29 R26 rounds") << 1.29f << kR26 << QByteArray::fromHex("0d00");
        QTest::newRow("1.25 R26 away from zero") << 1.25f << kR26 << QByteArray::fromHex("0d00");
        QTest::newRow("0.45 R26 single-precision half")
            << 0.45f << kR26 << QByteArray::fromHex("0500");
        QTest::newRow("0.04 R26 to zero") << 0.04f << kR26 << QByteArray::fromHex("0000");
        QTest::newRow("0.7 R26") << 0.7f << kR26 << QByteArray::fromHex("0700");
        // The product -12.5 becomes -13, 0xfff3. Plain truncation would give -12, so this row pins
        // down that R35 treats negative products differently from positive ones.
        QTest::newRow("-1.25 R35 away from zero") << -1.25f << kR35 << QByteArray::fromHex("f3ff");
        QTest::newRow("-1.25 R26 away from zero") << -1.25f << kR26 << QByteArray::fromHex("f3ff");
        QTest::newRow("-1.24 R35 rounds") << -1.24f << kR35 << QByteArray::fromHex("f4ff");
        // The product 32767.5 is cut to 32767, the largest 16-bit value. R26 would round it to
        // 32768, so the same float is among the refused values further down.
        QTest::newRow("max R35") << 3276.75f << kR35 << QByteArray::fromHex("ff7f");
        QTest::newRow("min R35") << -3276.8f << kR35 << QByteArray::fromHex("0080");
        QTest::newRow("min R26") << -3276.8f << kR26 << QByteArray::fromHex("0080");
    }
    void scaledWrite()
    {
        QFETCH(float, value);
        QFETCH(int, rounding);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QCOMPARE(scaled(&value, rounding).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
    }

    void scaledRead_data()
    {
        // The two bytes are read as a signed number and divided by 10: f6ff is -10 and gives -1.0.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("value");
        QTest::newRow("2300") << QByteArray::fromHex("fc08") << 230.0f;
        QTest::newRow("15") << QByteArray::fromHex("0f00") << 1.5f;
        QTest::newRow("-10") << QByteArray::fromHex("f6ff") << -1.0f;
        QTest::newRow("-13") << QByteArray::fromHex("f3ff") << -1.3f;
        QTest::newRow("-32768") << QByteArray::fromHex("0080") << -3276.8f;
    }
    void scaledRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(float, value);
        // The rounding matters only for writing, so both families must read the same value from
        // the same bytes.
        for (int rounding : {kR35, kR26}) {
            float read = 0.0f;
            QCOMPARE(scaled(&read, rounding).deserialize(bytes), Status_Ok);
            QCOMPARE(read, value);
        }
    }

    // The hundredths scale (disk quotas) rounds and divides by its own factor, not by ten.
    void hundredthsScale_data()
    {
        // Written and read values may differ: 0.125 times 100 is 12.5, rounds to 13 and comes back
        // as 0.13. A reader that divided by ten would return 1.3 instead.
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("readBack");
        QTest::newRow("0.125 half away from zero")
            << 0.125f << QByteArray::fromHex("0d00") << 0.13f;
        QTest::newRow("-0.125") << -0.125f << QByteArray::fromHex("f3ff") << -0.13f;
        QTest::newRow("327.67 largest") << 327.67f << QByteArray::fromHex("ff7f") << 327.67f;
    }
    void hundredthsScale()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        QFETCH(float, readBack);
        QByteArray out;
        QCOMPARE(Vtl15CssmgFloat16(&value, 100, Vtl15CssmgFloat16::Rounding_Nearest).serialize(out),
                 Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
        float read = 0.0f;
        QCOMPARE(
            Vtl15CssmgFloat16(&read, 100, Vtl15CssmgFloat16::Rounding_Nearest).deserialize(bytes),
            Status_Ok);
        QCOMPARE(read, readBack);
    }

    // A value with no 16-bit form must not be written as an arbitrary integer.
    void scaledOutOfRangeIsRefused_data()
    {
        // The limits apply to the integer after rounding, not to the float: -3276.86 gives
        // -32768.6, which R26 rounds to -32769, one below the lowest value. The last row overflows
        // to infinity in the multiplication, although the value itself is finite.
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("rounding");
        QTest::newRow("NaN R35") << std::numeric_limits<float>::quiet_NaN() << kR35;
        QTest::newRow("NaN R26") << std::numeric_limits<float>::quiet_NaN() << kR26;
        QTest::newRow("too large R35") << 3276.8f << kR35;
        QTest::newRow("3276.75 R26 rounds to 32768") << 3276.75f << kR26;
        QTest::newRow("too small R35") << -3276.9f << kR35;
        QTest::newRow("-3276.86 R26") << -3276.86f << kR26;
        QTest::newRow("infinite R35") << std::numeric_limits<float>::infinity() << kR35;
        QTest::newRow("huge product overflows float R26") << 3.0e38f << kR26;
    }
    void scaledOutOfRangeIsRefused()
    {
        QFETCH(float, value);
        QFETCH(int, rounding);
        // The content must survive the refusal, so the range has to be checked before the output
        // is touched.
        QByteArray out("keep");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value out of 16-bit range:"));
        QCOMPARE(scaled(&value, rounding).serialize(out), Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }

    void vectorWritesItemsThenPadding_data()
    {
        // The minimum count only pads, it never cuts: three floats take 12 bytes, a minimum of 5
        // brings them to 20, and a minimum of 2 changes nothing.
        QTest::addColumn<int>("minimumCount");
        QTest::addColumn<int>("sizeBytes");
        QTest::newRow("padded to five") << 5 << 20;
        QTest::newRow("no minimum") << 0 << 12;
        QTest::newRow("longer than minimum is kept whole") << 2 << 12;
    }
    void vectorWritesItemsThenPadding()
    {
        QFETCH(int, minimumCount);
        QFETCH(int, sizeBytes);
        QVector<float> values{1.0f, -2.0f, 230.0f};
        QByteArray out("old content");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, minimumCount).serialize(out), Status_Ok);
        QCOMPARE(out.size(), sizeBytes);
        QCOMPARE(out.left(12).toHex(), QByteArray("0000803f000000c000006643"));
        // For rows of 12 bytes both sides are empty; with 20 bytes the last 8 must be zero.
        QCOMPARE(out.mid(12), QByteArray(sizeBytes - 12, '\0'));
    }

    void vectorReadKeepsLengthAndIgnoresTail()
    {
        // The length of the vector decides how many floats are read, so a caller has to size it
        // beforehand. The input holds 16 bytes, and the fourth float, 4.0, is ignored.
        QVector<float> values(3, 9.0f);
        const QByteArray input = QByteArray::fromHex("0000803f000000c00000664300008040");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(input), Status_Ok);
        QCOMPARE(values, (QVector<float>{1.0f, -2.0f, 230.0f}));
    }

    void vectorReadTooShortChangesNothing()
    {
        // Eight bytes would be enough for two of the three floats, yet none may be stored. Here
        // the old values stay, whereas the codec of a single float sets its value to 0.
        QVector<float> values(3, 9.0f);
        QTest::ignoreMessage(QtWarningMsg, "Invalid size: 8 not eq 12");
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(QByteArray(8, '\0')),
                 Status_SizeInvalid);
        QCOMPARE(values, QVector<float>(3, 9.0f));
    }

    void emptyVectorReadsFromAnything_data()
    {
        // An empty vector needs 0 bytes, so no input is too short, and three bytes that form no
        // whole float are ignored as a tail.
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three bytes") << QByteArray(3, '\x7f');
    }
    void emptyVectorReadsFromAnything()
    {
        QFETCH(QByteArray, input);
        QVector<float> values;
        QCOMPARE(Vtl15CssmgVectorFloat(&values, 0).deserialize(input), Status_Ok);
        QVERIFY(values.isEmpty());
    }
};

// Stands after the class and before its moc file, which defines the meta-object code that Q_OBJECT
// asks for.
VTL_TEST_MAIN_CORE(TstFloatCodecs)
#include "tst_floatcodecs.moc"
