/*
 * Checks CRC-16/XMODEM as a number from crc16Xmodem() and as the two bytes that
 * Vtl15CmgR26CrcCalculator makes of it. The verify tests then pass a whole frame together with a
 * separately given crc, which is compared with one computed over the frame without its last two
 * bytes. The last test joins both directions by damaging a frame built with calculate().
 */
#include "VtlTest.h"

#include "Crc16Xmodem.h"
#include "Vtl15CmgR26CrcCalculator.h"

using namespace Vtl15;

class TstVtl15CmgR26CrcCalculator : public QObject
{
    Q_OBJECT

private slots:
    // The CRC-16/XMODEM check values, and the low byte first as the frames carry it.
    void calculate_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint16>("value");
        // The same result as value with its bytes swapped: 0x58E5 becomes e5 58.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("A") << QByteArray("A") << quint16(0x58E5) << QByteArray::fromHex("e558");
        QTest::newRow("abc") << QByteArray("abc") << quint16(0x9DD6) << QByteArray::fromHex("d69d");
        QTest::newRow("123456789")
            << QByteArray("123456789") << quint16(0x31C3) << QByteArray::fromHex("c331");
        // The calculation starts from 0, so empty data and a zero byte both give 0; the crc cannot
        // tell how many zero bytes lead the data.
        QTest::newRow("empty") << QByteArray() << quint16(0) << QByteArray::fromHex("0000");
        QTest::newRow("zero byte")
            << QByteArray(1, '\0') << quint16(0) << QByteArray::fromHex("0000");
        // Exercises the high bits of every input byte.
        QTest::newRow("ff") << QByteArray::fromHex("ff") << quint16(0x1EF0)
                            << QByteArray::fromHex("f01e");
    }

    void calculate()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint16, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(crc16Xmodem(reinterpret_cast<const quint8*>(data.constData()), data.size()),
                 value);
        QCOMPARE(Vtl15CmgR26CrcCalculator().calculate(data), bytes);
    }

    void verify_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("crc");
        QTest::addColumn<bool>("valid");
        // The crc of "abc" is 0x9DD6, so the frame carries d6 and then 9d.
        QTest::newRow("own crc") << QByteArray("abc\xd6\x9d") << QByteArray::fromHex("d69d")
                                 << true;
        // The frame's last two bytes are not read: only the crc argument counts.
        QTest::newRow("other trailing bytes")
            << QByteArray("abc\x00\x00", 5) << QByteArray::fromHex("d69d") << true;
        QTest::newRow("swapped crc")
            << QByteArray("abc\xd6\x9d") << QByteArray::fromHex("9dd6") << false;
        QTest::newRow("short crc")
            << QByteArray("abc\xd6\x9d") << QByteArray::fromHex("d6") << false;
        // The first two bytes are right, yet the third makes it fail: the crc has to be exactly
        // two bytes long.
        QTest::newRow("long crc") << QByteArray("abc\xd6\x9d") << QByteArray::fromHex("d69d00")
                                  << false;
        // With fewer than two bytes there is no body left, and the crc of nothing is 0, so 0000
        // matches. The 'x' itself is not counted.
        QTest::newRow("one byte frame") << QByteArray("x") << QByteArray::fromHex("0000") << true;
        QTest::newRow("empty frame") << QByteArray() << QByteArray::fromHex("0000") << true;
        QTest::newRow("empty frame, other crc")
            << QByteArray() << QByteArray::fromHex("0100") << false;
    }

    void verify()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, crc);
        QFETCH(bool, valid);
        QCOMPARE(Vtl15CmgR26CrcCalculator().verify(frame, crc), valid);
    }

    // A frame built with calculate() verifies, and any single changed bit in its body is caught.
    void singleBitErrorsAreCaught()
    {
        const Vtl15CmgR26CrcCalculator calculator;
        const QByteArray body = QByteArray::fromHex("4f5600150a0b0c0d0e0f");
        const QByteArray crc = calculator.calculate(body);
        // The intact frame has to verify first; otherwise the refusals in the loop would prove
        // nothing.
        QVERIFY(calculator.verify(body + crc, crc));
        for (int bit = 0; bit < body.size() * 8; ++bit) {
            QByteArray damaged = body;
            // Bit 13, for example, is bit 5 of byte 1, which turns 0x56 into 0x76. The loop covers
            // the 80 bits of the ten-byte body, and the crc itself stays undamaged.
            damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
            QVERIFY2(!calculator.verify(damaged + crc, crc), qPrintable(QString::number(bit)));
        }
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgR26CrcCalculator)
#include "tst_vtl15cmgr26crccalculator.moc"
