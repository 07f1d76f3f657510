/*
 * Checks how user files are written and read, and which folder a user configuration is taken from.
 * Temporary user folders stand in for the real ones, so paths built from the legacy and the
 * writable location end up below them. The write checks look at the status as well as at the file
 * and its folder, because a failed write has to leave both as they were.
 */
#include "FileSizeLimit.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// Reads the file without the function under test; a file that cannot be opened gives a marker
// text, which differs from an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TstUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void writeCreatesFoldersAndReplacesTheWholeFile()
    {
        VtlTest::TemporaryUserFolders folders;
        // Neither folder "a" nor "b" exists yet, so the first write has to create both.
        const QString path = folders.path() + QStringLiteral("/a/b/c.config");
        QCOMPARE(writeFile("first, longer content", path), Status_Ok);
        // The second content is shorter, so a file that was not fully replaced would still end in
        // the old text.
        QCOMPARE(writeFile("second", path), Status_Ok);
        QCOMPARE(contentOf(path), QByteArray("second"));
        QByteArray bytes;
        QCOMPARE(readFile(bytes, path), Status_Ok);
        QCOMPARE(bytes, QByteArray("second"));
    }

    void failedWritesKeepThePreviousFile()
    {
        VtlTest::TemporaryUserFolders folders;
        const QString path = folders.path() + QStringLiteral("/kept.config");
        QCOMPARE(writeFile("old", path), Status_Ok);
        // The folder stays writable; the write has to respect the permission of the file itself.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QCOMPARE(writeFile("new", path), Status_AccessDenied);
        QCOMPARE(contentOf(path), QByteArray("old"));
        // Writing is allowed again, so from here on the size limit alone makes the writes fail.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // A write that breaks off half-way (the process may not grow files that far): the old
        // content stays whole and the status names the failure. The smaller content fails only
        // when the write buffer goes out at the end.
        for (const int size : {8 * 1024, 64 * 1024}) {
            // Both sizes, 8192 and 65536 bytes, exceed the limit of 4096.
            const QByteArray big(size, 'n');
            VtlTest::FileSizeLimit limit(4096);
            QVERIFY(limit.isSet());
            const Status status = writeFile(big, path);
            // Lifted before the checks, which then run without the limit.
            limit.lift();
            QCOMPARE(status, Status_WriteError);
            QCOMPARE(contentOf(path), QByteArray("old"));
            // A partly written file left beside the kept one would add a name to this list.
            QCOMPARE(QDir(folders.path()).entryList(QDir::Files), QStringList{"kept.config"});
        }
    }

    void readFailuresLeaveTheBytesAlone()
    {
        VtlTest::TemporaryUserFolders folders;
        QByteArray bytes("untouched");
        // The buffer starts with a text of its own, so a failed read that cleared it would be
        // noticed.
        QCOMPARE(readFile(bytes, folders.path() + QStringLiteral("/none")), Status_OpenError);
        QCOMPARE(bytes, QByteArray("untouched"));
    }

    void legacyFolderIsReadUntilTheWritableFolderHoldsTheFile()
    {
        VtlTest::TemporaryUserFolders folders;
        QCOMPARE(legacyUserFolder(), folders.path() + QStringLiteral("/.Vantrel 3"));
        QVERIFY(appConfigLocation().startsWith(folders.path()));
        // Only the legacy folder holds the file at this point, so the lookup has to return the
        // legacy path.
        QCOMPARE(writeFile("legacy", legacyUserFolder() + QStringLiteral("/DefaultUser.config")),
                 Status_Ok);
        QCOMPARE(userConfigurationFile(QStringLiteral("DefaultUser")),
                 legacyUserFolder() + QStringLiteral("/DefaultUser.config"));
        // With a file in both folders the writable one wins; the legacy file is not removed for
        // that.
        QCOMPARE(writeFile("new", writableUserConfigurationFile(QStringLiteral("DefaultUser"))),
                 Status_Ok);
        QCOMPARE(userConfigurationFile(QStringLiteral("DefaultUser")),
                 appConfigLocation() + QStringLiteral("/DefaultUser.config"));
        QCOMPARE(writableRegisteredAnalyzersFile(), appConfigLocation() + "/analyzers.sdb");
    }
};

VTL_TEST_MAIN_CORE(TstUserFiles)
#include "tst_userfiles.moc"
