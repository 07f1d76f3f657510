/*
 * Checks that commitWhole() lets a QSaveFile take the place of an existing file if all its bytes
 * could be written, and otherwise leaves the old content. The order matters: the earlier file is
 * written first, then a limit of 4096 bytes is set, and it is lifted after the commit, before the
 * result is read.
 */
#include "FileSizeLimit.h"
#include "SaveFileCommit.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstSaveFileCommit : public QObject
{
    Q_OBJECT

private slots:
    // A file that does not fit keeps the earlier one, also when its bytes are still in the write
    // buffer at the commit (small writes); one that fits replaces it.
    void onlyWholeFilesReplaceTheEarlier_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits") << 1000 << true;
        QTest::newRow("buffered, too large") << 8 * 1024 << false;
        QTest::newRow("in small writes, too large") << 12 * 1024 << false;
    }

    void onlyWholeFilesReplaceTheEarlier()
    {
        QFETCH(int, size);
        QFETCH(bool, whole);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("kept"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();

        const QByteArray bytes(size, 'n');
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        VtlTest::FileSizeLimit limit(4096);
        // Without a limit in force the larger rows would be written whole and prove nothing.
        QVERIFY(limit.isSet());
        // Pieces of 1000 bytes have to be accepted in full even beyond the limit, so the shortfall
        // comes to light at the commit.
        for (int at = 0; at < size; at += 1000)
            QCOMPARE(file.write(bytes.mid(at, 1000)), qint64(bytes.mid(at, 1000).size()));
        const bool committed = commitWhole(file);
        limit.lift();

        QCOMPARE(committed, whole);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), whole ? bytes : QByteArray("earlier"));
        // The temporary file of QSaveFile must be gone in both outcomes.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept"});
    }
};

VTL_TEST_MAIN_CORE(TstSaveFileCommit)
#include "tst_savefilecommit.moc"
