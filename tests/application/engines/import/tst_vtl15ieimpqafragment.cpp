// The conversions of aggregate-file columns into archive rows: copies with their absence test
// (only 0xFE/0xFF bytes), tangent φ in hundredths, status bytes, block spans in both stamp forms,
// and the 15-minute means and tangent φ built from the 5-minute values of 10-minute blocks.

#include "Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg.h"
#include "Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi.h"
#include "Vtl15CeimPQAFragmentCopy.h"
#include "Vtl15CeimPQAFragmentInt16Div100ToFloat.h"
#include "Vtl15CeimPQAFragmentStatus.h"
#include "Vtl15CeimPQAFragmentTimeSpan.h"
#include "Vtl15SmimR26TimeStamp.h"
#include "Vtl15SmimTimeStamp.h"

#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;

namespace {

// The pointer reaches into the array's own data. With a temporary argument it holds until the end
// of the full expression, which covers the converter call it is passed to but nothing later.
const uchar* bytes(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

QByteArray stamps(quint32 begin, quint32 end)
{
    QByteArray data(8, '\0');
    qToLittleEndian(begin, data.data());
    qToLittleEndian(end, data.data() + 4);
    return data;
}

// A 10-minute block payload: time range (first-layout stamps) at 0, P values at 8, Q at 16.
QByteArray tenMinuteBlock(int beginMinute, float p1, float p2, float q1 = 0, float q2 = 0)
{
    // A tick is a tenth of a millisecond, so a 10-minute block spans 6000000 ticks.
    constexpr quint32 kTicksPerMinute = 600000;
    const int endMinute = beginMinute + 10;
    QByteArray data =
        stamps(quint32(beginMinute) * kTicksPerMinute, quint32(endMinute) * kTicksPerMinute);
    // The bytes added by resize() are not initialised, so the four floats written below must fill
    // all of 8 to 23.
    data.resize(24);
    qToLittleEndian(p1, data.data() + 8);
    qToLittleEndian(p2, data.data() + 12);
    qToLittleEndian(q1, data.data() + 16);
    qToLittleEndian(q2, data.data() + 20);
    return data;
}

float floatAt(const uchar* row)
{
    return qFromLittleEndian<float>(row);
}

} // namespace

class TestPQAFragment : public QObject
{
    Q_OBJECT

private slots:
    void copyAndPresence_data();
    void copyAndPresence();
    void plainConversions();
    void timeSpan_data();
    void timeSpan();
    void fifteenMinuteMeans();
    void fifteenMinuteTangent();
};

void TestPQAFragment::copyAndPresence_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("present");
    // A single byte other than 0xFE and 0xFF is enough to make a value present, wherever it
    // stands.
    QTest::newRow("only 0xFF") << QByteArray("\xff\xff\xff\xff", 4) << false;
    QTest::newRow("0xFE and 0xFF") << QByteArray("\xfe\xff\xfe\xff", 4) << false;
    QTest::newRow("one 0xFD") << QByteArray("\xff\xfd\xff\xff", 4) << true;
    QTest::newRow("value") << QByteArray("\x01\x02\x03\x04", 4) << true;
}

void TestPQAFragment::copyAndPresence()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, present);
    // Two leading bytes put the value at payload offset 2. A converter reading from offset 0 would
    // meet 'a' and 'b' and call the absent rows present.
    const QByteArray payload = QByteArray("ab") + source;
    Vtl15CeimPQAFragmentCopy copy(3, 2, 4);
    QCOMPARE(copy.isPresent(bytes(payload)), present);
    uchar row[8] = {};
    // The copy does not depend on presence: the absent rows must arrive in the row byte for byte
    // too. It goes to row offset 3, and the zeros at 2 and 7 show that the neighbours stay
    // untouched.
    copy.convert(row, bytes(payload));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(row + 3), 4), source);
    QCOMPARE(row[2], uchar(0));
    QCOMPARE(row[7], uchar(0));
}

void TestPQAFragment::plainConversions()
{
    QByteArray payload(4, '\0');
    // Hundredths as a signed 16-bit number: -150 becomes -1.5, which a float holds exactly, so
    // comparing for equality works.
    qToLittleEndian(qint16(-150), payload.data());
    payload[2] = char(0x2A);
    payload[3] = char(0x55);
    uchar row[8] = {};
    Vtl15CeimPQAFragmentInt16Div100ToFloat tangent(0, 0);
    tangent.convert(row, bytes(payload));
    QCOMPARE(floatAt(row), -1.5f);
    Vtl15CeimPQAFragmentStatus status(4, 2);
    status.convert(row, bytes(payload));
    QCOMPARE(row[4], uchar(0x2A));
    // The status is one byte wide; the 0x55 that follows it in the payload must not reach the row.
    QCOMPARE(row[5], uchar(0));
}

