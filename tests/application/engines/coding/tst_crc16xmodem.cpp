// CRC-16/XMODEM of R26-family frames: the catalogue's check value and agreement with a
// bit-by-bit reference over many lengths and starts.

#include "Crc16Xmodem.h"

#include "VtlTest.h"

#include <QtCore/QRandomGenerator>

class TstCrc16Xmodem : public QObject
{
    Q_OBJECT

private slots:
    void knownValues_data();
    void knownValues();
    void agreesWithBitwiseReference();
};

// The CRC as its definition states it, one bit at a time, most significant bit first.
static quint16 bitwiseXmodemCrc(const QByteArray& data)
{
    quint16 crc = 0;
    for (char byte : data) {
        crc ^= quint16(quint8(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

static quint16 crcOf(const QByteArray& data)
{
    return Vtl15::crc16Xmodem(reinterpret_cast<const quint8*>(data.constData()), data.size());
}

void TstCrc16Xmodem::knownValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");

    QTest::newRow("check input") << QByteArray("123456789") << 0x31C3;
    QTest::newRow("empty") << QByteArray() << 0;
    // Longer than one slice of the table loop, with a tail.
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz") << 0x63AC;
    QTest::newRow("request OS") << QByteArray("OS") << 0x7764;
}

void TstCrc16Xmodem::knownValues()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QCOMPARE(int(crcOf(data)), result);
    QCOMPARE(int(bitwiseXmodemCrc(data)), result);
}

void TstCrc16Xmodem::agreesWithBitwiseReference()
{
    QRandomGenerator random(11);
    QByteArray data(65536, '\0');
    for (char& byte : data)
        byte = char(random.bounded(256));
    for (int length : {1, 2, 7, 8, 9, 15, 16, 17, 255, 256, 257, 4096, 4119, 65535, 65536})
        QCOMPARE(crcOf(data.left(length)), bitwiseXmodemCrc(data.left(length)));
    // Every short length from every start within eight bytes: the sliced loop and its byte tail
    // meet at every split, and no start is favoured by its alignment.
    for (int start = 0; start < 8; ++start) {
        for (int length = 0; length <= 40; ++length) {
            const QByteArray part = data.mid(start, length);
            QVERIFY2(crcOf(part) == bitwiseXmodemCrc(part),
                     qPrintable(QStringLiteral("start %1 length %2").arg(start).arg(length)));
        }
    }
    // A negative length reads nothing.
    QCOMPARE(Vtl15::crc16Xmodem(reinterpret_cast<const quint8*>(data.constData()), -1), quint16(0));
}

VTL_TEST_MAIN_CORE(TstCrc16Xmodem)
#include "tst_crc16xmodem.moc"
