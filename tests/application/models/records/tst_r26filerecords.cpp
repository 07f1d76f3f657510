// The R26 file records: 8.3 names that cut long parts, the windows that each kind of transfer
// accepts, and the text forms the logs print.

#include "VtlTest.h"

#include "Vtl15CmaR26DirectoryList.h"
#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15CmsR26FileSeekInfoRead.h"
#include "Vtl15CmsR26FileSeekInfoWrite.h"

using namespace Vtl15;

// Qt Test runs a slot that has a _data partner once per row, so the rows hold the cases and the
// slot body holds the rule. Each slot builds its own records and depends on no other slot.
class TstR26FileRecords : public QObject
{
    Q_OBJECT

private slots:
    void fileNameIsValidOnceBothPartsAreSet()
    {
        Vtl15CmsR26FileName name;
        QVERIFY(!name.isValid());
        name.setName(QStringLiteral("DATA"));
        QVERIFY(!name.isValid());
        // Setting a null extension still counts as setting it, so a file without an extension has
        // a valid name. Validity therefore follows from both setters having been called, not from
        // the text they were given.
        name.setExtension(QString());
        QVERIFY(name.isValid());
        name.clear();
        QVERIFY(!name.isValid());
        QVERIFY(name.name().isNull());
    }

    // The name is padded by hand: a name holding "%1" must not swallow the extension.
    void fullNameIsRightAligned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("fullName");
        // The name fills eight columns and the extension three: "LOG" gets five spaces in front
        // and "TX" gets one, while a full 8.3 name gets none.
        QTest::newRow("short") << "LOG"
                               << "TX"
                               << "     LOG. TX";
        QTest::newRow("full") << "POINT1AB"
                              << "PQC"
                              << "POINT1AB.PQC";
        QTest::newRow("percent signs") << "%1"
                                       << "%2"
                                       << "      %1. %2";
    }

    void fullNameIsRightAligned()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, fullName);
        QCOMPARE(Vtl15CmsR26FileName(name, extension).fullName(), fullName);
    }

    void entryLogForm()
    {
        // Percent signs must survive this second round of formatting as well. The size is
        // right-aligned in eight columns, and a default date prints as "---" without making the
        // entry invalid.
        const Vtl15CmsR26FileNameSizeDateTime entry(
            Vtl15CmsR26FileName(QStringLiteral("%2"), QStringLiteral("%3")),
            Vtl15CmsR26FileSizeDateTime(7, Vtl15CmsDateTime()));
        QCOMPARE(entry.toString(), QStringLiteral("      %2. %3 |        7 | ---"));
        QVERIFY(entry.isValid());
        QVERIFY(!Vtl15CmsR26FileNameSizeDateTime().isValid());
    }

    void windowRules_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("write, offset 8192, whole block") << true << 8192u << 4096u << true;
        QTest::newRow("write, offset 0, nothing") << true << 0u << 0u << true;
        // 16 bytes would fit easily, so the offset of 100 alone causes the refusal.
        QTest::newRow("write, offset 100") << true << 100u << 16u << false;
        QTest::newRow("write, size 4097") << true << 8192u << 4097u << false;
        // For an offset this low, offset and count together may reach 4096: 100 + 3996 is exactly
        // 4096 and passes, while 3997 gives 4097 and fails.
        QTest::newRow("read, in the first sector") << false << 100u << 3996u << true;
        QTest::newRow("read, past the block") << false << 100u << 3997u << false;
        // A far offset must not be added to the count as it stands, or this full block at 1049088
        // would be refused.
        QTest::newRow("read, far into the file") << false << 1024u * 1024u + 512u << 4096u << true;
        QTest::newRow("read, 1000 and 4000") << false << 1000u << 4000u << false;
        // A count near 2^32 must not wrap the sum of offset and count into the accepted range.
        QTest::newRow("read, count wraps the sum") << false << 511u << 0xFFFFFE01u << false;
        // In 32 bits, 4096 + 0xFFFFFFFF wraps to 4095, just as 511 + 0xFFFFFE01 in the row above
        // wraps to 0. Either result would look like a small window.
        QTest::newRow("write, count far too large") << true << 4096u << 0xFFFFFFFFu << false;
    }

    // A refused window is logged and leaves the old one.
    void windowRules()
    {
        QFETCH(bool, write);
        QFETCH(quint32, offset);
        QFETCH(quint32, size);
        QFETCH(bool, accepted);
        Vtl15CmsR26FileSeekInfoWrite writeWindow;
        Vtl15CmsR26FileSeekInfoRead readWindow;
        // The cast gives both branches the base type, so the reference binds to the chosen window
        // itself and not to a copy.
        Vtl15ImsR26FileSeekInfo& window =
            write ? static_cast<Vtl15ImsR26FileSeekInfo&>(writeWindow) : readWindow;
        // A known window of 0 and 8 comes first, so that a refused call can be seen to have left
        // it alone.
        QVERIFY(window.setOffsetAndSize(0, 8));
        if (!accepted) {
            // The expected warning has to be announced before the call that logs it, and the test
            // fails if it never arrives.
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("Given values not valid. Offset: %1 Size: %2")
                               .arg(offset)
                               .arg(size)));
        }
        QCOMPARE(window.setOffsetAndSize(offset, size), accepted);
        QCOMPARE(window.offset(), accepted ? offset : 0u);
        QCOMPARE(window.size(), accepted ? size : 8u);
    }

    void clearResetsEveryPart()
    {
        Vtl15CmaR26FileWrite write;
        write.setFileName(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")));
        write.setData("data");
        // The window is changed in place inside the record, so clear() has to reset it along with
        // the name and the data.
        QVERIFY(write.seekInfo().setOffsetAndSize(4096, 4));
        write.clear();
        QCOMPARE(write, Vtl15CmaR26FileWrite());

        Vtl15CmaR26DirectoryList list;
        list.append(Vtl15CmsR26FileNameSizeDateTime(
            Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")), {}));
        QCOMPARE(list.at(0).fileName().name(), QStringLiteral("A"));
        // The list holds one entry, so 1 is the first index past its end. Both this and a negative
        // index give an empty entry.
        QCOMPARE(list.at(1), Vtl15CmsR26FileNameSizeDateTime());
        QCOMPARE(list.at(-1), Vtl15CmsR26FileNameSizeDateTime());
    }
};

VTL_TEST_MAIN_CORE(TstR26FileRecords)
#include "tst_r26filerecords.moc"
