// ctest-variants: dst de_DE
// The small codecs the R35 payloads are built from: text fields, the access code, the point code,
// the two date-time forms and the scaled sample vectors, with the check bytes of the protocol and
// inputs of every wrong length.

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmsR35Pin.h"
#include "Vtl15CssR26msFileSizeDateTime_Entire.h"
#include "Vtl15CssR35String2Stream.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"
#include "Vtl15CssR35msMeasurementPoint_Number.h"
#include "Vtl15CssR35msPin_Entire.h"
#include "Vtl15CssmgVectorFloatToChar.h"
#include "Vtl15CssmgVectorFloatToShort.h"
#include "Vtl15CssmsDateTime_FAT32FormatEntire.h"
#include "VtlTest.h"

using namespace Vtl15;
using Text = Vtl15CssR35String2Stream;

// Checks each codec against literal bytes rather than against its own inverse, so a mistake made
// alike in writing and reading still shows. Qt Test calls the slot ending in _data first and then
// runs the slot of the same name once per row. Many targets start with a recognisable value, such
// as code 55 or samples of 7.0, so that a refused input can be shown to leave them as they were.
class TstR35ValueCodecs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test and its rows.
    void initTestCase() { VtlTest::prepareEnvironment(); }
    void latin1Fields();
    void utf8Fields();
    void readersStayInsideTheBytes();
    void versionText_data();
    void versionText();
    void pin_data();
    void pin();
    void pointNumberOfARecord();
    void secondsDateTime();
    void fatDateTime();
    void fatWordsAreTheSameInBothFamilies_data();
    void fatWordsAreTheSameInBothFamilies();
    void fatDateTimeOfWrongLength_data();
    void fatDateTimeOfWrongLength();
    void scaledSamples_data();
    void scaledSamples();
    void scaledSamplesOfWrongLength_data();
    void scaledSamplesRounding_data();
    void scaledSamplesRounding();
    void versionOfWiderFields();
    // Its rows are declared further up: Qt Test pairs the two slots by name, so their distance
    // does not matter, but renaming one alone would leave this test without data.
    void scaledSamplesOfWrongLength();
};

// One array is passed through the whole sequence, so each step also shows whether the previous
// content was replaced or, after a refusal, kept.
void TstR35ValueCodecs::latin1Fields()
{
    // The old content is longer than the first result, so appending or a partial overwrite would
    // show in the comparison.
    QByteArray out("keep");
    QCOMPARE(Text::writeLatin1(out, QStringLiteral("abc"), 3, '\0'), Status_Ok);
    QCOMPARE(out, QByteArray("abc"));
    // The last argument is the filler: two characters in a width of 5 get three blanks behind
    // them.
    QCOMPARE(Text::writeLatin1(out, QStringLiteral("ab"), 5, ' '), Status_Ok);
    QCOMPARE(out, QByteArray("ab   "));
    // The expected warning has to be registered before the call that logs it. Qt Test also fails
    // the test if the message never comes, so this line checks the log text as well.
    QTest::ignoreMessage(QtWarningMsg, "serialized size 3 exceeds specified width 2");
    QCOMPARE(Text::writeLatin1(out, QStringLiteral("abc"), 2, '\0'), Status_ArgumentInvalid);
    QCOMPARE(out, QByteArray("ab   "));
    // A character of Latin-1 is its one byte; one outside it has no byte and is refused, never
    // sent as a question mark (the text itself may be a key and stays out of the log).
    QCOMPARE(Text::writeLatin1(out, QStringLiteral("caf\u00e9"), 6, '\0'), Status_Ok);
    // The explicit length of 6 is needed because the fillers are zero bytes; without it the
    // literal would end after its fourth byte.
    QCOMPARE(out, QByteArray("caf\xe9\0\0", 6));
    QTest::ignoreMessage(QtWarningMsg, "text holds a character outside Latin-1");
    // Four characters would fit into the width of 8, so the refusal can come only from the
    // characters: U+0141 and U+017A lie above U+00FF.
    QCOMPARE(Text::writeLatin1(out, QStringLiteral("\u0141\u00f3d\u017a"), 8, '\0'),
             Status_ArgumentInvalid);
    QCOMPARE(out, QByteArray("caf\xe9\0\0", 6));
}

