// The records and codecs of "Od": the request bytes of both frames, the phase and harmonics
// layouts whose sizes follow from the wires and quantities asked, and the refusals that leave
// every record as it was.

#include "VtlTest.h"

#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Entire.h"
#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Request.h"
#include "Vtl15CssR26mmLiveModeHarmonics_Entire.h"
#include "Vtl15CssR26mmLiveModePhase_Entire.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;

namespace {

// Float i of the block is base + i.
QByteArray countingBlock(int bytes, float base)
{
    // The size must be a multiple of four, since the loop writes a whole float at each step.
    // Distinct values make a block read from the wrong offset show up in the comparisons.
    QByteArray block(bytes, '\0');
    for (int i = 0; i * 4 < bytes; ++i)
        qToLittleEndian(base + float(i), reinterpret_cast<uchar*>(block.data() + 4 * i));
    return block;
}

float floatAt(const QByteArray& block, int offset)
{
    // The offset counts bytes, not floats: in a block with base 1, offset 96 is float 24 and gives
    // 25.
    return qFromLittleEndian<float>(block.constData() + offset);
}

// The frame type is not set because a new record already is a phase frame; the request rows
// confirm this with their leading 00.
Vtl15CmmR26LiveModeHarmonicsPhase phaseFrame(int wires)
{
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(wires);
    Vtl15CmmR26LiveModeHarmonicsPhase record;
    record.setPhase(phase);
    return record;
}

Vtl15CmmR26LiveModeHarmonicsPhase harmonicsFrame(Wire wire, int quantities)
{
    Vtl15CmmR26LiveModeHarmonics harmonics;
    harmonics.setWire(wire);
    harmonics.setQuantities(quantities);
    Vtl15CmmR26LiveModeHarmonicsPhase record;
    // Without this the record would stay a phase frame and the harmonics would not be what the
    // codecs write or read.
    record.setFrameType(Vtl15CmmR26LiveModeHarmonicsPhase::kFrameHarmonics);
    record.setHarmonics(harmonics);
    return record;
}

} // namespace

// Qt needs this declaration before the record can be a test data column. It has to stand outside
// the namespaces and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmmR26LiveModeHarmonicsPhase)

class TstR26LiveModeHarmonicsPhase : public QObject
{
    Q_OBJECT

private slots:
    void request_data()
    {
        QTest::addColumn<Vtl15CmmR26LiveModeHarmonicsPhase>("record");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("answerBytes");
        // A request is three bytes: frame type, wire, and a set of bits. The totals alone take 96
        // bytes of answer, and each wire asked adds 104.
        QTest::newRow("totals only") << phaseFrame(0) << QByteArray::fromHex("000000") << 96;
        QTest::newRow("L1 and L2")
            << phaseFrame(Wire_L1 | Wire_L2) << QByteArray::fromHex("000003") << 304;
        // A phase frame names its wires in the last byte, here 2 for L2 plus 8 for N, and writes
        // the middle byte as 00. The answer is 96 + 2 * 104 = 304 bytes.
        QTest::newRow("L2 and N") << phaseFrame(Wire_L2 | Wire_N) << QByteArray::fromHex("00000a")
                                  << 304;
        QTest::newRow("four wires") << phaseFrame(0xf) << QByteArray::fromHex("00000f") << 512;
        // A harmonics frame gives its one wire as an index, so L3 is 02 and not its bit value 4.
        // 0x13 holds three quantities of 50 floats each, so the answer is 104 + 3 * 200 = 704
        // bytes.
        QTest::newRow("L3 quantities 1 2 16")
            << harmonicsFrame(Wire_L3, 0x13) << QByteArray::fromHex("010213") << 704;
        QTest::newRow("N quantities 16 32 64")
            << harmonicsFrame(Wire_N, 0x70) << QByteArray::fromHex("010370") << 704;
        // With an empty set the 104 bytes ahead of the harmonics still come.
        QTest::newRow("L1 no quantity")
            << harmonicsFrame(Wire_L1, 0) << QByteArray::fromHex("010000") << 104;
    }

