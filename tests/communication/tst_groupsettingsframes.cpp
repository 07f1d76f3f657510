// The frame form of each group record: the flags word, then the values in frame order (which is
// not the memory order of the minimum/maximum, TDD and control-signal records), each record
// exactly its frame size so that the next field begins right after it, and read back equal.

#include "GroupSettingsFrames.h"
#include "VtlTest.h"

#include <vector>

using namespace OqtCommunication;

namespace {

// Fill value of the buffers below. A byte that the writer skips stays a5 and shows up against the
// expected bytes, and a write past the frame's end changes the guard byte, unless it writes a5
// itself.
constexpr std::uint8_t kUntouched = 0xA5;

// The record's frame bytes, and whether the byte after them was left alone and the bytes read
// back into a record equal to the written one.
template <typename Record>
QByteArray frameOf(const Record& record, bool* exact)
{
    // One byte longer than the frame, so bytes.back() is the guard: for the two-byte frame of the
    // flags alone, index 2 must still hold a5 after the write.
    std::vector<std::uint8_t> bytes(groupFrameSize<Record> + 1, kUntouched);
    writeGroupFrame(record, bytes.data());
    // Starts from the defaults, so a field that the reader left out would differ wherever the test
    // writes another value.
    Record read;
    readGroupFrame(bytes.data(), read);
    *exact = bytes.back() == kUntouched && read == record;
    // The length leaves out the guard byte. QByteArray makes its own copy here, which it must,
    // since the vector goes away on return.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(groupFrameSize<Record>));
}

ParameterFlags registering()
{
    // Events and averages registered, relative threshold: bits 0, 3 and 5.
    ParameterFlags flags;
    // The threshold bit is not set here, as it comes with a default ParameterFlags. The word is
    // 0x0001 + 0x0008 + 0x0020 = 0x0029, and with the low byte first it gives the 2900 that opens
    // the expected frames.
    flags.setRegisterEvents(true);
    flags.setRegisterAverage(true);
    return flags;
}

} // namespace

class TstGroupSettingsFrames : public QObject
{
    Q_OBJECT

private slots:
    // The records are of different types, which one column could not hold, so the rows carry
    // finished bytes. Each row copies frame and exact before the next frameOf call overwrites
    // them.
    void frameOrderAndSize_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QByteArray>("expected");
        const ParameterFlags f = registering();
        bool exact = false;
        QByteArray frame;

