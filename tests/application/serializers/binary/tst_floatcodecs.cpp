// ctest-variants: de_DE
#include "Vtl15CssmgFloat.h"
#include "Vtl15CssmgFloat16.h"
#include "VtlTest.h"

#include <cmath>
#include <limits>
#include <type_traits>

using namespace Vtl15;

namespace {
constexpr auto kR35 = Vtl15CssmgFloat16::Rounding_TruncatePositive;
} // namespace

class TstFloatCodecs : public QObject
{
    Q_OBJECT

private slots:
    void floatRoundTrip_data()
    {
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
        QByteArray out("x");
        QCOMPARE(Vtl15CssmgFloat(&value).serialize(out), Status_Ok);
        QCOMPARE(out, QByteArray("x") + bytes);
        float read = 0.0f;
        QCOMPARE(Vtl15CssmgFloat(&read).deserialize(bytes), Status_Ok);
        QCOMPARE(read, value);
    }

    void floatKeepsNanBits()
    {
        float nan = std::numeric_limits<float>::quiet_NaN();
        QByteArray out;
        QCOMPARE(Vtl15CssmgFloat(&nan).serialize(out), Status_Ok);
        float read = 0.0f;
        QCOMPARE(Vtl15CssmgFloat(&read).deserialize(out), Status_Ok);
        QCOMPARE(VtlTest::bitsOf(read), VtlTest::bitsOf(nan));
    }

    void wrongLengthIsRefusedAndValueKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sixteenBit");
        QTest::newRow("float empty") << QByteArray() << false;
        QTest::newRow("float 3") << QByteArray(3, '\0') << false;
        QTest::newRow("float 5") << QByteArray(5, '\0') << false;
        QTest::newRow("16 empty") << QByteArray() << true;
        QTest::newRow("16 1") << QByteArray(1, '\0') << true;
        QTest::newRow("16 3") << QByteArray(3, '\0') << true;
    }
    void wrongLengthIsRefusedAndValueKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sixteenBit);
        float value = 7.5f;
        if (sixteenBit) {
            QTest::ignoreMessage(QtWarningMsg, "Array size not equal to sizeof(ushort)!");
            QCOMPARE(Vtl15CssmgFloat16(&value, 10, kR35).deserialize(bytes), Status_SizeInvalid);
        } else {
            QTest::ignoreMessage(QtWarningMsg, "Array size not equal to sizeof(float)!");
            QCOMPARE(Vtl15CssmgFloat(&value).deserialize(bytes), Status_SizeInvalid);
        }
        QCOMPARE(value, 7.5f);
    }

    // The families round differently, so a codec built from value and scale alone would silently
    // pick one of them.
    void scaledCodecNeedsItsRounding()
    {
        QVERIFY(!(std::is_constructible<Vtl15CssmgFloat16, float*, int>::value));
        QVERIFY((std::is_constructible<Vtl15CssmgFloat16, float*, int,
                                       Vtl15CssmgFloat16::Rounding>::value));
    }

    void scaledWrite_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("230.0") << 230.0f << QByteArray::fromHex("fc08");
        QTest::newRow("-1.25 rounds away") << -1.25f << QByteArray::fromHex("f3ff");
        QTest::newRow("1.5") << 1.5f << QByteArray::fromHex("0f00");
        QTest::newRow("1.29 truncates") << 1.29f << QByteArray::fromHex("0c00");
        QTest::newRow("-1.24 rounds") << -1.24f << QByteArray::fromHex("f4ff");
        QTest::newRow("zero") << 0.0f << QByteArray::fromHex("0000");
        QTest::newRow("max") << 3276.75f << QByteArray::fromHex("ff7f");
        QTest::newRow("min") << -3276.8f << QByteArray::fromHex("0080");
    }
    void scaledWrite()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QCOMPARE(Vtl15CssmgFloat16(&value, 10, kR35).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
    }

    void scaledRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("value");
        QTest::newRow("2300") << QByteArray::fromHex("fc08") << 230.0f;
        QTest::newRow("15") << QByteArray::fromHex("0f00") << 1.5f;
        QTest::newRow("-13") << QByteArray::fromHex("f3ff") << -1.3f;
        QTest::newRow("-32768") << QByteArray::fromHex("0080") << -3276.8f;
    }
    void scaledRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(float, value);
        float read = 0.0f;
        QCOMPARE(Vtl15CssmgFloat16(&read, 10, kR35).deserialize(bytes), Status_Ok);
        QCOMPARE(read, value);
    }

    // A value with no 16-bit form must not be written as an arbitrary integer.
    void scaledOutOfRangeIsRefused_data()
    {
        QTest::addColumn<float>("value");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("too large") << 3276.8f;
        QTest::newRow("too small") << -3276.9f;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    }
    void scaledOutOfRangeIsRefused()
    {
        QFETCH(float, value);
        QByteArray out("keep");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value out of 16-bit range:"));
        QCOMPARE(Vtl15CssmgFloat16(&value, 10, kR35).serialize(out), Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }
};

VTL_TEST_MAIN_CORE(TstFloatCodecs)
#include "tst_floatcodecs.moc"
