/*
 * Checks the conversion between a recording configuration and its byte frame in revisions 5, 7, 8
 * and 9, in both directions. Writing picks the layout by an interpreter index, reading by the
 * first byte of the frame; the two are not the same numbers. Offsets count from the start of the
 * frame: single fields lie below 414, group records from there on. Many tests start from the
 * default frame of revision 8 and change one byte or one property. Some fields reject an unknown
 * code with an exception, others fall back to a fixed value, and the tables below pin down which
 * does which.
 */
#include "OqtRecordingConfigurationData.h"
#include "PqcFrameSlots.h"
#include "PqcFrames.h"
#include "PqcTestConfigurations.h"
#include "VtlTest.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace OqtCommunication;

namespace {

using Frame = std::vector<std::uint8_t>;

// The range is not checked, so offset + count must not go past the end of the frame.
QByteArray bytesOf(const Frame& frame, std::size_t offset, std::size_t count)
{
    return QByteArray(reinterpret_cast<const char*>(frame.data() + offset), int(count));
}

float floatAt(const Frame& frame, std::size_t offset)
{
    // Assembled byte by byte with the low byte first, so the result does not depend on the host's
    // byte order or on alignment; some floats lie at odd offsets, such as 409. The bytes 00 00 66
    // 43 give 0x43660000, which is 230.0f.
    const std::uint32_t bits = std::uint32_t(frame[offset])
        | (std::uint32_t(frame[offset + 1]) << 8) | (std::uint32_t(frame[offset + 2]) << 16)
        | (std::uint32_t(frame[offset + 3]) << 24);
    float value = 0;
    // memcpy moves the bits unchanged into the float, where reading through a cast pointer would
    // break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The exception that the call raises, as "<kind>: <text>", or "none".
QString failureOf(const std::function<void()>& call)
{
    // None of the three types derives from another, so the order of the handlers does not matter.
    // An exception outside these types leaves the function and is not turned into text.
    try {
        call();
    } catch (const std::out_of_range& error) {
        return QStringLiteral("out_of_range: ") + QString::fromLatin1(error.what());
    } catch (const std::invalid_argument& error) {
        return QStringLiteral("invalid_argument: ") + QString::fromLatin1(error.what());
    } catch (const std::runtime_error& error) {
        return QStringLiteral("runtime_error: ") + QString::fromLatin1(error.what());
    }
    return QStringLiteral("none");
}

Frame defaultFrameV8()
{
    return writeConfiguration(*createConfiguration(kInterpreterIndexV8), kInterpreterIndexV8);
}

// Reading a frame whose one byte is changed.
std::unique_ptr<IOqtRecordingConfigurationData> readPatched(std::size_t offset, std::uint8_t value)
{
    // A new frame for each call, so patches do not add up. The offset has to be below 2012.
    // Changing offset 0 would change the revision and with it the interpreter that
    // readConfiguration picks.
    Frame frame = defaultFrameV8();
    frame[offset] = value;
    return readConfiguration(frame);
}

// Frame sizes of the 51 group records of revision 8, from offset 414 on.
constexpr std::size_t kGroupSizesV8[] = {18, 18, 10,  10,  10,  10, 10, 10, 10, 10, 10, 10, 10,
                                         10, 6,  258, 258, 2,   2,  2,  18, 10, 6,  6,  6,  6,
                                         6,  6,  6,   266, 266, 6,  6,  12, 12, 16, 10, 6,  18,
                                         34, 18, 18,  34,  34,  34, 18, 10, 8,  6,  10, 2};
// Follows the last single field, the THD range byte at 413. The sizes above sum to 1598, and 414 +
// 1598 = 2012, the whole frame.
constexpr std::size_t kFirstGroupOffset = 414;

// Columns index, revision and size: the interpreter of each frame revision and the size of
// its frame.
void addRevisionRows()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("size");
    // Revision 7 ends before the last two records of the list above, 10 + 2 bytes: 2012 - 12 =
    // 2000. Revision 9 adds a record of flags and two floats: 2012 + 10 = 2022. Revision 5 stops
    // after the temperature, which ends at 1762 in revision 8, and has two records that are 16
    // bytes shorter together: 1762 - 16 = 1746.
    QTest::newRow("revision 5") << kInterpreterIndexV5 << 5 << 1746;
    QTest::newRow("revision 7") << kInterpreterIndexV7 << 7 << 2000;
    QTest::newRow("revision 8") << kInterpreterIndexV8 << 8 << 2012;
    QTest::newRow("revision 9") << kInterpreterIndexV9 << 9 << 2022;
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<float(const OqtCommunication::IOqtRecordingConfigurationData&)>)
Q_DECLARE_METATYPE(std::function<bool(const OqtCommunication::IOqtRecordingConfigurationData&)>)
Q_DECLARE_METATYPE(std::function<void(OqtCommunication::IOqtRecordingConfigurationData&)>)

class TstPqcFrames : public QObject
{
    Q_OBJECT

private slots:
    void defaultFrameOfRevision8()
    {
        const Frame frame = defaultFrameV8();
        QCOMPARE(frame.size(), std::size_t(2012));
        QCOMPARE(bytesOf(frame, 0, 2), QByteArray::fromHex("0801"));
        QCOMPARE(bytesOf(frame, 2, 256), QByteArray(256, '\0'));
        // 230.0f, the default nominal voltage, right behind the 256 bytes of the name.
        QCOMPARE(bytesOf(frame, 258, 4), QByteArray::fromHex("00006643"));
        QCOMPARE(bytesOf(frame, 262, 6), QByteArray::fromHex("000100000000"));
        // Sixteen transducer floats, in pairs of primary and secondary.
        QCOMPARE(bytesOf(frame, 268, 64), QByteArray(64, '\0'));
        QCOMPARE(bytesOf(frame, 332, 3), QByteArray::fromHex("0d0d0d"));
        QCOMPARE(bytesOf(frame, 335, 4), QByteArray(4, '\0'));
        QCOMPARE(int(frame[339]), 1);
        QCOMPARE(bytesOf(frame, 340, 64), QByteArray(64, '\0'));
        QCOMPARE(bytesOf(frame, 404, 3), QByteArray(3, '\0'));
        // Bit 3 stands for power method 1; the other bits of this byte are off by default.
        QCOMPARE(int(frame[407]), 0x08);
        QCOMPARE(int(frame[408]), 0);
        QCOMPARE(bytesOf(frame, 409, 4), QByteArray(4, '\0'));
        // 0x32 is 50, the default THD range.
        QCOMPARE(int(frame[413]), 0x32);

        std::size_t offset = kFirstGroupOffset;
        for (const std::size_t size : kGroupSizesV8) {
            // Each record opens with the default flags word 0x0008, low byte first. For a record
            // of two bytes the next check compares two empty arrays.
            QCOMPARE(bytesOf(frame, offset, 2), QByteArray::fromHex("0800"));
            QCOMPARE(bytesOf(frame, offset + 2, size - 2), QByteArray(int(size - 2), '\0'));
            offset += size;
        }
        // Shows that the listed sizes end exactly at the end of the frame.
        QCOMPARE(offset, std::size_t(2012));
    }

