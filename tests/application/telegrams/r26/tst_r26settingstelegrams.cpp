// The clamps-orientation ("OI"/"ZI"), memory-allocation ("OP"/"ZP"), card-geometry ("Op"), clock ("OT"/"ZT") and
// recording-control ("ZW") telegrams of the R26 family: their frames, the signed orientation
// bytes, the allocation in tenths of a percent rounded half up, the clock's calendar check and
// the point and action bytes; refused answers leave the record as it was.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26msClampsOrientation_Entire.h"
#include "Vtl15CssR26msDiskGeometry_Entire.h"
#include "Vtl15CssR26msMemoryAllocation_Entire.h"
#include "Vtl15CssR26msRegistrationEnable_Entire.h"
#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"

using namespace Vtl15;

namespace {

// The result is the body followed by two CRC bytes, which is why the frame sizes expected below
// are the payload plus two, and plus two more for the letters of a request.
QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// The shares are percentages in the order of the four points. Each set built with this helper adds
// up to 100, so the tests differ only in how the shares split and round.
Vtl15CmsR26MemoryAllocation allocation(float p1, float p2, float p3, float p4)
{
    Vtl15CmsR26MemoryAllocation record;
    record.setShares({p1, p2, p3, p4});
    return record;
}

} // namespace

class TstR26SettingsTelegrams : public QObject
{
    Q_OBJECT

private slots:
    // The l1 and n columns hold what the record must contain after the answer, not what the image
    // says. Rows that are refused therefore expect the starting record: L1 normal, N reversed.
    void clampsOrientation_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("l1");
        QTest::addColumn<bool>("n");
        // As a signed byte 0xff is -1, reversed, and 0x01 is normal. The first byte belongs to L1
        // and the last to N.
        QTest::newRow("L1 and N reversed")
            << QByteArray::fromHex("ff0101ff") << int(Status_Ok) << true << true;
        QTest::newRow("all normal")
            << QByteArray::fromHex("01010101") << int(Status_Ok) << false << false;
        // 0x7f is +127: positive, but still refused, since only 1 and -1 are valid orientations
        // and the sign alone does not decide.
        QTest::newRow("7f refused")
            << QByteArray::fromHex("7f010101") << int(Status_ArgumentInvalid) << false << true;
        // The bad byte comes last, after a valid reversed L1. L1 is still expected to be normal,
        // so the bytes must all be checked before the record is changed.
        QTest::newRow("zero refused")
            << QByteArray::fromHex("ff010100") << int(Status_ArgumentInvalid) << false << true;
        QTest::newRow("short") << QByteArray::fromHex("ff0101") << int(Status_SizeInvalid) << false
                               << true;
    }

    void clampsOrientation()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, status);
        QFETCH(bool, l1);
        QFETCH(bool, n);
        // The record starts with N reversed, so a refused answer shows it kept.
        Vtl15CmsR26ClampsOrientation start;
        start.setInverted(Wire_N, true);
        Vtl15CtcR26ClampsOrientationGet get;
        get.setClampsOrientation(start);
        // Only a four-byte payload gets as far as the orientation check and its warning. The short
        // frame is refused for its size without that warning, and announcing a message that never
        // comes would fail the row.
        if (status != Status_Ok && image.size() == 4)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid "));
        QCOMPARE(int(get.setAnswer(withCrc(image))),
                 image.size() == 4 ? status : int(Status_SizeInvalid));
        QCOMPARE(get.clampsOrientation().isInverted(Wire_L1), l1);
        QCOMPARE(get.clampsOrientation().isInverted(Wire_N), n);
        QVERIFY(!get.clampsOrientation().isInverted(Wire_L2));
        // An accepted orientation is written back through the set telegram and must give the same
        // four bytes behind "ZI".
        if (status == Status_Ok) {
            Vtl15CtcR26ClampsOrientationSet set;
            set.setClampsOrientation(get.clampsOrientation());
            QCOMPARE(set.request(), withCrc("ZI" + image));
            QCOMPARE(set.request().size(), set.requestSize());
        }
    }

    void clampsCodecSize()
    {
        Vtl15CmsR26ClampsOrientation record;
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size: 5 Expecting: 4");
        // All five bytes hold the valid value 1, so the length is the only reason for the refusal.
        // The codec is called directly here, because the telegram checks the frame size itself.
        QCOMPARE(Vtl15CssR26msClampsOrientation_Entire(&record).deserialize(QByteArray(5, '\1')),
                 Status_SizeInvalid);
    }

    void memoryAllocation_data()
    {
        QTest::addColumn<Vtl15CmsR26MemoryAllocation>("record");
        QTest::addColumn<QByteArray>("image");
        // Each share is a 16-bit little-endian count of tenths: 40.0 % is 400, or 0x0190, sent as
        // 90 01; 300, 200 and 100 follow as 2c 01, c8 00 and 64 00.
        QTest::newRow("40 30 20 10")
            << allocation(40.0f, 30.0f, 20.0f, 10.0f) << QByteArray::fromHex("90012c01c8006400");
        // Each share is rounded by itself: 33.33 % is 333.3 tenths and 33.34 % is 333.4, and both
        // become 333, or 0x014d.
        QTest::newRow("33.33 first")
            << allocation(33.33f, 33.33f, 33.34f, 0.0f) << QByteArray::fromHex("4d014d014d010000");
        // 333.6 tenths become 334, or 0x014e, while 33.32 % is 333.2 tenths and goes down to 333.
        QTest::newRow("33.36 rounds up")
            << allocation(33.36f, 33.32f, 33.32f, 0.0f) << QByteArray::fromHex("4e014d014d010000");
        QTest::newRow("25 each") << allocation(25.0f, 25.0f, 25.0f, 25.0f)
                                 << QByteArray::fromHex("fa00fa00fa00fa00");
    }

    void memoryAllocation()
    {
        QFETCH(Vtl15CmsR26MemoryAllocation, record);
        QFETCH(QByteArray, image);
        Vtl15CtcR26MemoryAllocationSet set;
        set.setMemoryAllocation(record);
        QCOMPARE(set.request(), withCrc("ZP" + image));
        // Two letters, four shares of two bytes and the two CRC bytes make 12; the answer is one
        // status byte with its CRC.
        QCOMPARE(set.requestSize(), 12);
        QCOMPARE(set.answerSize(), 3);
        QByteArray written;
        QCOMPARE(Vtl15CssR26msMemoryAllocation_Entire(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);
    }

    void memoryAllocationAnswer()
    {
        Vtl15CtcR26MemoryAllocationGet get;
        QCOMPARE(get.requestSize(), 4);
        QCOMPARE(get.answerSize(), 10);
        QCOMPARE(get.request(), withCrc("OP"));
        QCOMPARE(get.setAnswer(withCrc(QByteArray::fromHex("90012c01c8006400"))), Status_Ok);
        QCOMPARE(get.memoryAllocation(), allocation(40.0f, 30.0f, 20.0f, 10.0f));

        // 40 + 30 + 20 + 20 is more than the card: refused, the record kept.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not add up to 100"));
        QCOMPARE(get.setAnswer(withCrc(QByteArray::fromHex("90012c01c800c800"))),
                 Status_ArgumentInvalid);
        QCOMPARE(get.memoryAllocation(), allocation(40.0f, 30.0f, 20.0f, 10.0f));
    }

    // The card keeps the shares in tenths of a percent: every split of 1000 tenths is the whole
    // card, though the tenths as floats do not add up to 100 exactly; one tenth short or over is
    // refused and keeps the record.
    void memoryAllocationAnswerInTenths_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Vtl15CmsR26MemoryAllocation>("read");
        // 0x0001, 0x034a, 0x009d and 0 are 1 + 842 + 157 + 0 = 1000 tenths, so the sum has to be
        // checked on the integers, not on the floats made from them.
        QTest::newRow("0.1 + 84.2 + 15.7 + 0") << QByteArray::fromHex("01004a039d000000") << true
                                               << allocation(0.1f, 84.2f, 15.7f, 0.0f);
        // 1 + 743 + 128 + 128 = 1000 tenths, the same check with all four points in use.
        QTest::newRow("0.1 + 74.3 + 12.8 + 12.8") << QByteArray::fromHex("0100e70280008000") << true
                                                  << allocation(0.1f, 74.3f, 12.8f, 12.8f);
        // 0x03e8 is 1000: one point may hold the whole card, and zero shares are valid.
        QTest::newRow("all on point 4") << QByteArray::fromHex("000000000000e803") << true
                                        << allocation(0.0f, 0.0f, 0.0f, 100.0f);
        // 3 * 333 is 999. The telegram is new in every row, so the record it keeps on refusal is
        // the default one.
        QTest::newRow("33.3 three times, a tenth short")
            << QByteArray::fromHex("4d014d014d010000") << false << Vtl15CmsR26MemoryAllocation();
        // 251 + 3 * 250 is 1001, so the check has no tolerance on the upper side either.
        QTest::newRow("25.1 + 25 + 25 + 25, a tenth over")
            << QByteArray::fromHex("fb00fa00fa00fa00") << false << Vtl15CmsR26MemoryAllocation();
    }

    void memoryAllocationAnswerInTenths()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(Vtl15CmsR26MemoryAllocation, read);
        Vtl15CtcR26MemoryAllocationGet get;
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not add up to 100"));
        QCOMPARE(get.setAnswer(withCrc(payload)), accepted ? Status_Ok : Status_ArgumentInvalid);
        QCOMPARE(get.memoryAllocation(), read);
    }

    void clock_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("status");
        // The year is 16-bit little-endian, e8 07 for 0x07e8 = 2024. One byte each follows for
        // month 2, day 0x1d = 29, hour 0x0d = 13, minute 5 and second 8; 2024 is a leap year, so
        // the day exists.
        QTest::newRow("2024-02-29 13:05:08")
            << QByteArray::fromHex("e807021d0d0508") << int(Status_Ok);
        // Day 0x1e is 30, which February does not have even in a leap year, so a plain range check
        // of 1 to 31 would not be enough.
        QTest::newRow("2024-02-30 refused")
            << QByteArray::fromHex("e807021e0d0508") << int(Status_ArgumentInvalid);
        // 0x07b1 is 1969, and the rest reads 31 December, 23:59:59. It is a real date, so the year
        // alone causes the refusal.
        QTest::newRow("1969 refused")
            << QByteArray::fromHex("b1070c1f173b3b") << int(Status_ArgumentInvalid);
        // Hour 0x18 is 24; midnight has to be sent as hour 0 of the next day.
        QTest::newRow("hour 24 refused")
            << QByteArray::fromHex("e807021d180000") << int(Status_ArgumentInvalid);
    }

    void clock()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, status);
        Vtl15CtcR26TimeGet get;
        const Vtl15CmsDateTime fresh = get.time();
        // Until an answer is accepted the telegram holds this fixed default, not the current time,
        // so get.time() alone does not tell whether the clock was read.
        QCOMPARE(fresh, Vtl15CmsDateTime(2008, 1, 1, 0, 0, 0));
        QCOMPARE(get.request(), withCrc("OT"));
        // Seven clock bytes and two CRC bytes.
        QCOMPARE(get.answerSize(), 9);
        QCOMPARE(int(get.setAnswer(withCrc(payload))), status);
        // A refused payload leaves no time to write back, so these rows stop after checking that
        // the default is still there.
        if (status != Status_Ok) {
            QCOMPARE(get.time(), fresh);
            return;
        }
        QCOMPARE(get.time(), Vtl15CmsDateTime(2024, 2, 29, 13, 5, 8));
        Vtl15CtcR26TimeSet set;
        set.setTime(get.time());
        QCOMPARE(set.request(), withCrc("ZT" + payload));
        QCOMPARE(set.request().size(), set.requestSize());
    }

    void registrationControl()
    {
        Vtl15CmsR26RegistrationEnable start;
        start.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
        start.setAction(Action_Start);
        Vtl15CtcR26RegistrationControlSet set;
        set.setRegistrationEnable(start);
        const QByteArray request = set.request();
        // 5a 57 is "ZW". The point built from 1 goes out as byte 2, and Action_Start goes out as
        // 3.
        QCOMPARE(request, withCrc(QByteArray::fromHex("5a570203")));
        QCOMPARE(request.size(), set.requestSize());

        // The same class also decodes requests: setRequest() takes the frame apart and must arrive
        // at the record it was built from.
        Vtl15CtcR26RegistrationControlSet analyzerSide;
        QCOMPARE(analyzerSide.setRequest(request), Status_Ok);
        QCOMPARE(analyzerSide.registrationEnable(), start);

        Vtl15CmsR26RegistrationEnable record;
        QTest::ignoreMessage(QtWarningMsg, "invalid action value: 4");
        // Point byte 3 is valid and action 4 is not. The comparison with a default record at the
        // end fails if the point is stored before the action has been checked.
        QCOMPARE(Vtl15CssR26msRegistrationEnable_Entire(&record).deserialize(
                     QByteArray::fromHex("0304")),
                 Status_ArgumentInvalid);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid point number value:"));
        // Here the action is valid and point byte 5 is one past the four points.
        QCOMPARE(Vtl15CssR26msRegistrationEnable_Entire(&record).deserialize(
                     QByteArray::fromHex("0501")),
                 Status_ArgumentInvalid);
        QCOMPARE(record, Vtl15CmsR26RegistrationEnable());
    }

    void diskGeometry()
    {
        // Blocks of 512 bytes, 1000 blocks, 250 allocated to each point, 10/20/30/40 used.
        const QByteArray payload = QByteArray::fromHex("00020000e8030000"
                                                       "fa0000000a000000"
                                                       "fa00000014000000"
                                                       "fa0000001e000000"
                                                       "fa00000028000000");
        Vtl15CtcR26DiskGeometryGet get;
        QCOMPARE(get.request(), withCrc("Op"));
        QCOMPARE(get.answerSize(), 42);
        QCOMPARE(get.setAnswer(withCrc(payload)), Status_Ok);
        const Vtl15CmsR26DiskGeometry geometry = get.diskGeometry();
        QCOMPARE(geometry.blockSize(), quint32(512));
        QCOMPARE(geometry.diskSize(), quint32(1000));
        QCOMPARE(geometry.allocations(), QVector<qint32>({250, 250, 250, 250}));
        QCOMPARE(geometry.usages(), QVector<qint32>({10, 20, 30, 40}));
        QCOMPARE(get.answer(), withCrc(payload));

        // Allocations beyond the disk: taken with Status_Ok, the allocations kept.
        QByteArray tooMuch = payload;
        // Bytes 4 and 5 are the low half of the disk size, so e8 03 turned into 64 00 makes it 100
        // blocks against the 1000 allocated.
        tooMuch[4] = char(0x64);
        tooMuch[5] = char(0x00);
        Vtl15CmsR26DiskGeometry record = geometry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Allocation exceeds disk size"));
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QCOMPARE(Vtl15CssR26msDiskGeometry_Entire(&record).deserialize(tooMuch), Status_Ok);
        QCOMPARE(record.diskSize(), quint32(100));
        QCOMPARE(record.allocations(), geometry.allocations());

        // One byte short and one byte over: the codec takes exactly 40 bytes, and its warning
        // names the size it was given, so the expected text is built for each case.
        for (const QByteArray& wrong : {payload.left(39), payload + '\0'}) {
            const QByteArray warning =
                QStringLiteral("Invalid argument size: %1 40").arg(wrong.size()).toLatin1();
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
            QCOMPARE(Vtl15CssR26msDiskGeometry_Entire(&record).deserialize(wrong),
                     Status_SizeInvalid);
        }
    }
};

VTL_TEST_MAIN_CORE(TstR26SettingsTelegrams)
#include "tst_r26settingstelegrams.moc"