// Unlike the Latin-1 writer, this one shortens text that is too long and still reports success,
// because it keeps the last byte of the field for a terminating zero.
void TstR35ValueCodecs::utf8Fields()
{
    QByteArray out;
    // Four bytes already count as too many for a width of 4: with the terminating zero they would
    // need five.
    QTest::ignoreMessage(QtWarningMsg,
                         "serialized size 4 exceeds specified width 4 . String will be truncated");
    QCOMPARE(Text::writeUtf8(out, QStringLiteral("abcd"), 4), Status_Ok);
    QCOMPARE(out, QByteArray("abc\0", 4));
    // Two-byte characters are dropped whole.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exceeds specified width 4"));
    // The text takes 1 + 2 + 2 = 5 bytes. Three are usable beside the terminator, which is room
    // for the first letter and one accented one.
    QCOMPARE(Text::writeUtf8(out, QStringLiteral("a\u00e9\u00e9"), 4), Status_Ok);
    QCOMPARE(out, QByteArray("a\xc3\xa9\0", 4));
    // A width of 0 has no room even for the terminator, so it is refused although the text is
    // empty.
    QCOMPARE(Text::writeUtf8(out, QString(), 0), Status_ArgumentInvalid);
    QString text;
    // The field ends at its first zero byte; the two letters behind it must not reach the text.
    QCOMPARE(Text::readUtf8(text, QByteArray("a\xc3\xa9\0zz", 6)), Status_Ok);
    QCOMPARE(text, QStringLiteral("a\u00e9"));
}

// The numbers after the bytes are offset and length. A range that leaves the array is cut or gives
// empty text, not an error or a read past the end.
void TstR35ValueCodecs::readersStayInsideTheBytes()
{
    const QByteArray bytes("hello world");
    QString text;
    // Offset 6 plus length 20 would end at 26, but the array has 11 bytes, so the five that remain
    // are read.
    Text::readLatin1(text, bytes, 6, 20, '\0');
    QCOMPARE(text, QStringLiteral("world"));
    // The text ends at the first filler found, not just before trailing ones: with a blank as
    // filler, the second word is lost.
    Text::readLatin1(text, bytes, 0, 11, ' ');
    QCOMPARE(text, QStringLiteral("hello"));
    // The text still holds the word from the previous read, so being empty shows that it was
    // cleared.
    Text::readLatin1(text, bytes, 40, 5, '\0');
    QVERIFY(text.isEmpty());
    // The range from -3 to 2 overlaps the array, yet a negative offset gives empty text instead of
    // the first two bytes.
    Text::readUtf8(text, bytes, -3, 5);
    QVERIFY(text.isEmpty());
}

void TstR35ValueCodecs::versionText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The second part is padded to two digits, so 5 becomes 05; without the zero, 1.05 and 1.5
    // could be confused.
    QTest::newRow("1.05") << QByteArray::fromHex("0105") << QStringLiteral("1.05");
    QTest::newRow("2.16") << QByteArray::fromHex("0210") << QStringLiteral("2.16");
    // Two digits are a minimum, not a limit: 0xff gives all three digits of 255.
    QTest::newRow("10.255") << QByteArray::fromHex("0aff") << QStringLiteral("10.255");
}

void TstR35ValueCodecs::versionText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QString read = QStringLiteral("before");
    // The four numbers are the offsets of the first and second part, then their widths. Here the
    // parts are bytes 0 and 1.
    QCOMPARE(Text::readVersion(read, bytes, 0, 1, 1, 1), Status_Ok);
    QCOMPARE(read, text);
    // The second part would now start at offset 2, just behind the two bytes. The text from the
    // successful read has to survive the refusal.
    QCOMPARE(Text::readVersion(read, bytes, 0, 2, 1, 1), Status_SizeInvalid);
    QCOMPARE(read, text);
}

