// The oscillogram of "Oo": the request bytes, the answer size from encoding, channels and
// periods, the three sample encodings with their signed samples, the period limits of both
// mains frequencies, and answers of a wrong length that change nothing.

#include "VtlTest.h"

#include "Vtl15CssR26mmOscillogramGet_Answer.h"
#include "Vtl15CssR26mmOscillogramGet_Request.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;

namespace {

using Record = Vtl15CmmR26OscillogramValues;

// Prepares a record as a request would. The answer codec takes encoding, channels and periods from
// the record, because the answer itself doesn't carry them. Voltage and current are masks of
// wires: L1 is 1, L2 is 2, L3 is 4 and N is 8.
Record asked(int frameType, int voltage, int current, quint8 periods)
{
    Record record;
    record.setFrameType(frameType);
    record.setChannels(Record::Quantity_Voltage, voltage);
    record.setChannels(Record::Quantity_Current, current);
    record.setPeriods(periods);
    return record;
}

// The 8 bytes that lead an answer: the voltage scale, then the current scale, as little-endian
// floats.
QByteArray scales(float voltage, float current)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(voltage, reinterpret_cast<uchar*>(bytes.data()));
    qToLittleEndian(current, reinterpret_cast<uchar*>(bytes.data() + 4));
    return bytes;
}

} // namespace

// Lets addColumn and QFETCH carry the record in a QVariant. The macro must stand at global scope
// and before the first such use, hence the qualified name instead of the alias.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmmR26OscillogramValues)

