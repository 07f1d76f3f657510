// ctest-variants: dst
// The R26 log update block ("FP": one flag per measurement point) and the FAT path as a list of
// 8-character components. Every decoder takes outside bytes: a wrong length or value gives a
// status and leaves the record as it was.

#include "VtlTest.h"

#include "Vtl15CssR26maFileLogUpdate_Entire.h"
#include "Vtl15CssR26mgStringList_FAT32PathEntire.h"

#include <QtCore/QDebug>

using namespace Vtl15;

namespace {

// Builds a record from one byte for each point, index 0 first. Values go through the setter, which
// doesn't limit them to 0 and 1; that check belongs to the codec. Bytes past the fourth would be
// dropped, as the record ignores indices out of range.
Vtl15CmaR26LogUpdate logUpdate(const QByteArray& flags)
{
    Vtl15CmaR26LogUpdate record;
    for (int point = 0; point < flags.size(); ++point)
        record.setPointStatus(point, quint8(flags.at(point)));
    return record;
}

} // namespace

class TstR26LogAndPathCodecs : public QObject
{
    Q_OBJECT

private slots:
    void logUpdateRecord()
    {
        Vtl15CmaR26LogUpdate record;
        // A fresh record equals one with four cleared flags, so "not set" and "off" are the same
        // state.
        QCOMPARE(record, logUpdate(QByteArray(4, '\0')));
        record.setPointStatus(2, 1);
        // Valid indices are 0 to 3. Writing to 4 or -1 is ignored, and reading 4 gives 0, which a
        // caller can't tell from a cleared flag.
        record.setPointStatus(4, 1);
        record.setPointStatus(-1, 1);
        QCOMPARE(record.pointStatus(2), quint8(1));
        QCOMPARE(record.pointStatus(4), quint8(0));
        QString text;
        // The temporary QDebug writes into text and is gone at the end of the statement, so text
        // is complete on the next line. QDebug puts a space after items, hence the trimmed().
        QDebug(&text) << logUpdate(QByteArray::fromHex("01000100"));
        QCOMPARE(text.trimmed(), QStringLiteral("1 0 1 0"));
    }