// Refused rows expect 55, the code the test puts into the object beforehand, which means that
// nothing was stored.
void TstR35ValueCodecs::pin_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("007") << QByteArray("007") << int(Status_Ok) << 7;
    QTest::newRow("999") << QByteArray("999") << int(Status_Ok) << 999;
    QTest::newRow("two bytes") << QByteArray("07") << int(Status_SizeInvalid) << 55;
    QTest::newRow("four bytes") << QByteArray("0007") << int(Status_SizeInvalid) << 55;
    QTest::newRow("letter") << QByteArray("0a7") << int(Status_ArgumentInvalid) << 55;
    // A general number parser would take a sign or a leading blank; the codec wants three digits
    // and nothing else.
    QTest::newRow("sign") << QByteArray("-12") << int(Status_ArgumentInvalid) << 55;
    QTest::newRow("blank") << QByteArray(" 12") << int(Status_ArgumentInvalid) << 55;
}

void TstR35ValueCodecs::pin()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, code);
    Vtl15CmsR35Pin pin(55);
    QCOMPARE(int(Vtl15CssR35msPin_Entire(&pin).deserialize(bytes)), status);
    QCOMPARE(int(pin.code()), code);
    // Refused input has no counterpart to write. For accepted input the way back must restore
    // leading zeros, 7 becoming 007 again.
    if (status != Status_Ok)
        return;
    QByteArray written;
    QCOMPARE(Vtl15CssR35msPin_Entire(&pin).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
}

// The byte on the wire is the index plus one: index 2 is written as 03, and 04 is read as index 3.
void TstR35ValueCodecs::pointNumberOfARecord()
{
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msMeasurementPoint_Number(&point).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("03"));
    QCOMPARE(Vtl15CssR35msMeasurementPoint_Number(&point).deserialize(QByteArray::fromHex("0102")),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35msMeasurementPoint_Number(&point).deserialize(QByteArray()),
             Status_SizeInvalid);
    // 05 would mean index 4, which is refused as a value, while a wrong number of bytes is refused
    // as a size.
    QCOMPARE(Vtl15CssR35msMeasurementPoint_Number(&point).deserialize(QByteArray::fromHex("05")),
             Status_ArgumentInvalid);
    // Still the index set at the start, after three refused reads.
    QCOMPARE(point.pointNumber().index(), 2);
    QCOMPARE(Vtl15CssR35msMeasurementPoint_Number(&point).deserialize(QByteArray::fromHex("04")),
             Status_Ok);
    QCOMPARE(point.pointNumber().index(), 3);
}

void TstR35ValueCodecs::secondsDateTime()
{
    Vtl15CmsDateTime moment(2024, 2, 29, 13, 5, 9);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&moment).serialize(written), Status_Ok);
    // The year comes first in two bytes, low byte first: 2024 is 0x07e8, hence e8 07. Month, day,
    // hour, minute and second follow in one byte each, 1d being day 29.
    QCOMPARE(written, QByteArray::fromHex("e807021d0d0509"));
    Vtl15CmsDateTime read;
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.nanoseconds(), moment.nanoseconds());
    // 30 February 2024: each field is in range on its own, so the date has to be checked as a
    // whole.
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&read).deserialize(
                 QByteArray::fromHex("e807021e000000")),
             Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&read).deserialize(written.left(6)),
             Status_SizeInvalid);
    QCOMPARE(read.nanoseconds(), moment.nanoseconds());
    // A moment that was never set has no fields to send, so writing it fails instead of producing
    // a made-up date.
    Vtl15CmsDateTime none;
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&none).serialize(written),
             Status_ArgumentInvalid);
    // The fields are UTC: 02:30 of the night the clocks go forward in Europe is a time like any
    // other, whatever the zone of the machine.
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&read).deserialize(
                 QByteArray::fromHex("e807031f021e00")),
             Status_Ok);
    QCOMPARE(read.nanoseconds(), Vtl15CmsDateTime(2024, 3, 31, 2, 30, 0).nanoseconds());
    // Writing the moment again must give the same hour; a detour through local time could shift it
    // on a machine whose clocks change that night.
    QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&read).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("e807031f021e00"));
}

