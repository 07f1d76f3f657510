// The installation check's six results: the analyzer's byte plus one, 0 for a byte that names
// no result, read from the answer payload at bytes 16, 17, 23, 18, 19 and 20; a payload too
// short to hold them is refused and read nowhere past its end.

#include "VtlTest.h"

#include "AnalyzerInstallationCorrectness.h"

using Vtl::AnalyzerInstallationCorrectness;

namespace {

// The arguments follow the payload's byte order, with currentSum last because it sits at byte 23.
// The record's own block has currentSum third, so the two orders must not be mixed up. The 24
// bytes end exactly at that last result.
QByteArray payloadWith(quint8 voltageRms, quint8 currentRms, quint8 voltagePhi, quint8 currentPhi,
                       quint8 frequency, quint8 currentSum)
{
    // Every byte the record does not read is 1 (a valid result), so a wrong offset shows.
    QByteArray payload(24, '\1');
    payload[16] = char(voltageRms);
    payload[17] = char(currentRms);
    payload[18] = char(voltagePhi);
    payload[19] = char(currentPhi);
    payload[20] = char(frequency);
    payload[23] = char(currentSum);
    return payload;
}

} // namespace

class TstAnalyzerInstallationCorrectness : public QObject
{
    Q_OBJECT

private slots:
    void aNewRecordHoldsNoResults()
    {
        const AnalyzerInstallationCorrectness record;
        for (int code : {record.voltageRms(), record.currentRms(), record.currentSum(),
                         record.voltagePhi(), record.currentPhi(), record.frequency()})
            QCOMPARE(code, int(AnalyzerInstallationCorrectness::Correctness_NotAvailable));
    }

    // Covers the three valid bytes: 0 becomes CannotDetermine (1), 1 becomes Correct (2) and 2
    // becomes Incorrect (3).
    void resultsFromTheAnswer()
    {
        AnalyzerInstallationCorrectness record;
        QCOMPARE(record.readAnswerPayload(payloadWith(1, 0, 2, 2, 1, 1)), Vtl15::Status_Ok);
        QCOMPARE(record.voltageRms(), int(AnalyzerInstallationCorrectness::Correctness_Correct));
        QCOMPARE(record.currentRms(),
                 int(AnalyzerInstallationCorrectness::Correctness_CannotDetermine));
        QCOMPARE(record.voltagePhi(), int(AnalyzerInstallationCorrectness::Correctness_Incorrect));
        QCOMPARE(record.currentPhi(), int(AnalyzerInstallationCorrectness::Correctness_Incorrect));
        QCOMPARE(record.frequency(), int(AnalyzerInstallationCorrectness::Correctness_Correct));
        QCOMPARE(record.currentSum(), int(AnalyzerInstallationCorrectness::Correctness_Correct));
    }

    void bytesAboveTwoNameNoResult()
    {
        AnalyzerInstallationCorrectness record;
        // Bytes 3 and 4 would give 4 and 5 if one were simply added, and 200 and 255 are negative
        // where char is signed. All four have to end as 0, while the valid 0 and 2 beside them
        // still give 1 and 3.
        QCOMPARE(record.readAnswerPayload(payloadWith(3, 255, 0, 4, 2, 200)), Vtl15::Status_Ok);
        QCOMPARE(record.voltageRms(), 0);
        QCOMPARE(record.currentRms(), 0);
        QCOMPARE(record.voltagePhi(), 1);
        QCOMPARE(record.currentPhi(), 0);
        QCOMPARE(record.frequency(), 3);
        QCOMPARE(record.currentSum(), 0);
    }

    void aShortAnswerIsRefusedAndChangesNothing()
    {
        AnalyzerInstallationCorrectness record;
        // A value of 2 is set beforehand because the payload's zero bytes would turn it into 1. A
        // refused payload that still wrote the frequency would therefore differ from the saved
        // copy.
        record.setFrequency(AnalyzerInstallationCorrectness::Correctness_Correct);
        const AnalyzerInstallationCorrectness before = record;
        for (int size = 0; size < AnalyzerInstallationCorrectness::kAnswerPayloadBytes; ++size) {
            QCOMPARE(record.readAnswerPayload(payloadWith(0, 0, 0, 0, 0, 0).left(size)),
                     Vtl15::Status_SizeInvalid);
            QCOMPARE(record, before);
        }
        // Extra bytes behind the payload are accepted and ignored. The frequency is now 1, from
        // byte 0 plus one, so the accepted payload does replace the preset value.
        QCOMPARE(record.readAnswerPayload(payloadWith(0, 0, 0, 0, 0, 0) + "more"),
                 Vtl15::Status_Ok);
        QCOMPARE(record.frequency(), 1);
    }

    // The block of the live phasor data: six little-endian codes in the record's own order.
    void blockOfTheRecord()
    {
        AnalyzerInstallationCorrectness record;
        QCOMPARE(record.readAnswerPayload(payloadWith(1, 0, 2, 2, 1, 1)), Vtl15::Status_Ok);
        const QByteArray block = record.toBlock();
        // Four bytes for each result, lowest byte first: voltage RMS 2, current RMS 1, current sum
        // 2, voltage angle 3, current angle 3, frequency 2.
        QCOMPARE(block,
                 QByteArray::fromHex("020000000100000002000000"
                                     "030000000300000002000000"));
        QCOMPARE(AnalyzerInstallationCorrectness::fromBlock(block), record);
        // Only exactly 24 bytes are taken. Lengths 0, 23 and 25 each give a default record, not a
        // partly filled one.
        for (const QByteArray& wrong : {QByteArray(), block.left(23), block + '\0'})
            QCOMPARE(AnalyzerInstallationCorrectness::fromBlock(wrong),
                     AnalyzerInstallationCorrectness());
    }
};

VTL_TEST_MAIN_CORE(TstAnalyzerInstallationCorrectness)
#include "tst_analyzerinstallationcorrectness.moc"