    void roundTrip_data() { addRevisionRows(); }

    void roundTrip()
    {
        QFETCH(int, index);
        QFETCH(int, revision);
        QFETCH(int, size);
        const auto full = PqcTest::fullConfiguration();
        const Frame frame = writeConfiguration(*full, index);
        QCOMPARE(int(frame.size()), size);
        QCOMPARE(int(frame[0]), revision);

        // Dispatch by the first byte picks the interpreter of the revision.
        const auto read = readConfiguration(frame);
        QCOMPARE(int(read->revision()), revision);
        QCOMPARE(frameSize(read.get()), std::size_t(size));
        // Older revisions drop or narrow some records, so the object read is compared with what
        // its revision can carry, not with the full configuration.
        const auto expected = PqcTest::expectedAfterRead(*full, std::uint8_t(revision));
        QVERIFY(*read == *expected);

        // Written again, byte for byte the same frame.
        QVERIFY(writeConfiguration(*read, index) == frame);
        // And the interpreter read directly agrees with the dispatch.
        QVERIFY(*createFileInterpreter(index)->deserialize(frame) == *expected);
    }

    void revisionsShareTheirCommonFields()
    {
        const auto full = PqcTest::fullConfiguration();
        const Frame v8 = writeConfiguration(*full, kInterpreterIndexV8);
        const Frame v9 = writeConfiguration(*full, kInterpreterIndexV9);
        const Frame v7 = writeConfiguration(*full, kInterpreterIndexV7);
        const Frame v5 = writeConfiguration(*full, kInterpreterIndexV5);

        // Starts at 1 to skip the revision byte. Revision 9 is revision 8 with a record appended,
        // so the other 2011 bytes agree, and so do the 1999 bytes of revision 7.
        QCOMPARE(bytesOf(v9, 1, 2011), bytesOf(v8, 1, 2011));
        QCOMPARE(bytesOf(v7, 1, 1999), bytesOf(v8, 1, 1999));
        // Revision 5: the same up to group 22, which carries only flags and maximum there.
        QCOMPARE(bytesOf(v5, 1, 1097), bytesOf(v8, 1, 1097));
        // Group 22 starts at 1098 in both. Its flags agree, but at 1100 revision 5 has the maximum
        // where revision 8 has the minimum.
        QCOMPARE(bytesOf(v5, 1098, 2), bytesOf(v8, 1098, 2));
        QCOMPARE(floatAt(v5, 1100), full->groupId22().maximum());
        // Group 23 comes 12 bytes earlier in revision 5, at 1104 instead of 1116, because group 22
        // takes 6 bytes there and not 18. Group 23 is itself 4 bytes shorter, which makes up the
        // shift of 16 used below.
        QCOMPARE(bytesOf(v5, 1104, 2), bytesOf(v8, 1116, 2));
        QCOMPARE(floatAt(v5, 1106), full->groupId23().maximum());
        // From field 72 on, 16 bytes earlier than in revision 8, to the end of the temperature.
        QCOMPARE(bytesOf(v5, 1110, 1746 - 1110), bytesOf(v8, 1126, 1746 - 1110));
        // The appended record starts at 2012 with its flags word, so its floats lie at 2014 and
        // 2018.
        QCOMPARE(floatAt(v9, 2014), full->groupExtension().first());
        QCOMPARE(floatAt(v9, 2018), full->groupExtension().second());
    }