void TstR35ValueCodecs::fatDateTime()
{
    Vtl15CmsDateTime moment(2021, 6, 15, 10, 20, 31);
    QByteArray written;
    QCOMPARE(Vtl15CssmsDateTime_FAT32FormatEntire(&moment).serialize(written), Status_Ok);
    // The time word comes first, each word low byte first. Time: 10 * 2048 + 20 * 32 + 15 =
    // 0x528f. Date: (2021 - 1980) * 512 + 6 * 32 + 15 = 0x52cf.
    QCOMPARE(written, QByteArray::fromHex("8f52cf52"));
    Vtl15CmsDateTime read;
    QCOMPARE(Vtl15CssmsDateTime_FAT32FormatEntire(&read).deserialize(written), Status_Ok);
    // The format counts in steps of two seconds, so 31 is stored as 15 and comes back as 30.
    QCOMPARE(read.nanoseconds(), Vtl15CmsDateTime(2021, 6, 15, 10, 20, 30).nanoseconds());
    // Month 0: no date.
    QCOMPARE(
        Vtl15CssmsDateTime_FAT32FormatEntire(&read).deserialize(QByteArray::fromHex("00000f52")),
        Status_Ok);
    // The date word 0x520f has year 41 and day 15 but month 0. That is a successful read with a
    // null result, not an error, so callers have to check for null as well as the status.
    QVERIFY(read.isNull());
}

// One coding serves the R35 codec and the R26 directory entry (its last four bytes); the fields
// come from the whole count, so the years past 2106, which a 32-bit count of seconds cannot
// hold, keep their date.
void TstR35ValueCodecs::fatWordsAreTheSameInBothFamilies_data()
{
    QTest::addColumn<quint64>("seconds");
    QTest::addColumn<QByteArray>("words");
    QTest::newRow("2021-06-15 10:20:31") << quint64(1623752431) << QByteArray::fromHex("8f52cf52");
    // The first day the format can hold: year 0, month 1 and day 1 give 32 + 1 = 0x21.
    QTest::newRow("1980-01-01 00:00:00") << quint64(315532800) << QByteArray::fromHex("00002100");
    // 4323196800 is above 4294967295, the largest 32-bit count. Cut to 32 bits it would turn into
    // a date in 1970.
    QTest::newRow("2106-12-31 00:00:00") << quint64(4323196800) << QByteArray::fromHex("00009ffd");
    // The last moment the format can hold: 127 is the largest value of the seven year bits, and 29
    // steps of two seconds make 58.
    QTest::newRow("2107-12-31 23:59:58") << quint64(4354819198) << QByteArray::fromHex("7dbf9fff");
}

void TstR35ValueCodecs::fatWordsAreTheSameInBothFamilies()
{
    QFETCH(quint64, seconds);
    QFETCH(QByteArray, words);
    // Even the last row, about 4.35e18 nanoseconds, fits into the unsigned 64-bit product.
    Vtl15CmsDateTime moment(Vtl15CmtDateTime::fromNanoseconds(seconds * 1000000000ull));
    QByteArray written;
    QCOMPARE(Vtl15CssmsDateTime_FAT32FormatEntire(&moment).serialize(written), Status_Ok);
    QCOMPARE(written, words);
    Vtl15CmsR26FileSizeDateTime entry(7, moment);
    QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&entry).serialize(written), Status_Ok);
    // The entry starts with the size, 7, as four bytes with the low byte first; the same two words
    // follow it.
    QCOMPARE(written, QByteArray::fromHex("07000000") + words);
}