class TstR26OscillogramValues : public QObject
{
    Q_OBJECT

private slots:
    // The request is an encoding code, a channel byte and the periods. Voltage wires fill the low
    // four bits and current wires the high four: L1 | N is 9 and L2 is 2, giving 0x29. Frame types
    // 0, 1 and 2 are sent as 03, 01 and 02.
    void request_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("answerBytes");
        QTest::newRow("no channels") << asked(2, 0, 0, 2) << QByteArray::fromHex("020002") << 8;
        // 8 bytes of scales plus 3 channels * 2 periods * 256 samples * 2 bytes = 3080.
        QTest::newRow("U L1 N, I L2, 16-bit, 2 periods")
            << asked(2, Wire_L1 | Wire_N, Wire_L2, 2) << QByteArray::fromHex("022902") << 3080;
        QTest::newRow("U L1-L3, I N")
            << asked(2, 0x7, Wire_N, 2) << QByteArray::fromHex("028702") << 8 + 4 * 512 * 2;
        QTest::newRow("128 x 8-bit")
            << asked(0, Wire_L1, 0, 1) << QByteArray::fromHex("030101") << 8 + 128;
        QTest::newRow("256 x 8-bit, 10 periods")
            << asked(1, 0xf, 0xf, 10) << QByteArray::fromHex("01ff0a") << 8 + 8 * 2560;
    }

    void request()
    {
        QFETCH(Record, record);
        QFETCH(QByteArray, image);
        QFETCH(int, answerBytes);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Request(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);
        // Starting from a status other than Ok shows that answerBytes() sets it.
        Status status = Status_Undefined;
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer::answerBytes(record, status), answerBytes);
        QCOMPARE(status, Status_Ok);
        Record read;
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Request(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, record);
    }

    void requestRefusals()
    {
        Record record;
        QCOMPARE(
            Vtl15CssR26mmOscillogramGet_Request(&record).deserialize(QByteArray::fromHex("0200")),
            Status_SizeInvalid);
        // Code 0 is no encoding, although 0 is a valid frame type; that one is sent as 03. The two
        // bytes after it are good but not taken over.
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 0");
        QCOMPARE(
            Vtl15CssR26mmOscillogramGet_Request(&record).deserialize(QByteArray::fromHex("000102")),
            Status_ArgumentInvalid);
        QCOMPARE(record, Record());
        // A period count the record refuses only warns.
        QTest::ignoreMessage(QtWarningMsg, "Invalid periods count: 0");
        QCOMPARE(
            Vtl15CssR26mmOscillogramGet_Request(&record).deserialize(QByteArray::fromHex("020100")),
            Status_Ok);
        QCOMPARE(int(record.periods()), 2);
    }

    void periodLimits()
    {
        Record record;
        // The limit depends on the mains frequency: at 50 Hz 10 periods are accepted and 11
        // refused, at 60 Hz 12 are accepted. 10 / 50 and 12 / 60 are both 0.2 s.
        QTest::ignoreMessage(QtWarningMsg, "Invalid periods count: 11");
        record.setPeriods(11);
        QCOMPARE(int(record.periods()), 2);
        QCOMPARE(record.frequencyHz(), 50);
        // The frequency has to be set before the periods; in the other order 12 would be refused
        // under the 50 Hz limit.
        record.setFrequency(Record::Frequency_60Hz);
        QCOMPARE(record.frequencyHz(), 60);
        record.setPeriods(12);
        QCOMPARE(int(record.periods()), 12);
        QTest::ignoreMessage(QtWarningMsg, "Invalid periods count: 0");
        record.setPeriods(0);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        record.setFrequency(2);
        QCOMPARE(int(record.frequency()), int(Record::Frequency_60Hz));
    }

    void answerBlocksInOrder()
    {
        Record record = asked(2, Wire_L1 | Wire_N, Wire_L2, 2);
        // Scales that are powers of two keep the products exact, so the samples can be compared
        // directly and turn back into the same integers when written.
        QByteArray image = scales(0.5f, 0.25f);
        // U-L1 all -1, U-N all 2, I-L2 all -32768.
        for (qint16 sample : {qint16(-1), qint16(2), qint16(-32768)}) {
            // Two periods of 256 samples at 2 bytes each. Blocks come voltage first, then current,
            // each with its wires in ascending order; a different sample in each block would
            // expose a swap.
            QByteArray block(1024, '\0');
            for (int i = 0; i < 512; ++i)
                qToLittleEndian(sample, reinterpret_cast<uchar*>(block.data() + 2 * i));
            image += block;
        }
        QCOMPARE(image.size(), 3080);
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer(&record).deserialize(image), Status_Ok);
        QCOMPARE(record.scale(Record::Quantity_Voltage), 0.5f);
        QCOMPARE(record.samples(Record::Quantity_Voltage, Wire_L1), QVector<float>(512, -0.5f));
        QCOMPARE(record.samples(Record::Quantity_Voltage, Wire_N), QVector<float>(512, 1.0f));
        // The lowest 16-bit value survives the scaling: -32768 * 0.25 = -8192.
        QCOMPARE(record.samples(Record::Quantity_Current, Wire_L2),
                 QVector<float>(512, -32768 * 0.25f));
        // A wire not delivered keeps its samples.
        QVERIFY(std::isnan(record.samples(Record::Quantity_Voltage, Wire_L2).first()));
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);
    }

    void byteSamplesAreSigned_data()
    {
        QTest::addColumn<int>("frameType");
        QTest::addColumn<int>("samplesPerPeriod");
        QTest::newRow("128 x 8-bit") << 0 << 128;
        QTest::newRow("256 x 8-bit") << 1 << 256;
    }

    void byteSamplesAreSigned()
    {
        QFETCH(int, frameType);
        QFETCH(int, samplesPerPeriod);
        Record record = asked(frameType, Wire_L3, 0, 1);
        // 0xff is -1 as a signed byte and gives -0.5 with this scale; read as unsigned it would
        // give 127.5.
        const QByteArray image = scales(0.5f, 1.0f) + QByteArray(samplesPerPeriod, char(0xff));
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer(&record).deserialize(image), Status_Ok);
        QCOMPARE(record.samples(Record::Quantity_Voltage, Wire_L3),
                 QVector<float>(samplesPerPeriod, -0.5f));
    }

    void wrongLengthChangesNothing_data()
    {
        QTest::addColumn<int>("delta");
        QTest::newRow("one short") << -1;
        QTest::newRow("one more") << 1;
    }

    void wrongLengthChangesNothing()
    {
        QFETCH(int, delta);
        Record record = asked(2, Wire_L1, Wire_L1, 1);
        const Record before = record;
        // Two channels at one period need 8 + 2 * 512 = 1032 bytes, so 1031 and 1033 are tried.
        // The scales are valid and come first, so a decoder that stored them before checking the
        // length would fail the comparison below.
        const QByteArray image = scales(3.0f, 4.0f) + QByteArray(2 * 512 + delta, '\1');
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer(&record).deserialize(image),
                 Status_SizeInvalid);
        QCOMPARE(record, before);
    }

    void scalesOnlyWithoutChannels()
    {
        // With no channels selected the sample part is empty whatever the encoding and periods,
        // and the answer is exactly the 8 bytes of scales.
        Record record = asked(1, 0, 0, 2);
        QCOMPARE(Vtl15CssR26mmOscillogramGet_Answer(&record).deserialize(scales(2.0f, 3.0f)),
                 Status_Ok);
        QCOMPARE(record.scale(Record::Quantity_Current), 3.0f);
    }
};

VTL_TEST_MAIN_CORE(TstR26OscillogramValues)
#include "tst_r26oscillogramvalues.moc"
