// The R26 general and file payloads at the edges of their fields: the free-memory word read as
// unsigned, the quota shares in signed tenths with their rounding, a connection end followed by
// further bytes, the progress operation byte, the read window at the end of its 4096-byte block,
// the FAT words at the ends of their calendar, and the longest current-directory path.

#include "VtlTest.h"

#include "Vtl15CssR26maDirectoryChange_Command.h"
#include "Vtl15CssR26maDirectoryChange_Path.h"
#include "Vtl15CssR26msAnalyzerState_Entire.h"
#include "Vtl15CssR26msConnectionEnd_Entire.h"
#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"
#include "Vtl15CssR26msFileSizeDateTime_Entire.h"
#include "Vtl15CssR26msOperationProgress_Entire.h"
#include "Vtl15CssR26msOperationProgress_Operation.h"

#include "Vtl15CmsR26FileSeekInfoRead.h"
#include "Vtl15CmsR26FileSeekInfoWrite.h"

using namespace Vtl15;

namespace {

QByteArray stateImage(const QByteArray& freeMemoryWord)
{
    return QByteArray::fromHex("0101") + freeMemoryWord + QByteArray(18, '\0');
}

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

} // namespace

class TstR26PayloadEdges : public QObject
{
    Q_OBJECT

private slots:
    // Tenths of a percent in an unsigned word: the largest word is 6553.5 %, never negative.
    void freeMemoryWordIsUnsigned_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<double>("percent");
        QTest::newRow("zero") << QByteArray::fromHex("0000") << 0.0;
        QTest::newRow("full") << QByteArray::fromHex("e803") << 100.0;
        QTest::newRow("largest word") << QByteArray::fromHex("ffff") << 6553.5;
        QTest::newRow("high bit set") << QByteArray::fromHex("0080") << 3276.8;
    }

    void freeMemoryWordIsUnsigned()
    {
        QFETCH(QByteArray, word);
        QFETCH(double, percent);
        Vtl15CmsR26AnalyzerState state;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&state).deserialize(stateImage(word)),
                 Status_Ok);
        QCOMPARE(state.freeMemoryPercent(), percent);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&state).serialize(output), Status_Ok);
        QCOMPARE(output.mid(2, 2).toHex(), word.toHex());
    }

    // Signed tenths rounded to the nearest: the widest shares both ways and a negative one.
    void quotaShareTenths_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<float>("readBack");
        QTest::newRow("12.34 rounds down") << 12.34f << QByteArray::fromHex("7b00") << 12.3f;
        QTest::newRow("12.36 rounds up") << 12.36f << QByteArray::fromHex("7c00") << 12.4f;
        QTest::newRow("negative") << -1.0f << QByteArray::fromHex("f6ff") << -1.0f;
        QTest::newRow("largest") << 3276.7f << QByteArray::fromHex("ff7f") << 3276.7f;
        QTest::newRow("smallest") << -3276.8f << QByteArray::fromHex("0080") << -3276.8f;
    }

    void quotaShareTenths()
    {
        QFETCH(float, percent);
        QFETCH(QByteArray, word);
        QFETCH(float, readBack);
        Vtl15CmsR26DiskQuota quota;
        quota.setQuota(point(2), percent);
        quota.setBlockSize(0xFFFFFFFFu);
        quota.setBlockCount(2);
        QCOMPARE(quota.diskSize(), Q_UINT64_C(0x1FFFFFFFE));
        QByteArray output;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&quota).serialize(output), Status_Ok);
        const QByteArray image = QByteArray(2, '\0') + word + QByteArray(4, '\0')
            + QByteArray::fromHex("ffffffff02000000");
        QCOMPARE(output.toHex(), image.toHex());
        Vtl15CmsR26DiskQuota read;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.quota(point(2)), readBack);
        QCOMPARE(read.quota(point(1)), 0.0f);
        QCOMPARE(read.diskSize(), Q_UINT64_C(0x1FFFFFFFE));
    }

    // The connection end is one byte; a payload that goes on is read by its first byte. Only an
    // empty payload has no option at all.
    void connectionEndReadsTheFirstByte_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<Status>("status");
        QTest::newRow("one byte") << QByteArray(1, '\0') << Status_Ok;
        QTest::newRow("two bytes") << QByteArray::fromHex("00ff") << Status_Ok;
        QTest::newRow("unknown option, two bytes")
            << QByteArray::fromHex("0100") << Status_ArgumentInvalid;
        QTest::newRow("empty") << QByteArray() << Status_SizeInvalid;
    }

    void connectionEndReadsTheFirstByte()
    {
        QFETCH(QByteArray, payload);
        QFETCH(Status, status);
        if (payload.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "Invalid argument size: 0 Expecting: 1");
        Vtl15CmsR26ConnectionEnd end;
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).deserialize(payload), status);
        QCOMPARE(end.option(), Vtl15CmsR26ConnectionEnd::EndOption_Default);
    }

    // The card format is operation byte 1: byte 0 names no operation in either form.
    void progressOperationByteZeroIsRefused()
    {
        Vtl15CmsR26OperationProgress progress;
        progress.setProgress(40);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation value: 0");
        QCOMPARE(Vtl15CssR26msOperationProgress_Entire(&progress).deserialize(
                     QByteArray::fromHex("0064")),
                 Status_ArgumentInvalid);
        QCOMPARE(int(progress.progress()), 40);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation value: 0");
        QCOMPARE(
            Vtl15CssR26msOperationProgress_Operation(&progress).deserialize(QByteArray(1, '\0')),
            Status_ArgumentInvalid);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msOperationProgress_Entire(&progress).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("0128"));
    }

    // A read may start anywhere but ends at the latest at the end of the 4096-byte block of its
    // first sector; a write fills whole blocks from a block's start.
    void seekWindowAtTheEndOfItsBlock_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("taken");
        QTest::newRow("read ends at the block end")
            << false << QByteArray::fromHex("e8030000180e0000") << true;
        QTest::newRow("read one past the block end")
            << false << QByteArray::fromHex("e8030000190e0000") << false;
        QTest::newRow("read a whole block")
            << false << QByteArray::fromHex("0010000000100000") << true;
        QTest::newRow("read of nothing")
            << false << QByteArray::fromHex("ff01000000000000") << true;
        QTest::newRow("write a whole block")
            << true << QByteArray::fromHex("0010000000100000") << true;
        QTest::newRow("write one byte off the block")
            << true << QByteArray::fromHex("ff0f000001000000") << false;
        QTest::newRow("write one past the block size")
            << true << QByteArray::fromHex("0000000001100000") << false;
    }

    void seekWindowAtTheEndOfItsBlock()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, payload);
        QFETCH(bool, taken);
        Vtl15CmsR26FileSeekInfoRead read;
        Vtl15CmsR26FileSeekInfoWrite written;
        Vtl15ImsR26FileSeekInfo* window = write ? static_cast<Vtl15ImsR26FileSeekInfo*>(&written)
                                                : static_cast<Vtl15ImsR26FileSeekInfo*>(&read);
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Given values not valid"));
        QCOMPARE(Vtl15CssR26msFileSeekInfo_Entire(window).deserialize(payload), Status_Ok);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileSeekInfo_Entire(window).serialize(output), Status_Ok);
        QCOMPARE(output == payload, taken);
        if (!taken)
            QCOMPARE(output, QByteArray(8, '\0'));
    }

    // FAT words: the first day of the FAT calendar, and an odd second that comes back even.
    void fatWordsAtTheCalendarEdges_data()
    {
        QTest::addColumn<Vtl15CmtDateTime>("time");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<Vtl15CmtDateTime>("readBack");
        const Vtl15CmtDateTime first = Vtl15CmsDateTime(1980, 1, 1, 0, 0, 0);
        QTest::newRow("first FAT day") << first << QByteArray::fromHex("00002100") << first;
        QTest::newRow("odd second") << Vtl15CmtDateTime(Vtl15CmsDateTime(2021, 3, 4, 5, 6, 9))
                                    << QByteArray::fromHex("c4286452")
                                    << Vtl15CmtDateTime(Vtl15CmsDateTime(2021, 3, 4, 5, 6, 8));
        QTest::newRow("last second of a day")
            << Vtl15CmtDateTime(Vtl15CmsDateTime(2099, 12, 31, 23, 59, 58))
            << QByteArray::fromHex("7dbf9fef")
            << Vtl15CmtDateTime(Vtl15CmsDateTime(2099, 12, 31, 23, 59, 58));
    }

    void fatWordsAtTheCalendarEdges()
    {
        QFETCH(Vtl15CmtDateTime, time);
        QFETCH(QByteArray, words);
        QFETCH(Vtl15CmtDateTime, readBack);
        Vtl15CmsR26FileSizeDateTime record(0x12345678u, Vtl15CmsDateTime(time));
        QByteArray output;
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&record).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), (QByteArray::fromHex("78563412") + words).toHex());
        Vtl15CmsR26FileSizeDateTime read;
        QCOMPARE(Vtl15CssR26msFileSizeDateTime_Entire(&read).deserialize(output), Status_Ok);
        QCOMPARE(read.size(), 0x12345678u);
        QCOMPARE(Vtl15CmtDateTime(read.modified()), readBack);
    }

    // Every component takes 11 bytes and a backslash between two: 21 components make 251 bytes,
    // the longest path the length byte can announce; 22 make 263.
    void longestCurrentPath_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<Status>("status");
        QTest::newRow("21 components") << 21 << Status_Ok;
        QTest::newRow("22 components") << 22 << Status_ArgumentInvalid;
    }

    void longestCurrentPath()
    {
        QFETCH(int, components);
        QFETCH(Status, status);
        Vtl15CmaR26DirectoryChange change;
        change.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
        QStringList parts;
        for (int i = 0; i < components; ++i)
            parts << QStringLiteral("ABCDEFGHIJK");
        change.setPath(QLatin1Char('/') + parts.join(QLatin1Char('/')));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("path too long"));
        QByteArray output("kept");
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&change).serialize(output), status);
        if (status != Status_Ok) {
            QCOMPARE(output, QByteArray("kept"));
            return;
        }
        QCOMPARE(output.size(), 252);
        QCOMPARE(quint8(output.at(0)), quint8(251));
        Vtl15CmaR26DirectoryChange read;
        read.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&read).deserialize(output), Status_Ok);
        QCOMPARE(read.path(), change.path());
    }

    // The length byte only measures the answer; the text after it is what is read.
    void currentPathLengthByteIsNotCompared()
    {
        Vtl15CmaR26DirectoryChange read;
        read.setCommand(Vtl15CmaR26DirectoryChange::Command_CurrentDirectory);
        QCOMPARE(Vtl15CssR26maDirectoryChange_Path(&read).deserialize(QByteArray("\x05"
                                                                                 "DATA       ")),
                 Status_Ok);
        QCOMPARE(read.path(), QStringLiteral("/DATA"));
    }

    // A directory name is written in Latin-1, one byte per letter, and read back as itself.
    void directoryNameInLatin1()
    {
        Vtl15CmaR26DirectoryChange change;
        change.setCommand(Vtl15CmaR26DirectoryChange::Command_Directory);
        change.setDirectory(QString::fromUtf8("\xc3\x84"
                                              "B"));
        QByteArray output;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&change).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), QByteArray("c442202020202020"));
        Vtl15CmaR26DirectoryChange read;
        QCOMPARE(Vtl15CssR26maDirectoryChange_Command(&read).deserialize(output), Status_Ok);
        QCOMPARE(read.command(), Vtl15CmaR26DirectoryChange::Command_Directory);
        QCOMPARE(read.directory(), change.directory());
    }
};

VTL_TEST_MAIN_CORE(TstR26PayloadEdges)
#include "tst_r26payloadedges.moc"