void TstR35ValueCodecs::fatDateTimeOfWrongLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three") << QByteArray::fromHex("8f52cf");
    // The first four bytes are a valid date and time, so the extra byte alone must cause the
    // refusal.
    QTest::newRow("five") << QByteArray::fromHex("8f52cf5200");
}

void TstR35ValueCodecs::fatDateTimeOfWrongLength()
{
    QFETCH(QByteArray, bytes);
    Vtl15CmsDateTime read(2000, 1, 1, 0, 0, 0);
    const quint64 before = read.nanoseconds();
    QCOMPARE(Vtl15CssmsDateTime_FAT32FormatEntire(&read).deserialize(bytes), Status_SizeInvalid);
    QCOMPARE(read.nanoseconds(), before);
}

// With the scale of 0.1, 12.37 becomes 123.7, is rounded to 124 = 0x7c and reads back as 12.4.
void TstR35ValueCodecs::scaledSamples_data()
{
    QTest::addColumn<bool>("shortForm");
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("readBack");
    QTest::newRow("short 12.37") << true << 12.37f << QByteArray::fromHex("7c00") << 12.4f;
    QTest::newRow("short -12.37") << true << -12.37f << QByteArray::fromHex("84ff") << -12.4f;
    // 5000 / 0.1 = 50000 does not fit into 16 bits and becomes -32768, bytes 00 80. Reading cannot
    // tell this from a real sample and gives -3276.8.
    QTest::newRow("short out of range")
        << true << 5000.0f << QByteArray::fromHex("0080") << -3276.8f;
    QTest::newRow("short NaN") << true << std::numeric_limits<float>::quiet_NaN()
                               << QByteArray::fromHex("0080") << -3276.8f;
    QTest::newRow("char 12.37") << false << 12.37f << QByteArray::fromHex("7c") << 12.4f;
    // 20.0 / 0.1 = 200 = 0xc8, which as a signed byte is -56. The 8-bit form wraps silently, and
    // the sample comes back as -5.6.
    QTest::newRow("char 20.0 wraps") << false << 20.0f << QByteArray::fromHex("c8") << -5.6f;
}