        frame = frameOf(GroupSettings(f), &exact);
        QTest::newRow("flags alone") << frame << exact << QByteArray::fromHex("2900");
        // Memory holds the maximum first (the base's field); the frame has the minimum first.
        frame = frameOf(MinMaxGroupSettings(f, 20.0f, 10.0f), &exact);
        // The constructor takes maximum 20, then minimum 10. In the frame 10.0f, 0x41200000, comes
        // first as 00002041, then 20.0f, 0x41A00000, as 0000a041.
        QTest::newRow("minimum and maximum") << frame << exact
                                             << QByteArray::fromHex("2900"
                                                                    "00002041"
                                                                    "0000a041");
        frame = frameOf(TddGroupSettings(f, 20.0f, 10.0f), &exact);
        QTest::newRow("TDD") << frame << exact
                             << QByteArray::fromHex("2900"
                                                    "00002041"
                                                    "0000a041");
        frame = frameOf(MaxGroupSettings(f, 1.5f), &exact);
        QTest::newRow("maximum") << frame << exact
                                 << QByteArray::fromHex("2900"
                                                        "0000c03f");
        frame = frameOf(WaveshapeGroupSettings(f, 1.5f, 0xBEEF), &exact);
        QTest::newRow("waveshape, 16-bit code") << frame << exact
                                                << QByteArray::fromHex("2900"
                                                                       "0000c03f"
                                                                       "efbe");
        // The level comes first in the frame, the code last as a 16-bit word.
        frame = frameOf(ControlSignalGroupSettings(f, 3.0f, 7, 2.0f), &exact);
        // The arguments are maximum 3, code 7 and level 2, and the frame holds 2.0f (00000040),
        // 3.0f (00004040) and 0700.
        QTest::newRow("control signal") << frame << exact
                                        << QByteArray::fromHex("2900"
                                                               "00000040"
                                                               "00004040"
                                                               "0700");
        frame = frameOf(TransientsGroupSettings(f, TransientSamplingFrequency_500kHz,
                                                TransientMethod_RateOfRise, 0.5f, -1, 100),
                        &exact);
        // Two single-byte codes follow the flags, so the threshold starts at offset 4. The periods
        // are signed 32-bit values: -1 becomes ffffffff. In all 2 + 1 + 1 + 4 + 4 + 4 = 16 bytes.
        QTest::newRow("transients") << frame << exact
                                    << QByteArray::fromHex("2900"
                                                           "04"
                                                           "01"
                                                           "0000003f"
                                                           "ffffffff"
                                                           "64000000");
        frame = frameOf(RvcGroupSettings(f, -2, 0xFFFF), &exact);
        // -2 is the word 0xFFFE, hence feff. The second value, read back as signed, would be -1,
        // and exact would be false.
        QTest::newRow("RVC, signed and unsigned words") << frame << exact
                                                        << QByteArray::fromHex("2900"
                                                                               "feff"
                                                                               "ffff");
        frame = frameOf(FourQuadrantGroupSettings(f, 2, 1, 3, 4, 5, 6, 7, 8), &exact);
        // Just the first pair changes places: the arguments begin with maximum 2 and minimum 1,
        // the frame with 1 and 2. From the second minimum on, both orders agree.
        QTest::newRow("four quadrants") << frame << exact
                                        << QByteArray::fromHex("2900"
                                                               "0000803f"
                                                               "00000040"
                                                               "00004040"
                                                               "00008040"
                                                               "0000a040"
                                                               "0000c040"
                                                               "0000e040"
                                                               "00000041");
        frame = frameOf(MinMaxExtendedGroupSettings(f, 2, 1, 3, 4), &exact);
        QTest::newRow("extended minimum and maximum") << frame << exact
                                                      << QByteArray::fromHex("2900"
                                                                             "0000803f"
                                                                             "00000040"
                                                                             "00004040"
                                                                             "00008040");
        frame = frameOf(CurrentGroupSettings(f, 1, 2, 3, 4), &exact);
        QTest::newRow("current") << frame << exact
                                 << QByteArray::fromHex("2900"
                                                        "0000803f"
                                                        "00000040"
                                                        "00004040"
                                                        "00008040");
    }

    void frameOrderAndSize()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, exact);
        QFETCH(QByteArray, expected);
        QCOMPARE(frame.toHex(), expected.toHex());
        QVERIFY(exact);
    }

    // Sampling frequencies and methods without a code are written as 0, and read as 0.
    void transientCodesWithoutAnEntry()
    {
        // 260 is 0x104, whose low byte is 4, the code that the 500 kHz row above expects. A writer
        // that cut the value to a byte would put that 4 in the frame instead of 0.
        TransientsGroupSettings record(ParameterFlags(),
                                       static_cast<TransientSamplingFrequency>(260),
                                       static_cast<TransientMethod>(2), 0.0f, 0, 0);
        std::vector<std::uint8_t> bytes(groupFrameSize<TransientsGroupSettings>, kUntouched);
        writeGroupFrame(record, bytes.data());
        QCOMPARE(int(bytes[2]), 0);
        QCOMPARE(int(bytes[3]), 0);
        bytes[2] = 9;
        bytes[3] = 7;
        // Read into the record that still holds 260 and 2, so the zeros below must come from the
        // reader and not from a default.
        readGroupFrame(bytes.data(), record);
        QCOMPARE(int(record.samplingFrequency()), 0);
        QCOMPARE(int(record.detectionMethod()), 0);
    }

    // 64 and 66 floats in index order: the last value ends the frame.
    void harmonicArrays()
    {
        HarmonicsGroupSettings::Values harmonics{};
        for (std::size_t i = 0; i < harmonics.size(); ++i)
            harmonics[i] = float(i);
        bool exact = false;
        QByteArray frame = frameOf(HarmonicsGroupSettings(ParameterFlags(), harmonics), &exact);
        QVERIFY(exact);
        // Two bytes of flags and 64 floats: 2 + 64 * 4 = 258. With 66 floats below it is 266.
        QCOMPARE(frame.size(), 258);
        QCOMPARE(frame.right(4).toHex(), QByteArray("00007c42")); // 63
        InterharmonicsGroupSettings::Values interharmonics{};
        for (std::size_t i = 0; i < interharmonics.size(); ++i)
            interharmonics[i] = float(i);
        frame = frameOf(InterharmonicsGroupSettings(ParameterFlags(), interharmonics), &exact);
        QVERIFY(exact);
        QCOMPARE(frame.size(), 266);
        QCOMPARE(frame.right(4).toHex(), QByteArray("00008242")); // 65
    }

    // Bits 10 to 15 of a flags word mean nothing: set in a frame they are not read.
    void highFlagBitsAreIgnored()
    {
        MaxGroupSettings record;
        // With the low byte first the flags word is 0xFC00: bits 10 to 15 set, bits 0 to 9 clear.
        // The float behind it is 0x3F800000, which is 1.0f.
        const std::uint8_t bytes[] = {0x00, 0xFC, 0x00, 0x00, 0x80, 0x3F};
        readGroupFrame(bytes, record);
        ParameterFlags cleared;
        // A default ParameterFlags has bit 3 set for the relative threshold, while the frame's bit
        // 3 is clear, so the expected flags need the absolute kind.
        cleared.setThresholdValue(RegistrationThresholdValues_Absolute);
        QVERIFY(record.flags() == cleared);
        QCOMPARE(record.maximum(), 1.0f);
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so the code that moc
// generates for it has to be included after the class.
VTL_TEST_MAIN_CORE(TstGroupSettingsFrames)
#include "tst_groupsettingsframes.moc"
