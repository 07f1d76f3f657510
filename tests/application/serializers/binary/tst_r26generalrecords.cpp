// ctest-variants: dst de_DE
// The general R26 records beside the state answer: the operation progress of "OR" in its answer
// and request forms, the log line written when a point's data are erased, and the fixed byte
// vectors of the disk quota and the 8.3 file name.

#include "VtlTest.h"

#include "R26LogLineRows.h"

#include "Vtl15CmlR26PointDataRemoved.h"
#include "Vtl15CssR26mlPointDataRemoved_Entire.h"
#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msOperationProgress_Entire.h"
#include "Vtl15CssR26msOperationProgress_Operation.h"
#include "Vtl15IssR26mlEntry_TimeStamp.h"

using namespace Vtl15;

namespace {

Vtl15CmsR26OperationProgress progressAt(quint8 percent)
{
    // The operation is left at its default, which the tests below show to be the card format.
    Vtl15CmsR26OperationProgress progress;
    progress.setProgress(percent);
    return progress;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test of the same name. Expected warnings are registered before the call that logs them;
// a registered message that never arrives fails the test, so the refusal texts are pinned too.
class TstR26GeneralRecords : public QObject
{
    Q_OBJECT

private slots:
    void progressRecordRefusesWhatHasNoMeaning()
    {
        Vtl15CmsR26OperationProgress progress;
        QCOMPARE(progress.operation(), Vtl15CmsR26OperationProgress::Operation_CardFormat);
        QCOMPARE(int(progress.progress()), 100);
        // Moving off the default of 100 first lets the next check tell a kept value from a reset
        // to the default or a clamp to 100.
        progress.setProgress(0);
        QCOMPARE(int(progress.progress()), 0);
        QTest::ignoreMessage(QtWarningMsg, "Value out of bounds: 101");
        progress.setProgress(101);
        QCOMPARE(int(progress.progress()), 0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation identifier: 1");
        // The record's own identifiers differ from the bytes of the wire form: 1 is refused here,
        // while the byte 01 stands for the card format in the answers below.
        progress.setOperation(1);
        QCOMPARE(progress.operation(), Vtl15CmsR26OperationProgress::Operation_CardFormat);
    }

    void progressAnswer_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("warning");
        // The first byte is the operation and the second the percentage, so 0x64 gives 100.
        QTest::newRow("format done")
            << QByteArray::fromHex("0164") << int(Status_Ok) << 100 << QString();
        QTest::newRow("format half")
            << QByteArray::fromHex("0132") << int(Status_Ok) << 50 << QString();
        // A percentage out of range does not fail the read: the status is still Ok, and only the
        // warning and the unchanged 7 show that 0x65 was dropped.
        QTest::newRow("101 keeps the old progress")
            << QByteArray::fromHex("0165") << int(Status_Ok) << 7
            << QStringLiteral("Value out of bounds: 101");
        // 0xc8 has its top bit set, so the text "200" also proves that the byte is read as
        // unsigned.
        QTest::newRow("200 keeps the old progress")
            << QByteArray::fromHex("01c8") << int(Status_Ok) << 7
            << QStringLiteral("Value out of bounds: 200");
        // The percentage 0x64 would be valid here, yet it must not reach the record once the
        // operation is refused.
        QTest::newRow("unknown operation")
            << QByteArray::fromHex("0264") << int(Status_ArgumentInvalid) << 7
            << QStringLiteral("Invalid operation value: 2");
        // The size has to match exactly; a valid answer with one byte too many is refused whole.
        QTest::newRow("three bytes")
            << QByteArray::fromHex("016400") << int(Status_ArgumentInvalid) << 7
            << QStringLiteral("Invalid argument size: 3 Expecting: 2");
        QTest::newRow("empty") << QByteArray() << int(Status_ArgumentInvalid) << 7
                               << QStringLiteral("Invalid argument size: 0 Expecting: 2");
    }

    void progressAnswer()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, status);
        QFETCH(int, progress);
        QFETCH(QString, warning);
        // 7 occurs in no image, so finding it afterwards means that the read left the progress
        // alone.
        Vtl15CmsR26OperationProgress record = progressAt(7);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData());
        QCOMPARE(int(Vtl15CssR26msOperationProgress_Entire(&record).deserialize(image)), status);
        QCOMPARE(int(record.progress()), progress);
        QCOMPARE(record.operation(), Vtl15CmsR26OperationProgress::Operation_CardFormat);
        // Rows that kept the 7 are not written back, because the record would give 01 07 and not
        // the refused byte of the image.
        if (status == Status_Ok && progress != 7) {
            QByteArray written;
            QCOMPARE(Vtl15CssR26msOperationProgress_Entire(&record).serialize(written), Status_Ok);
            QCOMPARE(written, image);
        }
    }

    void progressRequest()
    {
        Vtl15CmsR26OperationProgress record;
        // The old content shows that serialize replaces the array and does not append to it.
        QByteArray written("old");
        QCOMPARE(Vtl15CssR26msOperationProgress_Operation(&record).serialize(written), Status_Ok);
        QCOMPARE(written, QByteArray::fromHex("01"));
        QCOMPARE(Vtl15CssR26msOperationProgress_Operation(&record).deserialize(written), Status_Ok);

        QTest::ignoreMessage(QtWarningMsg, "Invalid operation value: 0");
        QCOMPARE(Vtl15CssR26msOperationProgress_Operation(&record).deserialize(
                     QByteArray::fromHex("00")),
                 Status_ArgumentInvalid);
        // 01 64 is a good answer, but the request form holds the operation byte alone and refuses
        // it.
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size: 2 Expecting: 1");
        QCOMPARE(Vtl15CssR26msOperationProgress_Operation(&record).deserialize(
                     QByteArray::fromHex("0164")),
                 Status_ArgumentInvalid);
        // Neither the accepted request nor the two refused ones may have moved the record away
        // from its defaults.
        QCOMPARE(record, Vtl15CmsR26OperationProgress());
    }

    // The rows come from a shared helper, which has to supply the columns pointIndex, timeStamp
    // and line under just these names, as QFETCH looks them up by name.
    void pointDataRemovedLine_data() { R26LogLineRows::addPointDataRemovedRows(); }

    void pointDataRemovedLine()
    {
        QFETCH(int, pointIndex);
        QFETCH(QDateTime, timeStamp);
        QFETCH(QByteArray, line);
        Vtl15CmlR26PointDataRemoved entry = R26LogLineRows::pointDataRemoved(pointIndex, timeStamp);
        QCOMPARE(entry.kind(), Vtl15CmlR26PointDataRemoved::kKind);
        QByteArray written;
        QCOMPARE(Vtl15CssR26mlPointDataRemoved_Entire(&entry).serialize(written), Status_Ok);
        QCOMPARE(written, line);
        // The line can only be written: even the text the codec has just produced is not read
        // back.
        QCOMPARE(Vtl15CssR26mlPointDataRemoved_Entire(&entry).deserialize(line),
                 Status_NotSupported);
    }

    void pointDataRemovedLineNeedsAPoint()
    {
        Vtl15CmlR26PointDataRemoved entry;
        // The pattern matches a warning with at least one character, so this test requires a
        // warning but leaves its wording open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        // Point number 4 leaves the entry without a usable point. The quota test below uses the
        // numbers 0 to 3.
        entry.setPoint(Vtl15CmgMeasurementPointNumber(4));
        QByteArray written("kept");
        QCOMPARE(Vtl15CssR26mlPointDataRemoved_Entire(&entry).serialize(written),
                 Status_ArgumentInvalid);
        QCOMPARE(written, QByteArray("kept"));
    }

    void logTimeStampLeavesOutputForAnInvalidTime()
    {
        Vtl15CmlR26PointDataRemoved entry;
        // A null QDateTime is invalid. The time stamp codec treats it as nothing to write and
        // reports Ok, unlike the missing point above, which is an error.
        entry.setTimeStamp(QDateTime());
        QByteArray written("kept");
        QCOMPARE(Vtl15IssR26mlEntry_TimeStamp(&entry).serialize(written), Status_Ok);
        QCOMPARE(written, QByteArray("kept"));
        QCOMPARE(Vtl15IssR26mlEntry_TimeStamp(&entry).deserialize(written), Status_NotSupported);
        // A new entry is stamped with the present local time.
        const Vtl15CmlR26PointDataRemoved fresh;
        // The margin of a minute, taken in both directions, allows for the time that passes
        // between building the entry and reading the clock.
        QVERIFY(qAbs(fresh.timeStamp().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void diskQuotaVector()
    {
        Vtl15CmsR26DiskQuota quota;
        quota.setQuota(Vtl15CmgMeasurementPointNumber(0), 25.0f);
        quota.setQuota(Vtl15CmgMeasurementPointNumber(1), 25.0f);
        quota.setQuota(Vtl15CmgMeasurementPointNumber(2), 50.0f);
        quota.setQuota(Vtl15CmgMeasurementPointNumber(3), 0.0f);
        quota.setBlockSize(512);
        quota.setBlockCount(256);
        // Quotas are stored as tenths in 16 bits, low byte first: 25.0 becomes 250 or fa 00, and
        // 50.0 becomes 500 or f4 01. The block size 512 and the block count 256 follow as 32-bit
        // values, which makes 16 bytes in all.
        const QByteArray image = QByteArray::fromHex("fa00fa00f4010000"
                                                     "00020000"
                                                     "00010000");
        QByteArray written;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&quota).serialize(written), Status_Ok);
        QCOMPARE(written, image);
        Vtl15CmsR26DiskQuota read;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, quota);
        // The disk size is not in the image as such; it follows from 512 * 256 = 131072.
        QCOMPARE(read.diskSize(), quint64(131072));
    }

    void fileNameVector()
    {
        Vtl15CmsR26FileName name(QStringLiteral("LOG"), QStringLiteral("TXT"));
        QByteArray written;
        QCOMPARE(Vtl15CssR26msFileName_Entire(&name).serialize(written), Status_Ok);
        // The name is padded with blanks to eight characters and the extension takes three, with
        // no dot between them: 3 + 5 + 3 = 11 bytes.
        QCOMPARE(written, QByteArray("LOG     TXT"));
        Vtl15CmsR26FileName read;
        QCOMPARE(Vtl15CssR26msFileName_Entire(&read).deserialize(written), Status_Ok);
        // The padding must be gone after reading, or the name would come back with five trailing
        // blanks.
        QCOMPARE(read.name(), QStringLiteral("LOG"));
        QCOMPARE(read.extension(), QStringLiteral("TXT"));
        // A twelfth byte is refused even though it is only a blank.
        QCOMPARE(Vtl15CssR26msFileName_Entire(&read).deserialize(written + ' '),
                 Status_SizeInvalid);
    }
};

VTL_TEST_MAIN_CORE(TstR26GeneralRecords)
#include "tst_r26generalrecords.moc"
