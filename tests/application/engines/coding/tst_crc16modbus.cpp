// CRC-16/MODBUS of R35-family frames: the published check value, the exchanged byte order of the
// result, the two bytes the R35 calculator puts on a frame, and agreement with a bit-by-bit
// reference over many lengths.

#include "Crc16Modbus.h"
#include "Vtl15CmgR35CrcCalculator.h"

#include "VtlTest.h"

#include <QtCore/QRandomGenerator>

class TstCrc16Modbus : public QObject
{
    Q_OBJECT

private slots:
    void knownValues_data();
    void knownValues();
    void frameEndsWithHighOrderByteFirst_data();
    void frameEndsWithHighOrderByteFirst();
    void agreesWithBitwiseReference();
};

// The CRC as the Modbus standard states it, one bit at a time, bytes not exchanged.
static quint16 bitwiseModbusCrc(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

static quint16 crcOf(const QByteArray& data)
{
    return Vtl15::crc16Modbus(reinterpret_cast<const quint8*>(data.constData()),
                              quint16(data.size()));
}

void TstCrc16Modbus::knownValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");

    QTest::newRow("check input") << QByteArray("123456789") << 0x374B;
    QTest::newRow("empty") << QByteArray() << 0xFFFF;
    // Read holding registers 0..9 of device 1; Modbus sends the CRC 0xCDC5 as C5 CD.
    QTest::newRow("modbus request") << QByteArray::fromHex("01030000000a") << 0xC5CD;
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0xBF40;
}

void TstCrc16Modbus::knownValues()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QCOMPARE(int(crcOf(data)), result);
    // No state carries over between calls.
    QCOMPARE(int(crcOf(data)), result);
}

// The check bytes of an R35 frame are the CRC's high-order byte, then its low-order byte: the
// reverse of the order the Modbus serial line sends them in.
void TstCrc16Modbus::frameEndsWithHighOrderByteFirst_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("check");

    // The catalogue's check value of CRC-16/MODBUS is 0x4B37.
    QTest::newRow("check input") << QByteArray("123456789") << QByteArray::fromHex("4b37");
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("ffff");
    // A Modbus line sends this request's CRC 0xCDC5 as C5 CD.
    QTest::newRow("modbus request")
        << QByteArray::fromHex("01030000000a") << QByteArray::fromHex("cdc5");
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << QByteArray::fromHex("40bf");
}

void TstCrc16Modbus::frameEndsWithHighOrderByteFirst()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, check);
    const Vtl15::Vtl15CmgR35CrcCalculator calculator;
    QCOMPARE(calculator.calculate(data).toHex(), check.toHex());
    QVERIFY(calculator.verifyTrailing(data + check));
}

void TstCrc16Modbus::agreesWithBitwiseReference()
{
    QRandomGenerator random(7);
    QByteArray data(65535, '\0');
    for (char& byte : data)
        byte = char(random.bounded(256));
    for (int length : {1, 2, 3, 15, 16, 255, 256, 257, 4096, 65534, 65535}) {
        const QByteArray part = data.left(length);
        const quint16 reference = bitwiseModbusCrc(part);
        QCOMPARE(crcOf(part), quint16((reference << 8) | (reference >> 8)));
        const QByteArray highFirst = QByteArray(1, char(reference >> 8)) + char(reference & 0xFF);
        QCOMPARE(Vtl15::Vtl15CmgR35CrcCalculator().calculate(part).toHex(), highFirst.toHex());
    }
    // Every short length from every start within eight bytes: the sliced loop and its byte tail
    // meet at every split, and no start is favoured by its alignment.
    for (int start = 0; start < 8; ++start) {
        for (int length = 0; length <= 40; ++length) {
            const QByteArray part = data.mid(start, length);
            const quint16 reference = bitwiseModbusCrc(part);
            QVERIFY2(crcOf(part) == quint16((reference << 8) | (reference >> 8)),
                     qPrintable(QStringLiteral("start %1 length %2").arg(start).arg(length)));
        }
    }
}

VTL_TEST_MAIN_CORE(TstCrc16Modbus)
#include "tst_crc16modbus.moc"