void TestPQAFragment::timeSpan_data()
{
    QTest::addColumn<bool>("firstLayout");
    QTest::addColumn<quint32>("begin");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<quint32>("span");

    // 0x64 is 100 ticks, which makes 10 ms.
    QTest::newRow("10 ms") << false << 0x80000000u << 0x80000064u << 100u;
    // The expected 100 is the end minus 0x80000000, not the plain difference of 0x10000064. One
    // tick later, in the row named "just after the earliest time", the begin counts as it stands
    // and the plain difference is expected.
    QTest::newRow("begin far before base") << false << (7u << 28) << 0x80000064u << 100u;
    QTest::newRow("no end") << false << 0x80000000u << 0xFFFFFFFFu << 0u;
    QTest::newRow("end not after begin") << false << 0x80000064u << 0x80000064u << 0u;
    // In the first layout 0 is an ordinary begin, while 0xFFFFFFFF means no time in both forms.
    QTest::newRow("first layout 10 ms") << true << 0u << 100u << 100u;
    QTest::newRow("first layout no begin") << true << 0xFFFFFFFFu << 100u << 0u;
    QTest::newRow("just after the earliest time")
        << false << (7u << 28) + 1u << (7u << 28) + 6000001u << 6000000u;
    // The end is one tick before the begin; unsigned subtraction would wrap to 0xFFFFFFFF, so such
    // a span has to be cut to 0.
    QTest::newRow("begin after end") << false << 0x80000065u << 0x80000064u << 0u;
    QTest::newRow("no begin") << false << 0xFFFFFFFFu << 0x80000064u << 0u;
    QTest::newRow("first layout 10 min") << true << 0u << 6000000u << 6000000u;
}

void TestPQAFragment::timeSpan()
{
    QFETCH(bool, firstLayout);
    QFETCH(quint32, begin);
    QFETCH(quint32, end);
    QFETCH(quint32, span);
    const QByteArray payload = QByteArray("xy") + stamps(begin, end);
    uchar row[4] = {};
    // The stamp form is a template argument, fixed at compile time, so the data column can only
    // choose between two instances.
    if (firstLayout)
        Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimR26TimeStamp>(0, 2).convert(row, bytes(payload));
    else
        Vtl15CeimPQAFragmentTimeSpan<Vtl15SmimTimeStamp>(0, 2).convert(row, bytes(payload));
    QCOMPARE(qFromLittleEndian<quint32>(row), span);
}

void TestPQAFragment::fifteenMinuteMeans()
{
    // The converter keeps values between calls, so one object must see the blocks in time order.
    // isPresent() is more than a query: it answers false for the first block of a half hour, yet
    // takes in its values for the quarter that ends in the next one.
    Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg mean(0, 8, 0);
    uchar row[4] = {};
    // 0:00-0:10 collects 1 and 2.
    QVERIFY(!mean.isPresent(bytes(tenMinuteBlock(0, 1, 2))));
    // 0:10-0:20 writes the quarter hour ending at 0:15: (1 + 2 + 3) / 3.
    const QByteArray second = tenMinuteBlock(10, 3, 4);
    // Only the first value of this block, 3, belongs to the quarter ending at 0:15. The 4 covers
    // 0:15 to 0:20 and has to be kept for the next mean.
    QVERIFY(mean.isPresent(bytes(second)));
    mean.convert(row, bytes(second));
    QCOMPARE(floatAt(row), 2.0f);
    // 0:20-0:30 writes the one ending at 0:30: (4 + 5 + 6) / 3.
    const QByteArray third = tenMinuteBlock(20, 5, 6);
    QVERIFY(mean.isPresent(bytes(third)));
    mean.convert(row, bytes(third));
    QCOMPARE(floatAt(row), 5.0f);
    // Without the collecting block the mean is not a number.
    Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg alone(0, 8, 0);
    alone.convert(row, bytes(second));
    // The bits are compared because a value that is not a number never equals itself. The row
    // still held 5 before, so convert() did write this pattern.
    QCOMPARE(VtlTest::bitsOf(floatAt(row)), 0x7FFFFFFFu);
    // Minutes 5 to 15 are no 10-minute block of the norm: skipped with a warning.
    QTest::ignoreMessage(QtWarningMsg, "invalid record time in 10 minutes norm recording");
    QVERIFY(!alone.isPresent(bytes(tenMinuteBlock(5, 1, 1))));
}

void TestPQAFragment::fifteenMinuteTangent()
{
    uchar row[4] = {};
    Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi tangent(0, 8, 16, 0);
    // The block from 0:30 only collects. The next one completes the quarter ending at 0:45 with
    // three pairs of P = 2 and Q = 1, giving 3 / 6 = 0.5.
    QVERIFY(!tangent.isPresent(bytes(tenMinuteBlock(30, 2, 2, 1, 1))));
    const QByteArray next = tenMinuteBlock(40, 2, 2, 1, 1);
    QVERIFY(tangent.isPresent(bytes(next)));
    tangent.convert(row, bytes(next));
    QCOMPARE(floatAt(row), 0.5f);

    // With no active power the quotient would be 0 / 0. The expected result is a plain 0, written
    // over the 0.5 left in the row.
    Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi noPower(0, 8, 16, 0);
    noPower.isPresent(bytes(tenMinuteBlock(0, 0, 0)));
    noPower.convert(row, bytes(tenMinuteBlock(10, 0, 0)));
    QCOMPARE(floatAt(row), 0.0f);
}

VTL_TEST_MAIN_CORE(TestPQAFragment)
#include "tst_vtl15ieimpqafragment.moc"