    void request()
    {
        QFETCH(Vtl15CmmR26LiveModeHarmonicsPhase, record);
        QFETCH(QByteArray, image);
        QFETCH(int, answerBytes);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&record).serialize(written),
                 Status_Ok);
        QCOMPARE(written, image);
        // Starting from a different wire and the full set of quantities ensures that a match comes
        // from the bytes read, not from what the record held before.
        Vtl15CmmR26LiveModeHarmonicsPhase read = harmonicsFrame(Wire_L2, 0x7f);
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.frameType(), record.frameType());
        // Only the part that belongs to the frame type is compared, since read began with
        // harmonics that a phase record does not have.
        if (record.frameType() == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase)
            QCOMPARE(read.phase(), record.phase());
        else
            QCOMPARE(read.harmonics(), record.harmonics());
        // The starting value differs from Ok, so the check below proves that payloadBytes sets the
        // status itself.
        Status status = Status_Undefined;
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::payloadBytes(record, status),
                 answerBytes);
        QCOMPARE(status, Status_Ok);
    }

    // A set byte with bits beyond the wires or quantities keeps the bits it has names for; it
    // is neither refused nor left empty.
    void requestBitsBeyondTheSets_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Vtl15CmmR26LiveModeHarmonicsPhase>("record");
        // Reading masks the set: 0xff & 0x0f leaves the four wires. The setters are stricter and
        // refuse a value with a foreign bit, as setterRefusals shows.
        QTest::newRow("phase, all eight bits")
            << QByteArray::fromHex("0000ff") << phaseFrame(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N);
        // 0x10 & 0x0f is 0, which is a valid request for the totals alone.
        QTest::newRow("phase, bit 4 alone") << QByteArray::fromHex("000010") << phaseFrame(0);
        // Quantities have seven bits, so here the mask is 0x7f and only bit 7 is lost.
        QTest::newRow("harmonics of N, all eight bits")
            << QByteArray::fromHex("0103ff") << harmonicsFrame(Wire_N, 0x7f);
        QTest::newRow("harmonics of L1, bit 7 alone")
            << QByteArray::fromHex("010080") << harmonicsFrame(Wire_L1, 0);
    }

    void requestBitsBeyondTheSets()
    {
        QFETCH(QByteArray, image);
        QFETCH(Vtl15CmmR26LiveModeHarmonicsPhase, record);
        // A new record is used so that both parts can be compared: the one the frame does not
        // carry must still hold its defaults.
        Vtl15CmmR26LiveModeHarmonicsPhase read;
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.frameType(), record.frameType());
        QCOMPARE(read.phase(), record.phase());
        QCOMPARE(read.harmonics(), record.harmonics());
    }

    void requestRefusals()
    {
        Vtl15CmmR26LiveModeHarmonicsPhase read;
        // The middle byte 05 is no valid wire index, but a phase frame ignores it. 0x0c is 4 + 8,
        // so L3 and N.
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(
                     QByteArray::fromHex("00050c")),
                 Status_Ok);
        QCOMPARE(read.phase().wires(), int(Wire_L3 | Wire_N));

        // The copy holds wires other than the default, so a refusal that cleared the record would
        // be noticed as well as one that changed it.
        const Vtl15CmmR26LiveModeHarmonicsPhase before = read;
        // The indexes run from 0 for L1 to 3 for N, which makes 4 the first one refused.
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 4");
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(
                     QByteArray::fromHex("010413")),
                 Status_ArgumentInvalid);
        QTest::ignoreMessage(QtWarningMsg, "Invalide frame argument: 2");
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(
                     QByteArray::fromHex("020000")),
                 Status_ArgumentInvalid);
        // A short request gives the size status, not the argument status of the two refusals
        // before it.
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&read).deserialize(
                     QByteArray::fromHex("0000")),
                 Status_SizeInvalid);
        QCOMPARE(read, before);

        // Two warnings are expected from two steps: building the frame hands Wire_None to the
        // setter, and writing it then finds no wire to encode.
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 0");
        Vtl15CmmR26LiveModeHarmonicsPhase noWire = harmonicsFrame(Wire_None, 0x13);
        QByteArray written("kept");
        QTest::ignoreMessage(QtWarningMsg, "Wire not handled: 0");
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&noWire).serialize(written),
                 Status_ArgumentInvalid);
        // The setter takes the unknown frame type 2 and keeps it; the refusal comes only when the
        // request is written.
        noWire.setFrameType(2);
        QTest::ignoreMessage(QtWarningMsg, "Invalid frame type identifier: 2");
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Request(&noWire).serialize(written),
                 Status_ArgumentInvalid);
        QCOMPARE(written, QByteArray("kept"));
    }

    void phaseAnswer()
    {
        // The answer does not say which wires it holds. The record must already carry the wires
        // asked, as they decide both the expected size and the place of each block.
        Vtl15CmmR26LiveModeHarmonicsPhase record = phaseFrame(Wire_L2 | Wire_N);
        const QByteArray image = countingBlock(304, 1.0f);
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&record).deserialize(image), Status_Ok);
        const Vtl15CmmR26LiveModePhase& phase = record.phase();
        // For the totals, the first float of the block is found under quantity 5, not under 0.
        QCOMPARE(phase.totalValues().quantity(5), 1.0f);
        // The wire blocks follow the totals in the order of their bits, without gaps for wires not
        // asked: L2 starts at 96 and N at 96 + 104 = 200.
        QCOMPARE(phase.values(Wire_L2).quantity(0), floatAt(image, 96));
        QCOMPARE(phase.values(Wire_N).quantity(0), floatAt(image, 200));
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 1");
        // Asking for a wire outside the set is answered with NaN and a warning, so missing data
        // cannot pass for a measured zero.
        QVERIFY(std::isnan(phase.values(Wire_L1).quantity(0)));
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);

        // Only the totals change when no wire was asked.
        Vtl15CmmR26LiveModeHarmonicsPhase totals = phaseFrame(0);
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&totals).deserialize(image.left(96)),
                 Status_Ok);
        QCOMPARE(totals.phase().totalValues().quantity(5), 1.0f);
    }

    void harmonicsAnswer()
    {
        Vtl15CmmR26LiveModeHarmonicsPhase record = harmonicsFrame(Wire_N, 0x70);
        const QByteArray image = countingBlock(704, 0.0f);
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&record).deserialize(image), Status_Ok);
        const Vtl15CmmR26LiveModeHarmonics& harmonics = record.harmonics();
        // The set 0x70 holds 16, 32 and 64, whose blocks of 200 bytes start at 104, 304 and 504.
        // The last float of the third is at 504 + 49 * 4 = 700, the end of the image.
        QCOMPARE(harmonics.harmonics(16).first(), floatAt(image, 104));
        QCOMPARE(harmonics.harmonics(32).first(), floatAt(image, 304));
        QCOMPARE(harmonics.harmonics(64).last(), floatAt(image, 700));
        QTest::ignoreMessage(QtWarningMsg, "Invalid quantity identifier: 1");
        // A quantity outside the set yields 50 zeros, unlike the NaN of a wire that was not asked.
        QCOMPARE(harmonics.harmonics(1), QVector<float>(50, 0.0f));
        QByteArray written;
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&record).serialize(written), Status_Ok);
        QCOMPARE(written, image);

        Vtl15CmmR26LiveModeHarmonicsPhase fresh = harmonicsFrame(Wire_N, 0x70);
        const Vtl15CmmR26LiveModeHarmonicsPhase before = fresh;
        // The warning gives the actual size first and then the expected one. One byte short is
        // enough to refuse the answer before the record is touched.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size: 703 704");
        QCOMPARE(Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(&fresh).deserialize(image.left(703)),
                 Status_SizeInvalid);
        QCOMPARE(fresh, before);
    }

    void setterRefusals()
    {
        Vtl15CmmR26LiveModePhase phase;
        QTest::ignoreMessage(QtWarningMsg, "Invalid wires set. 0x10 Permissible: 0xf");
        // 16 is the first bit beyond the four wires. The setter refuses the whole value and the
        // set stays empty.
        phase.setWires(16);
        QCOMPARE(phase.wires(), 0);

        Vtl15CmmR26LiveModeHarmonics harmonics;
        QTest::ignoreMessage(QtWarningMsg, "Invalid quantities set: 0x80 Permissible: 0x7f");
        harmonics.setQuantities(0x80);
        // Quantity 16 has to be in the set first, so that the next refusal can only be due to the
        // number of values.
        harmonics.setQuantities(0x10);
        QTest::ignoreMessage(QtWarningMsg, "Invalid size. A: 49 E: 50");
        harmonics.setHarmonics(16, QVector<float>(49, 1.0f));
        // The 49 values were not taken over in part. A quantity that is in the set but has no
        // values yet reads as NaN.
        QVERIFY(std::isnan(harmonics.harmonics(16).first()));
        QTest::ignoreMessage(QtWarningMsg, "Invalid wire identifier: 16");
        // Wire_PE has the value 16 and is not among the wires that can be asked for harmonics, so
        // the wire stays at its default of Wire_None.
        harmonics.setWire(Wire_PE);
        QCOMPARE(harmonics.wire(), Wire_None);
    }
};

VTL_TEST_MAIN_CORE(TstR26LiveModeHarmonicsPhase)
#include "tst_r26livemodeharmonicsphase.moc"
