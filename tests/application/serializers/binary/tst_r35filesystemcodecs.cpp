// The card-directory payloads of the R35 family (current directory, directory change) and the
// analyzer-log line of an erased measurement point.

#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15CmfR35CurrentDirectoryPrint.h"
#include "Vtl15CmlR35PointDataRemoved.h"
#include "Vtl15CssR35mfCurrentDirectoryChange_Entire.h"
#include "Vtl15CssR35mfCurrentDirectoryPrint_Entire.h"
#include "Vtl15CssR35mlPointDataRemoved_Entire.h"
#include "VtlTest.h"

using namespace Vtl15;
using Change = Vtl15CmfR35CurrentDirectoryChange;

// Checks three codecs: the 8-byte name of a directory change, the length-prefixed path of the
// current directory, and a text line of the analyzer log. The two directory codecs work both ways,
// but not every record survives the trip: long names are cut and the root name comes back in
// another form. The log line can only be written. Refused records are checked for leaving the
// output bytes as they were.
class TstR35FileSystemCodecs : public QObject
{
    Q_OBJECT

private slots:
    void directoryChange_data();
    void directoryChange();
    void directoryChangeRefused();
    void specialNames();
    void currentPath_data();
    void currentPath();
    void currentPathRefused();
    void pointDataRemovedLine_data();
    void pointDataRemovedLine();
};

void TstR35FileSystemCodecs::directoryChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("DATA") << "DATA" << QByteArray("DATA    ") << "DATA";
    // A name over 8 characters is cut without an error, so the name read back differs from the one
    // set.
    QTest::newRow("cut to 8") << "LONGFOLDER" << QByteArray("LONGFOLD") << "LONGFOLD";
    QTest::newRow("root") << Change::rootName() << QByteArray("\\       ") << "\\";
    QTest::newRow("parent") << Change::parentName() << QByteArray("..      ") << "..";
    // Padding blanks are removed on reading, so a field of blanks gives an empty name.
    QTest::newRow("blanks") << "        " << QByteArray("        ") << "";
}

void TstR35FileSystemCodecs::directoryChange()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    Change change;
    change.setName(name);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
    Change read;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.name(), readBack);
}

void TstR35FileSystemCodecs::directoryChangeRefused()
{
    Change change;
    change.setName(QStringLiteral("D\u00c4TA"));
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
    // Four bytes are refused: the field must arrive with its padding, 8 bytes in all.
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).deserialize("DATA"),
             Status_SizeInvalid);
    // The literal is converted up to its first NUL, which leaves 7 bytes, one too few. The next
    // call passes the length 8 so that the NUL and the byte after it arrive.
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).deserialize("A\\ B \\C\0xx"),
             Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).deserialize(
                 QByteArray("A\\ B\\C\0z", 8)),
             Status_Ok);
    // Reading ends at the NUL, so z is lost, and the backslashes and the blank inside the name are
    // dropped. A root field, by contrast, keeps its backslash.
    QCOMPARE(change.name(), QStringLiteral("ABC"));
}

void TstR35FileSystemCodecs::specialNames()
{
    Change change;
    change.setSpecial(Change::Special_Root);
    QVERIFY(change.isRoot());
    change.setSpecial(Change::Special_Parent);
    QVERIFY(change.isParent());
    // Number 2 is neither special name. It has to give this warning and clear the name, which is
    // still the parent's from the step before.
    QTest::ignoreMessage(QtWarningMsg, "identifier not supported: 2");
    change.setSpecial(2);
    QVERIFY(change.name().isEmpty());
    // The root read back is a single backslash, which is no longer the 8-character root name.
    change.setSpecial(Change::Special_Root);
    QByteArray written;
    Vtl15CssR35mfCurrentDirectoryChange_Entire(&change).serialize(written);
    Change read;
    Vtl15CssR35mfCurrentDirectoryChange_Entire(&read).deserialize(written);
    // A receiver can't recognise a root change with isRoot(); the name it holds is the
    // one-character form.
    QVERIFY(!read.isRoot());
}