    void floatsLieAtTheirOffsets_data()
    {
        using Get = std::function<float(const IOqtRecordingConfigurationData&)>;
        QTest::addColumn<int>("offset");
        QTest::addColumn<Get>("get");
        QTest::newRow("nominal voltage")
            << 258 << Get([](const auto& d) { return d.nominalVoltage(); });
        // The transducer floats take 8 bytes a channel, primary first: L1 at 268, L3 two channels
        // on at 284, N-PE at 292 with its secondary at 296.
        QTest::newRow("U L1 primary")
            << 268 << Get([](const auto& d) { return d.voltageTransducerL1Primary(); });
        QTest::newRow("U L1 secondary")
            << 272 << Get([](const auto& d) { return d.voltageTransducerL1Secondary(); });
        QTest::newRow("U L3 primary")
            << 284 << Get([](const auto& d) { return d.voltageTransducerL3Primary(); });
        QTest::newRow("U N-PE secondary")
            << 296 << Get([](const auto& d) { return d.voltageTransducerNpeSecondary(); });
        QTest::newRow("I1 primary")
            << 300 << Get([](const auto& d) { return d.currentTransducerI1Primary(); });
        QTest::newRow("I2 secondary")
            << 312 << Get([](const auto& d) { return d.currentTransducerI2Secondary(); });
        QTest::newRow("IN secondary")
            << 328 << Get([](const auto& d) { return d.currentTransducerNSecondary(); });
        QTest::newRow("zeroing threshold")
            << 409 << Get([](const auto& d) { return d.currentZeroingThreshold(); });
        QTest::newRow("voltage value1")
            << 416 << Get([](const auto& d) { return d.groupVoltage().value1(); });
        QTest::newRow("voltage value4")
            << 428 << Get([](const auto& d) { return d.groupVoltage().value4(); });
        QTest::newRow("current minimum1")
            << 434 << Get([](const auto& d) { return d.groupCurrent().minimum1(); });
        QTest::newRow("current maximum1")
            << 438 << Get([](const auto& d) { return d.groupCurrent().maximum1(); });
        QTest::newRow("current minimum2")
            << 442 << Get([](const auto& d) { return d.groupCurrent().minimum2(); });
        QTest::newRow("current maximum2")
            << 446 << Get([](const auto& d) { return d.groupCurrent().maximum2(); });
        QTest::newRow("energy Es maximum")
            << 572 << Get([](const auto& d) { return d.groupEnergyEs().maximum(); });
        QTest::newRow("harmonics U first")
            << 578 << Get([](const auto& d) { return d.groupHarmonicsVoltage().values()[0]; });
        // The record starts at 834, so its last float lies at 834 + 2 bytes of flags + 63 * 4 =
        // 1088.
        QTest::newRow("harmonics I last")
            << 1088 << Get([](const auto& d) { return d.groupHarmonicsCurrent().values()[63]; });
        // The frame has minimum, maximum, minimum2, maximum2, while the record's constructor takes
        // the maximum first.
        QTest::newRow("group 22 minimum")
            << 1100 << Get([](const auto& d) { return d.groupId22().minimum(); });
        QTest::newRow("group 22 maximum")
            << 1104 << Get([](const auto& d) { return d.groupId22().maximum(); });
        QTest::newRow("group 22 minimum2")
            << 1108 << Get([](const auto& d) { return d.groupId22().minimum2(); });
        QTest::newRow("group 22 maximum2")
            << 1112 << Get([](const auto& d) { return d.groupId22().maximum2(); });
        QTest::newRow("interharmonics I last")
            << 1696
            << Get([](const auto& d) { return d.groupInterharmonicsCurrent().values()[65]; });
        QTest::newRow("temperature minimum")
            << 1754 << Get([](const auto& d) { return d.groupTemperature().minimum(); });
        // The record starts at 1786 and gives each quadrant 8 bytes, minimum first, so minimum3
        // lies at 1788 + 16 = 1804 and maximum4 at 1788 + 28 = 1816.
        QTest::newRow("Q 4q minimum")
            << 1788 << Get([](const auto& d) { return d.groupPowerQ4q().minimum(); });
        QTest::newRow("Q 4q maximum")
            << 1792 << Get([](const auto& d) { return d.groupPowerQ4q().maximum(); });
        QTest::newRow("Q 4q minimum3")
            << 1804 << Get([](const auto& d) { return d.groupPowerQ4q().minimum3(); });
        QTest::newRow("Q 4q maximum4")
            << 1816 << Get([](const auto& d) { return d.groupPowerQ4q().maximum4(); });
        QTest::newRow("Eq 4q third")
            << 1968 << Get([](const auto& d) { return d.groupEnergyEq4q().third(); });
        QTest::newRow("Es 4q second")
            << 1982 << Get([](const auto& d) { return d.groupEnergyEs4q().second(); });
        QTest::newRow("TDD minimum")
            << 2002 << Get([](const auto& d) { return d.groupTdd().minimum(); });
        QTest::newRow("TDD maximum")
            << 2006 << Get([](const auto& d) { return d.groupTdd().maximum(); });
    }

    void floatsLieAtTheirOffsets()
    {
        QFETCH(int, offset);
        QFETCH(std::function<float(const IOqtRecordingConfigurationData&)>, get);
        const auto full = PqcTest::fullConfiguration();
        // Revision 9 has the longest frame, and below 2012 its offsets are those of revision 8.
        QCOMPARE(floatAt(writeConfiguration(*full, kInterpreterIndexV9), std::size_t(offset)),
                 get(*full));
    }

    void everySlotOfAHandBuiltFrame_data() { addRevisionRows(); }