    // The flags column is the record expected afterwards. For refused input that is the starting
    // record 00000001. Row names count points from 1 while the record counts from 0, so "2 at
    // point 2" is the byte at index 1.
    void logUpdateRead_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("flags");
        QTest::newRow("points 1 and 3")
            << QByteArray::fromHex("01000100") << int(Status_Ok) << QByteArray::fromHex("01000100");
        QTest::newRow("all") << QByteArray::fromHex("01010101") << int(Status_Ok)
                             << QByteArray::fromHex("01010101");
        // The flag of point 1 would be good; nothing of a refused block is taken over.
        QTest::newRow("2 at point 2")
            << QByteArray::fromHex("01020000") << int(Status_ArgumentInvalid)
            << QByteArray::fromHex("00000001");
        QTest::newRow("three bytes") << QByteArray::fromHex("010000") << int(Status_SizeInvalid)
                                     << QByteArray::fromHex("00000001");
        QTest::newRow("five bytes") << QByteArray::fromHex("0100000000") << int(Status_SizeInvalid)
                                    << QByteArray::fromHex("00000001");
    }

    void logUpdateRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, flags);
        // Only the last flag is set at the start, a pattern that none of the inputs contains, so a
        // partly applied block would show.
        Vtl15CmaR26LogUpdate record = logUpdate(QByteArray::fromHex("00000001"));
        // Only a bad value warns; a wrong length is reported by status alone. The message carries
        // the raw byte 0x02 and not the digit 2.
        if (status == Status_ArgumentInvalid)
            QTest::ignoreMessage(QtWarningMsg, "invalid point status value: \x02");
        QCOMPARE(int(Vtl15CssR26maFileLogUpdate_Entire(&record).deserialize(input)), status);
        QCOMPARE(record, logUpdate(flags));
    }

    void logUpdateWritten()
    {
        Vtl15CmaR26LogUpdate record = logUpdate(QByteArray::fromHex("00010001"));
        QByteArray output;
        QCOMPARE(Vtl15CssR26maFileLogUpdate_Entire(&record).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray::fromHex("00010001"));
        // The setter accepts 2, so the invalid value is first noticed when the record is written.
        record.setPointStatus(1, 2);
        // Old content in the buffer shows that a failed write neither clears it nor adds to it.
        output = "old";
        QTest::ignoreMessage(QtWarningMsg, "invalid point status: true");
        QCOMPARE(Vtl15CssR26maFileLogUpdate_Entire(&record).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // If more elements follow, the first is written unpadded and each later one gets a backslash
    // and is filled with spaces to 8 characters. An empty first element thus yields the leading
    // backslash: "", DATA, 2024 gives 1 + 8 + 1 + 8 = 18 bytes.
    void fatPathWritten_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("parent") << QStringList{"..      "} << QByteArray("..      ");
        // A first element of eight spaces stands for the current directory and ends the path; DATA
        // after it is not written.
        QTest::newRow("current") << QStringList{"        ", "DATA"} << QByteArray("        ");
        QTest::newRow("root") << QStringList{"\\       "} << QByteArray("\\       ");
        QTest::newRow("/DATA/2024")
            << QStringList{"", "DATA", "2024"} << QByteArray("\\DATA    \\2024    ");
        // A single element is padded to 8, unlike a first element with others behind it.
        QTest::newRow("one element") << QStringList{"LOG"} << QByteArray("LOG     ");
        // Names are cut to 8 characters without a warning, so two names that agree in their first
        // 8 give the same path.
        QTest::newRow("long parts cut")
            << QStringList{"", "RECORDINGS"} << QByteArray("\\RECORDIN");
        QTest::newRow("relative") << QStringList{"A", "B"} << QByteArray("A\\B       ");
    }

    void fatPathWritten()
    {
        QFETCH(QStringList, list);
        QFETCH(QByteArray, image);
        QByteArray output;
        QCOMPARE(Vtl15CssR26mgStringList_FAT32PathEntire(&list).serialize(output), Status_Ok);
        QCOMPARE(output, image);
    }

    // An empty list has no path to write. It is refused by status and the output keeps its
    // content.
    void emptyFatPathIsRefused()
    {
        QStringList list;
        QByteArray output("old");
        QCOMPARE(Vtl15CssR26mgStringList_FAT32PathEntire(&list).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("old"));
    }

    // Padding is removed on reading, so the lists differ from those written: the current directory
    // comes back as one empty string, not as eight spaces.
    void fatPathRead_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("parent") << QByteArray("..      ") << int(Status_Ok) << QStringList{".."};
        QTest::newRow("root") << QByteArray("\\       ") << int(Status_Ok) << QStringList{"\\"};
        // The explicit length is needed because a QByteArray made from a bare literal would end at
        // the first zero byte. Decoding stops at that zero, so xyz is not read.
        QTest::newRow("current, zero after it")
            << QByteArray("        \0xyz", 12) << int(Status_Ok) << QStringList{""};
        QTest::newRow("/DATA/2024") << QByteArray("\\DATA    \\2024    ") << int(Status_Ok)
                                    << QStringList{"", "DATA", "2024"};
        // The last component is ended by the zero after two characters and is still accepted,
        // although it is shorter than 8.
        QTest::newRow("stops at zero") << QByteArray("\\DATA    \\20\0\\X", 15) << int(Status_Ok)
                                       << QStringList{"", "DATA", "20"};
        // Fewer than 8 bytes can't hold even one component, so the list stays as it was.
        QTest::newRow("seven bytes")
            << QByteArray("\\DATA  ") << int(Status_SizeInvalid) << QStringList{"KEEP"};
    }

    void fatPathRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QStringList, list);
        // The initial element serves both outcomes: a good read must replace it, not append to it,
        // and a refused one must leave it.
        QStringList read{"KEEP"};
        QCOMPARE(int(Vtl15CssR26mgStringList_FAT32PathEntire(&read).deserialize(input)), status);
        QCOMPARE(read, list);
    }
};

VTL_TEST_MAIN_CORE(TstR26LogAndPathCodecs)
#include "tst_r26logandpathcodecs.moc"