void TstR35ValueCodecs::scaledSamples()
{
    QFETCH(bool, shortForm);
    QFETCH(float, value);
    QFETCH(QByteArray, bytes);
    QFETCH(float, readBack);
    QVector<float> values{value};
    QByteArray written;
    if (shortForm)
        QCOMPARE(Vtl15CssmgVectorFloatToShort(&values, 0.1f).serialize(written), Status_Ok);
    else
        QCOMPARE(Vtl15CssmgVectorFloatToChar(&values, 0.1f).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
    // The vector needs its size before the read, since the number of its elements decides how many
    // bytes are accepted.
    QVector<float> read(1, 0.0f);
    if (shortForm)
        QCOMPARE(Vtl15CssmgVectorFloatToShort(&read, 0.1f).deserialize(bytes), Status_Ok);
    else
        QCOMPARE(Vtl15CssmgVectorFloatToChar(&read, 0.1f).deserialize(bytes), Status_Ok);
    // QCOMPARE compares floats with a small relative tolerance, so a difference in the last bit
    // from scaling by 0.1 does not fail.
    QCOMPARE(read.at(0), readBack);
}

// The target has three samples, so the 16-bit form needs exactly 6 bytes and the 8-bit form
// exactly 3.
void TstR35ValueCodecs::scaledSamplesOfWrongLength_data()
{
    QTest::addColumn<bool>("shortForm");
    QTest::addColumn<int>("bytes");
    QTest::newRow("short, odd") << true << 5;
    // Eight bytes are four whole samples: an even length is not enough, the count has to match
    // too.
    QTest::newRow("short, one more") << true << 8;
    QTest::newRow("short, none") << true << 0;
    QTest::newRow("char, one more") << false << 4;
    QTest::newRow("char, one less") << false << 2;
}

void TstR35ValueCodecs::scaledSamplesOfWrongLength()
{
    QFETCH(bool, shortForm);
    QFETCH(int, bytes);
    QVector<float> values(3, 7.0f);
    // Had any sample been stored, it would be 257 in the 16-bit form or 1 in the 8-bit form, never
    // the 7.0 the vector starts with.
    const QByteArray input(bytes, '\x01');
    const Status status = shortForm ? Vtl15CssmgVectorFloatToShort(&values, 1.0f).deserialize(input)
                                    : Vtl15CssmgVectorFloatToChar(&values, 1.0f).deserialize(input);
    QCOMPARE(status, Status_SizeInvalid);
    QCOMPARE(values, QVector<float>(3, 7.0f));
}

// The integer of a sample: the nearest one, halves away from zero, and -32768 for anything a
// 16-bit integer cannot hold; the 8-bit form takes its low byte.
void TstR35ValueCodecs::scaledSamplesRounding_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("shortBytes");
    QTest::addColumn<QByteArray>("charBytes");
    QTest::newRow("2.5") << 2.5f << QByteArray::fromHex("0300") << QByteArray::fromHex("03");
    QTest::newRow("-2.5") << -2.5f << QByteArray::fromHex("fdff") << QByteArray::fromHex("fd");
    QTest::newRow("2.4") << 2.4f << QByteArray::fromHex("0200") << QByteArray::fromHex("02");
    QTest::newRow("-2.4") << -2.4f << QByteArray::fromHex("feff") << QByteArray::fromHex("fe");
    QTest::newRow("2.7") << 2.7f << QByteArray::fromHex("0300") << QByteArray::fromHex("03");
    QTest::newRow("32767") << 32767.0f << QByteArray::fromHex("ff7f") << QByteArray::fromHex("ff");
    // It would round up to 32768, one more than the largest 16-bit value, so it becomes -32768 =
    // 0x8000, whose low byte is 0.
    QTest::newRow("32767.5") << 32767.5f << QByteArray::fromHex("0080")
                             << QByteArray::fromHex("00");
    QTest::newRow("-32768") << -32768.0f << QByteArray::fromHex("0080")
                            << QByteArray::fromHex("00");
    QTest::newRow("-40000") << -40000.0f << QByteArray::fromHex("0080")
                            << QByteArray::fromHex("00");
}

void TstR35ValueCodecs::scaledSamplesRounding()
{
    QFETCH(float, value);
    QFETCH(QByteArray, shortBytes);
    QFETCH(QByteArray, charBytes);
    QVector<float> values{value};
    QByteArray written;
    // With a scale of 1 the sample itself is rounded, so no division error can disturb the halves.
    QCOMPARE(Vtl15CssmgVectorFloatToShort(&values, 1.0f).serialize(written), Status_Ok);
    QCOMPARE(written.toHex(), shortBytes.toHex());
    QCOMPARE(Vtl15CssmgVectorFloatToChar(&values, 1.0f).serialize(written), Status_Ok);
    QCOMPARE(written.toHex(), charBytes.toHex());
}

// Parts of more than one byte are read most significant byte first and keep their low 8 bits.
void TstR35ValueCodecs::versionOfWiderFields()
{
    QString read;
    QCOMPARE(Text::readVersion(read, QByteArray::fromHex("01020304"), 0, 2, 2, 2), Status_Ok);
    QCOMPARE(read, QStringLiteral("2.04"));
    // The first part is the single byte 03 at offset 1. The second is the two bytes 0a 11 at
    // offset 2, whose low 8 bits, 0x11, are 17.
    QCOMPARE(Text::readVersion(read, QByteArray::fromHex("00030a11"), 1, 2, 1, 2), Status_Ok);
    QCOMPARE(read, QStringLiteral("3.17"));
}

// The generated moc file has to be included below because the Q_OBJECT class is declared in this
// source file and not in a header.
VTL_TEST_MAIN_CORE(TstR35ValueCodecs)
#include "tst_r35valuecodecs.moc"
