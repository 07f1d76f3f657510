// The clamps-orientation ("OI"/"ZI") and memory-allocation ("OP"/"ZP") telegrams of the R26
// family: their frames, the signed orientation bytes and the allocation in tenths of a percent
// rounded half up; refused answers leave the record as it was.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26msClampsOrientation_Entire.h"
#include "Vtl15CssR26msMemoryAllocation_Entire.h"
#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"

using namespace Vtl15;

namespace {

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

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
    void clampsOrientation_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("l1");
        QTest::addColumn<bool>("n");
        QTest::newRow("L1 and N reversed")
            << QByteArray::fromHex("ff0101ff") << int(Status_Ok) << true << true;
        QTest::newRow("all normal")
            << QByteArray::fromHex("01010101") << int(Status_Ok) << false << false;
        QTest::newRow("7f refused")
            << QByteArray::fromHex("7f010101") << int(Status_ArgumentInvalid) << false << true;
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
        if (status != Status_Ok && image.size() == 4)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid "));
        QCOMPARE(int(get.setAnswer(withCrc(image))),
                 image.size() == 4 ? status : int(Status_SizeInvalid));
        QCOMPARE(get.clampsOrientation().isInverted(Wire_L1), l1);
        QCOMPARE(get.clampsOrientation().isInverted(Wire_N), n);
        QVERIFY(!get.clampsOrientation().isInverted(Wire_L2));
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
        QCOMPARE(Vtl15CssR26msClampsOrientation_Entire(&record).deserialize(QByteArray(5, '\1')),
                 Status_SizeInvalid);
    }

    void memoryAllocation_data()
    {
        QTest::addColumn<Vtl15CmsR26MemoryAllocation>("record");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("40 30 20 10")
            << allocation(40.0f, 30.0f, 20.0f, 10.0f) << QByteArray::fromHex("90012c01c8006400");
        QTest::newRow("33.33 first")
            << allocation(33.33f, 33.33f, 33.34f, 0.0f) << QByteArray::fromHex("4d014d014d010000");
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
};

VTL_TEST_MAIN_CORE(TstR26SettingsTelegrams)
#include "tst_r26settingstelegrams.moc"