void TstR35FileSystemCodecs::currentPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    // The root has no names, so only a length byte of 0 is sent.
    QTest::newRow("root") << QString() << QByteArray(1, '\0');
    // Each name is padded to 11 characters and a backslash stands between names: 11 + 1 + 11 = 23,
    // or 0x17. The length byte is a literal of its own because the D and A of DATA would otherwise
    // be read as further hex digits of the escape.
    QTest::newRow("/DATA/P1") << "/DATA/P1"
                              << (QByteArray("\x17") + "DATA       " + "\\" + "P1         ");
    QTest::newRow("eleven") << "/ABCDEFGHIJK" << (QByteArray("\x0b") + "ABCDEFGHIJK");
    // 21 names of 11 and 20 backslashes: 251 bytes, the most below the 255 of the length byte.
    QString deep;
    QByteArray deepBytes;
    for (int i = 0; i < 21; ++i) {
        deep += QStringLiteral("/ABCDEFGHIJK");
        deepBytes += (i == 0 ? "" : "\\") + QByteArray("ABCDEFGHIJK");
    }
    // A further name would add 12 bytes and make 263, more than one length byte can hold.
    QTest::newRow("twenty-one names") << deep << (QByteArray(1, char(251)) + deepBytes);
}

void TstR35FileSystemCodecs::currentPath()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    Vtl15CmfR35CurrentDirectoryPrint print;
    print.setPath(path);
    QByteArray written;
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).serialize(written), Status_Ok);
    QCOMPARE(written, bytes);
    Vtl15CmfR35CurrentDirectoryPrint read;
    // The earlier path has to be replaced, also by the empty path of the root row.
    read.setPath(QStringLiteral("/before"));
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.path(), path);
}

void TstR35FileSystemCodecs::currentPathRefused()
{
    Vtl15CmfR35CurrentDirectoryPrint print;
    // Twelve characters do not fit the 11 of a name, and unlike a directory change the path is
    // refused, not cut.
    print.setPath(QStringLiteral("/ABCDEFGHIJKL"));
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).serialize(written),
             Status_ArgumentInvalid);
    QString deep;
    // The names are short, but padding counts: 22 * 11 + 21 = 263 bytes.
    for (int i = 0; i < 22; ++i)
        deep += QStringLiteral("/D%1").arg(i);
    print.setPath(deep);
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
    // An empty input lacks even the length byte; this codec reports it as Status_ArgumentInvalid,
    // not as a size error.
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).deserialize(QByteArray()),
             Status_ArgumentInvalid);
    // The length byte, 12, agrees with the text; the refusal is due to the name being longer than
    // 11.
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).deserialize("\x0c"
                                                                           "ABCDEFGHIJKL"),
             Status_ArgumentInvalid);
    // The length byte is not compared with the text.
    QCOMPARE(Vtl15CssR35mfCurrentDirectoryPrint_Entire(&print).deserialize("\x01"
                                                                           "A\\B"),
             Status_Ok);
    // Names need no padding on reading: the 3 bytes after the length byte give two names, although
    // that byte says 1.
    QCOMPARE(print.path(), QStringLiteral("/A/B"));
}

void TstR35FileSystemCodecs::pointDataRemovedLine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("line");
    // The index counts from 0 and the text from 1, so index 1 gives POINT 2 and the code I152. The
    // line includes its CR LF.
    QTest::newRow("point 2") << 1
                             << QByteArray("I152 2024-05-01 12:00:00 Info: Measurement data "
                                           "erased, POINT 2\r\n");
    QTest::newRow("point 1") << 0
                             << QByteArray("I151 2024-05-01 12:00:00 Info: Measurement data "
                                           "erased, POINT 1\r\n");
}

void TstR35FileSystemCodecs::pointDataRemovedLine()
{
    QFETCH(int, index);
    QFETCH(QByteArray, line);
    Vtl15CmlR35PointDataRemoved entry;
    entry.setPoint(Vtl15CmgMeasurementPointNumber(index));
    entry.setTimeStamp(QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0)));
    QByteArray written;
    QCOMPARE(Vtl15CssR35mlPointDataRemoved_Entire(&entry).serialize(written), Status_Ok);
    QCOMPARE(written, line);
    // The codec has no reading direction: even a line it wrote itself is refused.
    QCOMPARE(Vtl15CssR35mlPointDataRemoved_Entire(&entry).deserialize(line), Status_NotSupported);

    // The expectation stands before both the number's construction and the serialize call, so the
    // warning may come from either.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid point number|Invalid"));
    entry.setPoint(Vtl15CmgMeasurementPointNumber(7));
    QCOMPARE(Vtl15CssR35mlPointDataRemoved_Entire(&entry).serialize(written),
             Status_ArgumentInvalid);
}

VTL_TEST_MAIN_CORE(TstR35FileSystemCodecs)
#include "tst_r35filesystemcodecs.moc"
