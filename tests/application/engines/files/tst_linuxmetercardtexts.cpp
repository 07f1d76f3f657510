// What the Linux meters' download reads out of their card files: screenshot captions within the
// listed size, the name a screenshot is saved under (never outside the destination), the name and
// standard flag of a recording's configuration head and the recording's range from its log.

#include "LinuxMeterCardTexts.h"
#include "Vtl15CmtDateTime.h"

#include "VtlTest.h"

#include <limits>

using namespace Vtl;

namespace {

Vtl15::Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                           quint8 second, quint16 millisecond = 0)
{
    Vtl15::Vtl15CmtDateTime time;
    time.setDateTime(year, month, day, hour, minute, second, millisecond);
    return time;
}

// Lays out a zero-filled block with the name from byte 2 and the flag at byte 404. The replaced
// span is as long as the name, so the block keeps its 1522 bytes. Names must stay below 402 bytes
// or the flag would overwrite part of them; the longest one used, 300 bytes, ends at byte 301.
QByteArray configuration(const QByteArray& name, quint8 flag)
{
    QByteArray bytes(1522, '\0');
    bytes.replace(2, name.size(), name);
    bytes[404] = char(flag);
    return bytes;
}

} // namespace

class TstLinuxMeterCardTexts : public QObject
{
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
    void savedName_data();
    void savedName();
    void recordingHead_data();
    void recordingHead();
    void recordingRange();
};

void TstLinuxMeterCardTexts::caption_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("caption");
    // Sizes count bytes, not characters: the "ü" takes two bytes in UTF-8, so these 16 characters
    // are 17 bytes and the first row lists 37.
    const QByteArray text = QString::fromUtf8("Schaltanlage Süd").toUtf8();
    QTest::newRow("whole block") << text + QByteArray(20, '\0') << qint64(text.size() + 20)
                                 << "Schaltanlage Süd";
    QTest::newRow("cut by the listed size") << text << qint64(5) << "Schal";
    // Cut to 32 bits this size would become -1, and the one in the next row would become 0. Both
    // have to be limited to the file's length while still 64 bits wide.
    QTest::newRow("size past the file")
        << text << std::numeric_limits<qint64>::max() << "Schaltanlage Süd";
    QTest::newRow("size past 32 bits") << text << (qint64(1) << 32) << "Schaltanlage Süd";
    QTest::newRow("negative size") << text << qint64(-1) << "";
    // The explicit length keeps the bytes behind the zero, which a plain C string would lose. They
    // lie within the listed size and still must not show up in the caption.
    QTest::newRow("up to the first zero") << QByteArray("ab\0cd", 5) << qint64(5) << "ab";
}

void TstLinuxMeterCardTexts::caption()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, size);
    QFETCH(QString, caption);
    QCOMPARE(LinuxMeterCardTexts::screenshotCaption(file, size), caption);
}

void TstLinuxMeterCardTexts::savedName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Phase L1"
                           << "Phase L1";
    // Only the part after the last slash is kept, so the climbing folders vanish with the rest of
    // the path.
    QTest::newRow("a path") << "../../.config/autostart/run"
                            << "run";
    // Backslashes do not separate here: they are dropped like the colon, and the remaining letters
    // run together.
    QTest::newRow("a Windows path") << "C:\\Users\\me\\shot"
                                    << "CUsersmeshot";
    // Reserved and control characters are dropped one by one, and the blanks at both ends go too.
    QTest::newRow("reserved characters") << " a*b?<\"c\">|\x01 "
                                         << "abc";
    QTest::newRow("dots only") << ".."
                               << "SCT00001";
    QTest::newRow("nothing left") << "///"
                                  << "SCT00001";
    QTest::newRow("empty") << ""
                           << "SCT00001";
}

void TstLinuxMeterCardTexts::savedName()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // The second argument is the fallback, returned when the caption leaves no usable name, as
    // with dots or slashes only.
    QCOMPARE(LinuxMeterCardTexts::screenshotFileName(caption, QStringLiteral("SCT00001")), name);
}

void TstLinuxMeterCardTexts::recordingHead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("standard");
    QTest::newRow("flag 0x01") << configuration("Substation 4", 0x01) << "Substation 4" << true;
    QTest::newRow("flag 0x00") << configuration("Substation 4", 0x00) << "Substation 4" << false;
    // Being non-zero is not enough for the standard flag: 0x0A reads as false, whereas 0x01 and
    // 0x10 read as true.
    QTest::newRow("flag 0x0A") << configuration("x", 0x0a) << "x" << false;
    QTest::newRow("flag 0x10") << configuration("x", 0x10) << "x" << true;
    // The name field ends after 256 bytes, at byte 257, even when no zero byte closes it; the
    // other 44 letters are ignored.
    QTest::newRow("name of 256 bytes")
        << configuration(QByteArray(300, 'n'), 0x00) << QString(256, QLatin1Char('n')) << false;
    // Keeps bytes 0 to 403, so the flag is the first byte lost. The name is still read and the
    // flag falls back to false.
    QTest::newRow("cut before the flag")
        << configuration("short", 0x01).left(404) << "short" << false;
    QTest::newRow("empty") << QByteArray() << "" << false;
}

void TstLinuxMeterCardTexts::recordingHead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(bool, standard);
    const LinuxMeterCardTexts::RecordingHead head = LinuxMeterCardTexts::recordingHead(file);
    QCOMPARE(head.name, name);
    QCOMPARE(head.standard, standard);
}

void TstLinuxMeterCardTexts::recordingRange()
{
    // The M101 behind "X" and a zero byte does not begin its line and is passed over. Of the two
    // proper M101 lines the first ends the range. The literal macro keeps the text beyond the zero
    // byte.
    const Vtl15::Vtl15CmtDateTimeRange range = LinuxMeterCardTexts::recordingRange(
        QByteArrayLiteral("M001 2026-03-02 10:15:00.250\nX\0M101 2026-01-01 00:00:00.000\n"
                          "M101 2026-03-02 18:00:00.000\nM101 2026-03-03 18:00:00.000\n"));
    QCOMPARE(range.begin(), at(2026, 3, 2, 10, 15, 0, 250));
    QCOMPARE(range.end(), at(2026, 3, 2, 18, 0, 0));

    // A start without a stop: the missing stop is earlier, the range is the stop alone.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rFrom:"));
    const Vtl15::Vtl15CmtDateTimeRange open =
        LinuxMeterCardTexts::recordingRange("M001 2026-03-02 10:15:00.250\n");
    QCOMPARE(open.begin(), Vtl15::Vtl15CmtDateTime());
    QCOMPARE(open.end(), Vtl15::Vtl15CmtDateTime());
}

VTL_TEST_MAIN_CORE(TstLinuxMeterCardTexts)
#include "tst_linuxmetercardtexts.moc"
