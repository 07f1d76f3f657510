/*
 * Checks a crc that is written high byte first and is ffff for empty data. verifyTrailing() takes
 * it from the end of the frame, while verify() gets it as a separate argument. Frames too short to
 * hold a crc, or too long, are refused.
 */
#include "VtlTest.h"

#include "Vtl15CmgR35CrcCalculator.h"

using namespace Vtl15;

class TstVtl15CmgR35CrcCalculator : public QObject
{
    Q_OBJECT

private slots:
    void calculateGivesHighByteFirst()
    {
        const Vtl15CmgR35CrcCalculator crc;
        // 0x4B37 is the known check value of CRC-16/MODBUS; Modbus itself sends the low byte
        // first.
        QCOMPARE(crc.calculate("123456789"), QByteArray::fromHex("4b37"));
        QCOMPARE(crc.calculate(QByteArray()), QByteArray::fromHex("ffff"));
    }

    void verify_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("valid");
        QTest::newRow("own crc") << QByteArray("123456789"
                                               "\x4b\x37",
                                               11)
                                 << true;
        QTest::newRow("swapped crc") << QByteArray("123456789"
                                                   "\x37\x4b",
                                                   11)
                                     << false;
        // The body is empty and its crc is ffff, so these two bytes alone form a valid frame.
        QTest::newRow("crc of nothing") << QByteArray::fromHex("ffff") << true;
        QTest::newRow("one byte") << QByteArray::fromHex("ff") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("longer than a frame")
            << QByteArray(Vtl15CmgR35CrcCalculator::kMaximumDataBytes + 1, '\0') + "\xff\xff"
            << false;
    }

    void verify()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, valid);
        QCOMPARE(Vtl15CmgR35CrcCalculator().verifyTrailing(frame), valid);
    }

    void crcOfAWrongLengthNeverMatches()
    {
        const Vtl15CmgR35CrcCalculator crc;
        // One byte or three are refused even though they agree with 4b37 as far as they go.
        QVERIFY(!crc.verify("123456789\x4b\x37", QByteArray::fromHex("4b")));
        QVERIFY(!crc.verify("123456789\x4b\x37", QByteArray::fromHex("4b3700")));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgR35CrcCalculator)
#include "tst_vtl15cmgr35crccalculator.moc"