    void everySlotOfAHandBuiltFrame()
    {
        QFETCH(int, index);
        QFETCH(int, revision);
        QFETCH(int, size);
        // The slots give the position and value of the fields, so the reader is held against this
        // list and not just against the writer. A round trip alone would not notice two fields
        // swapped in the same way on both sides.
        const std::vector<PqcTest::Slot> frameSlots = PqcTest::slotsOfRevision(revision, size);
        const Frame frame = PqcTest::handBuiltFrame(revision, std::size_t(size), frameSlots);

        const auto read = readConfiguration(frame);
        QCOMPARE(int(read->revision()), revision);
        // Deviations are collected, so one run names each wrong slot, as offset and bit, instead
        // of stopping at the first.
        QStringList misread;
        for (const PqcTest::Slot& slot : frameSlots) {
            const double value = slot.get(*read);
            if (value != slot.value)
                misread << QStringLiteral("%1.%2: %3 instead of %4")
                               .arg(slot.offset)
                               .arg(slot.bit)
                               .arg(value, 0, 'g', 10)
                               .arg(slot.value, 0, 'g', 10);
        }
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QStringLiteral("; "))));

        // Written again, every slot goes back to its place and nothing else is set.
        const Frame written = writeConfiguration(*read, index);
        // Has to come before the loop, which indexes both frames by the size of one.
        QCOMPARE(written.size(), frame.size());
        QStringList misplaced;
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (written[i] != frame[i])
                misplaced << QStringLiteral("%1: %2 instead of %3")
                                 .arg(i)
                                 .arg(written[i], 2, 16, QLatin1Char('0'))
                                 .arg(frame[i], 2, 16, QLatin1Char('0'));
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    }

    void otherFieldsLieAtTheirOffsets()
    {
        const auto full = PqcTest::fullConfiguration();
        const Frame frame = writeConfiguration(*full, kInterpreterIndexV8);
        QCOMPARE(bytesOf(frame, 1, 1), QByteArray::fromHex("03"));
        // Frequency code 2, mains type 14, then the clamp codes 2, 17, 25 and 255.
        QCOMPARE(bytesOf(frame, 262, 6),
                 QByteArray::fromHex("020e0211"
                                     "19ff"));
        // Averaging codes 4, 21 and 255, the 16-bit words 0x1234 and 0xFFFF, and start mode 3.
        QCOMPARE(bytesOf(frame, 332, 8),
                 QByteArray::fromHex("0415ff"
                                     "3412"
                                     "ffff"
                                     "03"));
        // A date and time takes 7 bytes: a 16-bit word, low byte first, and five single bytes.
        // This word is 0x87E8 and the next one 0x07E8, so they differ in the top bit, which the
        // writer has to keep.
        QCOMPARE(bytesOf(frame, 340, 7), QByteArray::fromHex("e88705110c1e00"));
        QCOMPARE(bytesOf(frame, 347, 7), QByteArray::fromHex("e80705120d1f01"));
        // The eighth of these 7-byte fields: 340 + 7 * 7 = 389.
        QCOMPARE(bytesOf(frame, 389, 7), QByteArray::fromHex("ffff0908070605"));
        // Four 16-bit words: 1, 2000, 0x8001 and 4.
        QCOMPARE(bytesOf(frame, 396, 8),
                 QByteArray::fromHex("0100"
                                     "d007"
                                     "0180"
                                     "0400"));
        // Standard mode 6, the word 0xBEEF, the method byte and the zeroing switch. 0x77 has bit 3
        // clear, which is power method 0, and bits 0 to 2 and 4 to 6 set.
        QCOMPARE(bytesOf(frame, 404, 5),
                 QByteArray::fromHex("06"
                                     "efbe"
                                     "77"
                                     "01"));
        QCOMPARE(int(frame[413]), 65);
    }

    void groupRecordLayouts()
    {
        auto data = createConfiguration(kInterpreterIndexV8);
        data->setGroupCrestFactorVoltage(MinMaxGroupSettings(ParameterFlags(), 20.0f, 10.0f));
        data->setGroupWaveshape(WaveshapeGroupSettings(PqcTest::flagsFor(3), 1.5f, 0xABCD));
        data->setGroupPhaseJump(MaxGroupSettings(ParameterFlags(), 2.5f));
        data->setGroupControlSignal1(
            ControlSignalGroupSettings(ParameterFlags(), 3.0f, 0x1234, 4.0f));
        data->setGroupTransients(TransientsGroupSettings(ParameterFlags(),
                                                         TransientSamplingFrequency_500kHz,
                                                         TransientMethod_RateOfRise, 5.0f, -2, 7));
        // Both values have the bits 0xFFFE, so the bytes cannot show which one is signed; the
        // comparison with the record read back does.
        data->setGroupRvc(RvcGroupSettings(ParameterFlags(), -2, 0xFFFE));
        const Frame frame = writeConfiguration(*data, kInterpreterIndexV8);

        // Minimum before maximum.
        QCOMPARE(bytesOf(frame, 450, 10), QByteArray::fromHex("0800000020410000a041"));
        // Waveshape: flags, maximum, 16-bit code; the phase jump follows at once.
        const std::uint16_t word = PqcTest::flagsFor(3).toFrameWord();
        QCOMPARE(int(frame[1986]), word & 0xFF);
        QCOMPARE(int(frame[1987]), word >> 8);
        QCOMPARE(floatAt(frame, 1988), 1.5f);
        QCOMPARE(bytesOf(frame, 1992, 2), QByteArray::fromHex("cdab"));
        QCOMPARE(bytesOf(frame, 1994, 2), QByteArray::fromHex("0800"));
        QCOMPARE(floatAt(frame, 1996), 2.5f);
        // Control signal: level, maximum, code.
        QCOMPARE(floatAt(frame, 1714), 4.0f);
        QCOMPARE(floatAt(frame, 1718), 3.0f);
        QCOMPARE(bytesOf(frame, 1722, 2), QByteArray::fromHex("3412"));
        // Transients: two code bytes, threshold, two signed periods.
        QCOMPARE(bytesOf(frame, 1738, 2), QByteArray::fromHex("0401"));
        QCOMPARE(floatAt(frame, 1740), 5.0f);
        QCOMPARE(bytesOf(frame, 1744, 8), QByteArray::fromHex("feffffff07000000"));
        // RVC: signed and unsigned 16-bit.
        QCOMPARE(bytesOf(frame, 1764, 4), QByteArray::fromHex("fefffeff"));

        // The 16-bit codes fit their words and the transients codes have entries, so nothing is
        // lost on the way and the objects can be equal.
        QVERIFY(*readConfiguration(frame) == *data);
    }

    void failures_data()
    {
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<QString>("failure");
        // This helper and the next two return a callable and run nothing yet, because the
        // exception has to arise inside failureOf and not while the rows are built. The frame is
        // captured by value, so it outlives this function.
        const auto read = [](Frame frame) { return [frame]() { readConfiguration(frame); }; };
        const auto patched = [](std::size_t offset, std::uint8_t value) {
            return [offset, value]() { readPatched(offset, value); };
        };
        const auto write = [](std::function<void(IOqtRecordingConfigurationData&)> change) {
            return [change]() {
                auto data = createConfiguration(kInterpreterIndexV8);
                change(*data);
                writeConfiguration(*data, kInterpreterIndexV8);
            };
        };
        const QString tooShort = QStringLiteral("out_of_range: To short data vector!");
        const QString mapAt = QStringLiteral("out_of_range: map::at");
        const QString noInterpreter =
            QStringLiteral("out_of_range: No file interpreter for this frame revision.");

        // Without a first byte there is no revision to look up, so the error is the one for the
        // length.
        QTest::newRow("empty frame") << std::function<void()>(read({})) << tooShort;
        // 2012 bytes of value 6: the length would do for revision 8, but the first byte names a
        // revision without an interpreter.
        QTest::newRow("revision 6") << std::function<void()>(read(Frame(2012, 6))) << mapAt;
        // One byte is too short for a frame, yet the error is that of the lookup: the revision is
        // looked up before the length is checked against it.
        QTest::newRow("revision 0") << std::function<void()>(read(Frame(1, 0))) << mapAt;
        Frame nine = defaultFrameV8();
        nine[0] = 9;
        // Revision 9 needs 2022 bytes, 10 more than this frame has.
        QTest::newRow("2012 bytes claiming revision 9")
            << std::function<void()>(read(nine)) << tooShort;
        Frame cut = defaultFrameV8();
        cut.pop_back();
        QTest::newRow("revision 8 one byte short") << std::function<void()>(read(cut)) << tooShort;
        // Here the revision is known, so the length check is reached: 1 byte against 1746.
        QTest::newRow("revision 5, one byte")
            << std::function<void()>(read(Frame(1, 5))) << tooShort;
        // deserialize checks the length itself, without the dispatch: 1999 is one byte short of
        // revision 7.
        QTest::newRow("direct read too short") << std::function<void()>([]() {
            createFileInterpreter(kInterpreterIndexV7)->deserialize(Frame(1999, 7));
        }) << tooShort;
        // An averaging code without an entry throws on reading; it is not replaced by a default as
        // the mains and clamp codes are.
        QTest::newRow("averaging code 19") << std::function<void()>(patched(332, 19)) << mapAt;
        QTest::newRow("averaging code 0") << std::function<void()>(patched(334, 0)) << mapAt;
        // The start mode fails with an exception type of its own, and the text says number on
        // reading and enum on writing.
        QTest::newRow("start mode 0")
            << std::function<void()>(patched(339, 0))
            << QStringLiteral("invalid_argument: Invalid number for conversion!");
        QTest::newRow("start mode 5")
            << std::function<void()>(patched(339, 5))
            << QStringLiteral("invalid_argument: Invalid number for conversion!");
        QTest::newRow("writing start mode 0")
            << std::function<void()>(
                   write([](IOqtRecordingConfigurationData& d) { d.setStartMode(0); }))
            << QStringLiteral("invalid_argument: Invalid enum for conversion!");
        QTest::newRow("writing averaging 19") << std::function<void()>(
            write([](IOqtRecordingConfigurationData& d) { d.setAveragingTimeCurrent(19); }))
                                              << mapAt;
        // One bad flags field in a single group record is enough to stop the whole frame from
        // being written.
        QTest::newRow("writing threshold kind 2")
            << std::function<void()>(write([](IOqtRecordingConfigurationData& d) {
                   ParameterFlags flags;
                   flags.setThresholdValue(static_cast<RegistrationThresholdValues>(2));
                   d.setGroupPst(MaxGroupSettings(flags, 1.0f));
               }))
            << mapAt;
        QTest::newRow("writing measurement base 2")
            << std::function<void()>(write([](IOqtRecordingConfigurationData& d) {
                   ParameterFlags flags;
                   flags.setMeasurementBase(static_cast<HarmonicsBase>(2));
                   d.setGroupPhasor(GroupSettings(flags));
               }))
            << mapAt;
        QTest::newRow("writing auxiliary code 2")
            << std::function<void()>(write([](IOqtRecordingConfigurationData& d) {
                   ParameterFlags flags;
                   flags.setAuxiliaryCode(2);
                   d.setGroupVoltage(VoltageGroupSettings(flags, 0, 0, 0, 0));
               }))
            << mapAt;
        QTest::newRow("interpreter 4")
            << std::function<void()>([]() { createFileInterpreter(4); }) << noInterpreter;
        QTest::newRow("interpreter -1")
            << std::function<void()>([]() { createConfiguration(-1); }) << noInterpreter;
        // 7 is a revision but not an index; this argument takes the kInterpreterIndex constants.
        QTest::newRow("writing with interpreter 7") << std::function<void()>([]() {
            writeConfiguration(OqtRecordingConfigurationData(), 7);
        }) << noInterpreter;
        QTest::newRow("frame size of null")
            << std::function<void()>([]() { frameSize(nullptr); })
            << QStringLiteral("runtime_error: Nullptr in configuration");
        // The object accepts revision 6, and the lookup fails once its frame size is asked for.
        QTest::newRow("frame size of revision 6") << std::function<void()>([]() {
            OqtRecordingConfigurationData data;
            data.setRevision(6);
            frameSize(data);
        }) << mapAt;
        // The counterpart of the patched frames above: the same frame left unchanged raises
        // nothing, so their errors come from the one changed byte.
        QTest::newRow("valid frame")
            << std::function<void()>(read(defaultFrameV8())) << QStringLiteral("none");
    }

    void failures()
    {
        QFETCH(std::function<void()>, call);
        QFETCH(QString, failure);
        QCOMPARE(failureOf(call), failure);
    }

    void lenientCodesOnReading_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        QTest::addColumn<std::function<bool(const IOqtRecordingConfigurationData&)>>("check");
        using Check = std::function<bool(const IOqtRecordingConfigurationData&)>;
        // An unsupported range reads as 40, not as the default of 50. Writing does not correct it,
        // so an object that holds 45 comes back as 40.
        QTest::newRow("THD range 45 reads as 40")
            << 413 << 45 << Check([](const auto& d) { return d.thdCalculationRange() == 40; });
        QTest::newRow("THD range 65")
            << 413 << 65 << Check([](const auto& d) { return d.thdCalculationRange() == 65; });
        // 13 is a gap in the mains codes: 16 is kept, while 13 and 17 become 0.
        QTest::newRow("mains 13 reads as 0")
            << 263 << 13 << Check([](const auto& d) { return d.mainsType() == 0; });
        QTest::newRow("mains 16") << 263 << 16
                                  << Check([](const auto& d) { return d.mainsType() == 16; });
        QTest::newRow("mains 17 reads as 0")
            << 263 << 17 << Check([](const auto& d) { return d.mainsType() == 0; });
        QTest::newRow("frequency 3 reads as 0")
            << 262 << 3 << Check([](const auto& d) { return d.nominalFrequency() == 0; });
        // The clamp code of I1 lies at 264, that of I2 at 265 and that of N at 267.
        QTest::newRow("clamp 12 reads as 0")
            << 265 << 12 << Check([](const auto& d) { return d.clampsI2() == 0; });
        QTest::newRow("clamp 25") << 267 << 25
                                  << Check([](const auto& d) { return d.clampsN() == 25; });
        // Just past 10, which the next row shows to be accepted.
        QTest::newRow("standard mode 11 reads as 0") << 404 << 11 << Check([](const auto& d) {
            return d.registrationStandardMode() == RegistrationStandardMode::Disabled;
        });
        QTest::newRow("standard mode 10") << 404 << 10 << Check([](const auto& d) {
            return d.registrationStandardMode() == RegistrationStandardMode::Microinstallations_30s;
        });
        // 0xFE sets each bit but bit 0, the switch itself.
        QTest::newRow("zeroing: bits 1-7 ignored")
            << 408 << 0xFE << Check([](const auto& d) { return !d.currentZeroingEnabled(); });
        // With bit 7 alone set, the power method reads as 0 and not as its default of 1, since bit
        // 3 is clear.
        QTest::newRow("method flags: bit 7 ignored") << 407 << 0x80 << Check([](const auto& d) {
            return d.powerMethod() == 0 && d.thdMethod() == 0 && !d.aggregateInrushVoltage()
                && !d.phaseToPhaseMinMaxVoltage();
        });
        QTest::newRow("method flags: each bit") << 407 << 0x7F << Check([](const auto& d) {
            return d.powerMethod() == 1 && d.thdMethod() == 1 && d.aggregateInrushVoltage()
                && d.aggregateNpe() && d.aggregateVoltagePhaseToPhase()
                && d.aggregateDcVoltagePhaseToPhase() && d.phaseToPhaseMinMaxVoltage();
        });
        // Flags word of the voltage group, high byte: bits 10-15 are ignored, bit 8 and 9 read.
        QTest::newRow("flags word bits 10-15 ignored") << 415 << 0xFC << Check([](const auto& d) {
            return d.groupVoltage().flags() == ParameterFlags::fromFrameWord(0x0008);
        });
        // The low byte stays 0x08, so the word is 0x0308: bit 8 is the measurement base, bit 9 the
        // auxiliary code.
        QTest::newRow("flags word bits 8 and 9") << 415 << 0x03 << Check([](const auto& d) {
            const ParameterFlags flags = d.groupVoltage().flags();
            return flags.measurementBase() == HarmonicsBase_H01 && flags.auxiliaryCode() == 1;
        });
        // Unlike the averaging codes, the transients codes fall back to 0 and do not throw.
        QTest::newRow("transients frequency 5 reads as 0") << 1738 << 5 << Check([](const auto& d) {
            return d.groupTransients().samplingFrequency() == TransientSamplingFrequency_Disabled;
        });
        QTest::newRow("transients method 2 reads as 0") << 1739 << 2 << Check([](const auto& d) {
            return d.groupTransients().detectionMethod() == TransientMethod_Threshold;
        });
    }

    void lenientCodesOnReading()
    {
        QFETCH(int, offset);
        QFETCH(int, byte);
        QFETCH(std::function<bool(const IOqtRecordingConfigurationData&)>, check);
        // The object read is a temporary that lives until the whole expression is done, so check
        // can take it by reference.
        QVERIFY(check(*readPatched(std::size_t(offset), std::uint8_t(byte))));
    }

    void fallbacksOnWriting_data()
    {
        QTest::addColumn<std::function<void(IOqtRecordingConfigurationData&)>>("change");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        using Change = std::function<void(IOqtRecordingConfigurationData&)>;
        // The fallback is 1, the default, and not 0, so bit 3 stays set.
        QTest::newRow("power method 2 is written as 1")
            << Change([](auto& d) { d.setPowerMethod(2); }) << 407 << 0x08;
        // A value above 255 takes the fallback; it is not cut to its low byte.
        QTest::newRow("power method 256 is written as 1")
            << Change([](auto& d) { d.setPowerMethod(256); }) << 407 << 0x08;
        QTest::newRow("power method 0")
            << Change([](auto& d) { d.setPowerMethod(0); }) << 407 << 0x00;
        // The low byte of 257 is 1, which would set bit 4 and give 0x18. The 0x08 that remains is
        // the default power method.
        QTest::newRow("THD method 257 is written as 0")
            << Change([](auto& d) { d.setThdMethod(257); }) << 407 << 0x08;
        QTest::newRow("THD method 1") << Change([](auto& d) { d.setThdMethod(1); }) << 407 << 0x18;
        // Cutting 257 to a byte would give 1, so the 0 shows that the whole value is looked up.
        QTest::newRow("standard mode 257 is written as 0") << Change([](auto& d) {
            d.setRegistrationStandardMode(static_cast<RegistrationStandardMode>(257));
        }) << 404 << 0;
        QTest::newRow("standard mode -1 is written as 0") << Change([](auto& d) {
            d.setRegistrationStandardMode(static_cast<RegistrationStandardMode>(-1));
        }) << 404 << 0;
        QTest::newRow("standard mode 4") << Change([](auto& d) {
            d.setRegistrationStandardMode(RegistrationStandardMode::IEEE_519);
        }) << 404 << 4;
        QTest::newRow("mains 13 is written as 0")
            << Change([](auto& d) { d.setMainsType(13); }) << 263 << 0;
        QTest::newRow("clamp 200 is written as 0")
            << Change([](auto& d) { d.setClampsI1(200); }) << 264 << 0;
        QTest::newRow("frequency 7 is written as 0")
            << Change([](auto& d) { d.setNominalFrequency(7); }) << 262 << 0;
        QTest::newRow("THD range written unchanged")
            << Change([](auto& d) { d.setThdCalculationRange(45); }) << 413 << 45;
        QTest::newRow("transients frequency 257 is written as 0") << Change([](auto& d) {
            d.setGroupTransients(TransientsGroupSettings(
                ParameterFlags(), static_cast<TransientSamplingFrequency>(257),
                TransientMethod_Threshold, 0, 0, 0));
        }) << 1738 << 0;
        // The code is cut to 0x5678 here, without a fallback, and its low byte 0x78 comes first.
        QTest::newRow("waveshape code keeps its low 16 bits") << Change([](auto& d) {
            d.setGroupWaveshape(WaveshapeGroupSettings(ParameterFlags(), 0, 0x12345678));
        }) << 1992 << 0x78;
    }

    void fallbacksOnWriting()
    {
        QFETCH(std::function<void(IOqtRecordingConfigurationData&)>, change);
        QFETCH(int, offset);
        QFETCH(int, byte);
        auto data = createConfiguration(kInterpreterIndexV8);
        change(*data);
        QCOMPARE(int(writeConfiguration(*data, kInterpreterIndexV8)[std::size_t(offset)]), byte);
    }

    void pointNameField_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("readBack");
        const QByteArray long300(300, 'x');
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("255 bytes") << QByteArray(255, 'a') << QByteArray(255, 'a');
        // A name of 256 bytes fills the field with no zero behind it, so the reader has to stop at
        // the end of the field.
        QTest::newRow("256 bytes, no terminator") << QByteArray(256, 'b') << QByteArray(256, 'b');
        QTest::newRow("300 bytes are cut") << long300 << long300.left(256);
        // The length is passed because the constructor would otherwise stop at the zero. The name
        // is read up to the first zero, so cd does not come back.
        QTest::newRow("embedded zero ends the name") << QByteArray("ab\0cd", 5) << QByteArray("ab");
        // The length of the field counts bytes, not characters, and these bytes pass through
        // unchanged.
        QTest::newRow("UTF-8") << QByteArray("Pomiar \xC5\xBC\xC3\xB3\xC5\x82w")
                               << QByteArray("Pomiar \xC5\xBC\xC3\xB3\xC5\x82w");
    }

    void pointNameField()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, readBack);
        auto data = createConfiguration(kInterpreterIndexV8);
        // Built from pointer and length, so that the embedded zero reaches the setter.
        data->setPointName(std::string(name.constData(), std::size_t(name.size())));
        const Frame frame = writeConfiguration(*data, kInterpreterIndexV8);
        QCOMPARE(bytesOf(frame, 2, std::size_t(readBack.size())), readBack);
        // A shorter name is followed by a zero. With 256 bytes that position would already belong
        // to the nominal voltage.
        if (readBack.size() < 256)
            QCOMPARE(int(frame[2 + std::size_t(readBack.size())]), 0);
        // Still 230.0f, so a name of 300 bytes did not run into the next field.
        QCOMPARE(bytesOf(frame, 258, 4), QByteArray::fromHex("00006643"));
        const std::string read = readConfiguration(frame)->pointName();
        QCOMPARE(QByteArray(read.data(), int(read.size())), readBack);
    }

    void interpreterRevisionDecidesTheLayout()
    {
        auto data = createConfiguration(kInterpreterIndexV5);
        QCOMPARE(int(data->revision()), 5);
        // The index decides, not the object: an object of revision 5 becomes a frame of revision
        // 8. The object itself keeps its revision, which is why frameSize still answers 1746
        // below.
        const Frame frame = writeConfiguration(*data, kInterpreterIndexV8);
        QCOMPARE(frame.size(), std::size_t(2012));
        QCOMPARE(int(frame[0]), 8);
        QCOMPARE(frameSize(*data), std::size_t(1746));

        QCOMPARE(int(createConfiguration(kInterpreterIndexV7)->revision()), 7);
        QCOMPARE(int(createConfiguration(kInterpreterIndexV8)->revision()), 8);
        QCOMPARE(int(createConfiguration(kInterpreterIndexV9)->revision()), 9);
        QCOMPARE(frameSize(createConfiguration(kInterpreterIndexV9).get()), std::size_t(2022));
        QCOMPARE(frameSize(createConfiguration(kInterpreterIndexV7).get()), std::size_t(2000));
        QCOMPARE(interpreterIndexOfRevision(9), kInterpreterIndexV9);
    }

    void longerFrameOfAnOlderRevision()
    {
        // 2012 bytes whose first byte says 7: the first 2000 bytes are read, the rest ignored.
        const auto full = PqcTest::fullConfiguration();
        Frame frame = writeConfiguration(*full, kInterpreterIndexV8);
        frame[0] = 7;
        const auto read = readConfiguration(frame);
        QCOMPARE(int(read->revision()), 7);
        QVERIFY(*read == *PqcTest::expectedAfterRead(*full, 7));
        // The TDD record and the phasor flags lie in bytes 2000 to 2011. The frame holds them, but
        // they are beyond the layout of revision 7, so the object keeps their defaults.
        QVERIFY(read->groupTdd() == TddGroupSettings());
        QVERIFY(read->groupPhasor() == GroupSettings());
    }

    void revision5NarrowsGroups22And23()
    {
        auto data = createConfiguration(kInterpreterIndexV5);
        // Maximum 7 and minimum 3. Revision 5 stores the flags and the maximum, so the minimum
        // reads back as 0.
        data->setGroupId23(MinMaxGroupSettings(PqcTest::flagsFor(5), 7.0f, 3.0f));
        // Maximum 9, minimum 1, minimum2 2 and maximum2 4, of which the 9 comes back.
        data->setGroupId22(
            MinMaxExtendedGroupSettings(PqcTest::flagsFor(6), 9.0f, 1.0f, 2.0f, 4.0f));
        // Has no place in the 1746 bytes of revision 5, so the record read back holds the
        // defaults.
        data->setGroupTdd(TddGroupSettings(PqcTest::flagsFor(7), 1.0f, 2.0f));
        const Frame frame = writeConfiguration(*data, kInterpreterIndexV5);
        QCOMPARE(frame.size(), std::size_t(1746));
        const auto read = readConfiguration(frame);
        QCOMPARE(read->groupId23().minimum(), 0.0f);
        QCOMPARE(read->groupId23().maximum(), 7.0f);
        QVERIFY(read->groupId23().flags() == PqcTest::flagsFor(5));
        QVERIFY(read->groupId22()
                == MinMaxExtendedGroupSettings(PqcTest::flagsFor(6), 9.0f, 0.0f, 0.0f, 0.0f));
        QVERIFY(read->groupTdd() == TddGroupSettings());
    }

    void nanRoundTripsBitForBit()
    {
        auto data = PqcTest::fullConfiguration();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        data->setNominalVoltage(nan);
        HarmonicsGroupSettings harmonics = data->groupHarmonicsCurrent();
        // The minus sign flips the sign bit, so two different NaN patterns go through the frame.
        // Element 63 is the last of the array.
        harmonics.values()[63] = -nan;
        data->setGroupHarmonicsCurrent(harmonics);
        const Frame frame = writeConfiguration(*data, kInterpreterIndexV9);
        const auto read = readConfiguration(frame);
        QVERIFY(!(*read == *data)); // a NaN is never equal, not even to itself
        // Compared as bits, because == says nothing about which NaN was read.
        QCOMPARE(VtlTest::bitsOf(read->nominalVoltage()), VtlTest::bitsOf(nan));
        // Equal bytes also cover the harmonics value, which the object comparison above cannot
        // confirm.
        QVERIFY(writeConfiguration(*read, kInterpreterIndexV9) == frame);
    }
};

VTL_TEST_MAIN_CORE(TstPqcFrames)
#include "tst_pqcframes.moc"
