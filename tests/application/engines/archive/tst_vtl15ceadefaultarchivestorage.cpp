/*
 * Runs the default archive storage between a recording folder it reads from and a TRVAR20 archive
 * it writes to, including the cases where either one is null. Qt Test calls initTestCase once to
 * lay out the folder and init before each test to start an archive, so the tests share the
 * recording but not the archiver. The storage gets plain pointers to both, while the test class
 * keeps ownership.
 */
#include "ArchiveEntryTypes.h"
#include "Vtl15CeaArchiverDirReader.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeaDefaultArchiveStorage.h"
#include "Vtl15IeimRawArchive.h"
#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// A recording in a folder, read through the raw-archive interface.
class FolderRecording final : public Vtl15IeimRawArchive
{
public:
    explicit FolderRecording(const QString& root) { m_reader.open(root); }
    QStringList entryNames() const override { return m_reader.entryNames(); }
    Status openEntry(const QString& name, IedDataStoragePtr& storage) const override
    {
        return m_reader.entry(name, storage);
    }
    QByteArray readEntry(const QString& name) const override { return m_reader.readEntry(name); }

private:
    Vtl15CeaArchiverDirReader m_reader;
};

} // namespace

class TstVtl15CeaDefaultArchiveStorage : public QObject
{
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: the archiver and the recording are gone before
    // the folder is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<FolderRecording> m_recording;
    std::unique_ptr<Vtl15CeaArchiverTRVAR20> m_archive;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath("rec")));
        QFile log(m_dir.filePath("rec/OQTR35.LOG"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("log lines");
        QFile empty(m_dir.filePath("rec/EMPTY.TXT"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // Both files are still open here. Their bytes are on disk once log and empty are destroyed
        // at the end of this function, before a test reads them.
        m_recording.reset(new FolderRecording(m_dir.filePath("rec")));
    }

    void init()
    {
        // The previous test's archiver is destroyed here, before create uses the same path again.
        m_archive.reset(new Vtl15CeaArchiverTRVAR20);
        QCOMPARE(m_archive->create(m_dir.filePath("out.trvar20"), 1), Status_Ok);
    }

    void sourceData()
    {
        Vtl15CeaDefaultArchiveStorage storage(m_recording.get(), m_archive.get());
        QCOMPARE(storage.sourceData("OQTR35.LOG"), QByteArray("log lines"));
        QVERIFY(storage.sourceData("EMPTY.TXT").isEmpty());
        // Has to be set before the call. The test fails if the warning does not come, so a missing
        // entry must be reported as well as give no bytes.
        QTest::ignoreMessage(QtWarningMsg, "Brak pliku [file=GPS.LOG]");
        QVERIFY(storage.sourceData("GPS.LOG").isEmpty());
    }

    void sourceBuffer()
    {
        QBuffer device;
        // A failed lookup must leave this content alone, and a successful one must replace it, not
        // append to it.
        device.setData("before");
        {
            Vtl15CeaDefaultArchiveStorage storage(m_recording.get(), m_archive.get());
            QTest::ignoreMessage(QtWarningMsg, "Brak pliku [file=GPS.LOG]");
            storage.sourceBuffer(device, "GPS.LOG");
            QCOMPARE(device.data(), QByteArray("before"));
            storage.sourceBuffer(device, "OQTR35.LOG");
        }
        // The bytes stay with the device after the storage is gone.
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(device.readAll(), QByteArray("log lines"));
    }

    void missingSource()
    {
        // Without a recording, a lookup ends like one for a missing entry: the same warning and no
        // bytes.
        Vtl15CeaDefaultArchiveStorage storage(nullptr, m_archive.get());
        QTest::ignoreMessage(QtWarningMsg, "Brak pliku [file=OQTR35.LOG]");
        QVERIFY(storage.sourceData("OQTR35.LOG").isEmpty());
    }

    void writeEntry()
    {
        Vtl15CeaDefaultArchiveStorage storage(m_recording.get(), m_archive.get());
        QCOMPARE(storage.writeEntry("zone", "tz"), Status_Ok);
        QCOMPARE(storage.writeEntry(QByteArray(), "empty"), Status_Ok);
        // A name can be used once. The refused write leaves the first content in place, so tz
        // still reads as "zone" below.
        QCOMPARE(storage.writeEntry("again", "tz"), Status_AlreadyExists);
        QCOMPARE(m_archive->entryNames(), (QStringList{"tz", "empty"}));
        QCOMPARE(m_archive->readEntry("tz"), QByteArray("zone"));
        QVERIFY(m_archive->readEntry("empty").isEmpty());

        QCOMPARE(m_archive->close(), Status_Ok);
        // Both entries are written aligned (type 1).
        const QMap<QString, int> types = VtlTest::archiveEntryTypes(m_dir.filePath("out.trvar20"));
        // The default of -1 makes an absent entry fail the comparison instead of passing for a
        // type.
        QCOMPARE(types.value("tz", -1), 1);
        QCOMPARE(types.value("empty", -1), 1);
        // The storage still points to the archiver after close, and writing then gives the same
        // status as having no archive.
        QCOMPARE(storage.writeEntry("late", "closed"), Status_WriteError);
        Vtl15CeaDefaultArchiveStorage withoutArchive(m_recording.get(), nullptr);
        QCOMPARE(withoutArchive.writeEntry("x", "none"), Status_WriteError);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CeaDefaultArchiveStorage)
#include "tst_vtl15ceadefaultarchivestorage.moc"
