/*
 * Checks an archiver on real files in a temporary folder: what it writes is compared byte for byte
 * with images built by hand, and hand-built images, sound or damaged, are opened, read and
 * extracted. kHeader and rawEntry() make those images without the archiver, so an error that its
 * writer and reader share still shows. Functions ending in _data supply rows, and Qt Test runs the
 * function of the same base name once per row. The tests share the folder m_dir but use file names
 * of their own, and each makes its own archiver.
 */
#include "CedSubFileDataStorage.h"
#include "Vtl15CeaR26Archiver.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace Vtl15;

namespace {

// The length is given because the text holds NUL bytes, at which a plain C string would end. It is
// 8 bytes of magic with its NUL and 11 bytes of tag with its NUL, 19 in all; entries follow
// straight after.
const QByteArray kHeader = QByteArray("TRVAR10\0OQTR26:1.0\0", 19);

// Builds the size field byte by byte in the file's order, so the expected images are the same on a
// big-endian host. le64(3) is a 3 followed by seven zero bytes.
QByteArray le64(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint64>(value, bytes.data());
    return bytes;
}

// One entry as it lies in the file: name, NUL, 8 bytes of size, data. rawEntry("a", "xyz") takes 1
// + 1 + 8 + 3 = 13 bytes. Nothing is checked here, so tests can also build names that the archiver
// refuses to write.
QByteArray rawEntry(const QByteArray& name, const QByteArray& data)
{
    return name + '\0' + le64(data.size()) + data;
}

// Every file and folder below the folder, as relative paths.
QStringList treeOf(const QString& folder)
{
    // Hidden and System are asked for so that stray files of unusual kinds show up too. Links are
    // listed but not entered, since FollowSymlinks is not given.
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so the list is sorted before a test compares it with a
    // literal one.
    paths.sort();
    return paths;
}

// A device whose size promises more bytes than it delivers.
class ShortDevice final : public QIODevice
{
public:
    // With (10000, 5000) a caller that trusts size() asks for 10000 bytes and meets the end after
    // 5000. The device opens itself, so it can be handed over at once.
    explicit ShortDevice(qint64 promised, qint64 delivered)
        : m_promised(promised)
        , m_left(delivered)
    {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_promised; }
    // Only a rewind to the start is allowed. It does not refill m_left, so bytes already delivered
    // do not come again.
    bool seek(qint64 position) override { return position == 0 && QIODevice::seek(position); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once m_left is used up, n is 0 and the device delivers nothing more, while size() still
        // names the promised length.
        const qint64 n = qMin(maxSize, m_left);
        std::memset(data, 'q', size_t(n));
        m_left -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_promised = 0;
    qint64 m_left = 0;
};

// Bounds the address space of the process to what it uses now and some room while it lives, so
// that an allocation of a size a file only declares fails instead of passing unnoticed.
class AddressSpaceLimit final
{
public:
    // The limit is set from the current use, read from /proc, plus the room. Where that file
    // cannot be opened, as on a Unix without it, no limit is set and the code under test runs
    // unbounded.
    explicit AddressSpaceLimit(quint64 roomBytes)
    {
#ifdef Q_OS_UNIX
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_saved) != 0)
            return;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("VmSize:"))
                continue;
            // The kernel gives the value in kB, as in "VmSize:   204800 kB". Cutting the 7
            // characters of the label and the padding leaves 204800, which times 1024 is 209715200
            // bytes.
            const quint64 usedBytes = line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
            // Starting from the saved pair keeps the hard limit as it is. Lowering that one could
            // not be undone by an unprivileged process, and the destructor would then fail to
            // restore the old state.
            rlimit bounded = m_saved;
            bounded.rlim_cur = rlim_t(usedBytes + roomBytes);
            // A limit already tighter than the wanted one stays. This also keeps the new soft
            // limit at or below the hard one, as setrlimit demands.
            if (m_saved.rlim_cur == RLIM_INFINITY || bounded.rlim_cur < m_saved.rlim_cur)
                m_active = setrlimit(RLIMIT_AS, &bounded) == 0;
        }
#else
        Q_UNUSED(roomBytes);
#endif
    }
    ~AddressSpaceLimit()
    {
#ifdef Q_OS_UNIX
        // Restores only what the constructor really changed; m_saved holds nothing useful if
        // getrlimit was never reached.
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
#endif
    }
    // A copy would put the old limit back when it dies, while the first object is still meant to
    // bound the process.
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
#ifdef Q_OS_UNIX
    rlimit m_saved{};
#endif
    bool m_active = false;
};

} // namespace

// The slots are run by Qt Test in the order of their declaration. Each leaves its files in m_dir,
// which is removed with the object, so a new test should pick a file name not used by another.
class TstVtl15CeaArchiver : public QObject
{
    Q_OBJECT

private:
    // Deleted with all its content when the test object goes, so the tests do not clean up after
    // themselves.
    QTemporaryDir m_dir;

    // Replaces an existing file, which lets the rows of one test reuse a name. It does not create
    // folders: a name such as "rec/1.PQA" needs its folder to exist. On failure the path is empty,
    // and the check in the calling test then fails.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return path;
    }

    // An unreadable file gives the same empty result as an empty one, so compare with expected
    // bytes that are not empty.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // If this fails, Qt Test runs none of the other tests, so they can take the folder for
    // granted.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Follows one archive from creation to reading: the signals while writing, the exact bytes on
    // disk, then names, contents, windows and closing through a second archiver.
    void writtenLayoutAndReadBack()
    {
        const QString path = m_dir.filePath("layout.arc");
        // One byte more than a block is the smallest entry that needs two blocks, which the signal
        // counts below rely on.
        const QByteArray big(Vtl15CeaArchiver::kBlockBytes + 1, 'z');
        {
            Vtl15CeaR26Archiver archiver;
            QSignalSpy appended(&archiver, &Vtl15CeaArchiver::signalAppended);
            QCOMPARE(archiver.create(path), Status_Ok);
            QCOMPARE(archiver.appendBuffer("a", "xyz"), Status_Ok);
            QCOMPARE(archiver.appendBuffer("b/c", QByteArray()), Status_Ok);
            QCOMPARE(archiver.appendBuffer("big", big), Status_Ok);
            QCOMPARE(appended.count(), 3); // one block for "a", none for "b/c", two for "big"
            // Appended entries are found after the next open only.
            QVERIFY(archiver.entryNames().isEmpty());
            QCOMPARE(archiver.close(), Status_Ok);
        }
        // The file is the header and the entries one behind the other, with no padding and nothing
        // at the end. The empty entry still takes its name, NUL and size: 3 + 1 + 8 = 12 bytes.
        QCOMPARE(fileBytes(path),
                 kHeader + rawEntry("a", "xyz") + rawEntry("b/c", QByteArray())
                     + rawEntry("big", big));

        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(path), Status_Ok);
        QCOMPARE(archiver.entryNames(), (QStringList{"a", "b/c", "big"}));
        QCOMPARE(archiver.readEntry("a"), QByteArray("xyz"));
        // An entry without data is found and gives a window of size 0, not a null pointer; a null
        // pointer means that there is no such entry.
        IedDataStoragePtr empty;
        QCOMPARE(archiver.entry("b/c", empty), Status_Ok);
        QCOMPARE(empty->size(), quint64(0));
        IedDataStoragePtr missing;
        // The pointer first gets a valid window, so the check after the failed lookup proves that
        // the call clears it and does not just leave it null.
        QCOMPARE(archiver.entry("a", missing), Status_Ok);
        QCOMPARE(archiver.entry("nope", missing), Status_NotFound);
        QVERIFY(missing.isNull());

        // Extraction reports per block as well: kBlockBytes + 1 bytes come in two steps, so the
        // signal is seen twice.
        QSignalSpy extracted(&archiver, &Vtl15CeaArchiver::signalExtracted);
        QByteArray bytes;
        QCOMPARE(archiver.extractToBuffer("big", bytes), Status_Ok);
        QCOMPARE(bytes, big);
        QCOMPARE(extracted.count(), 2);

        // Windows outlive the archiver's file.
        IedDataStoragePtr window;
        QCOMPARE(archiver.entry("a", window), Status_Ok);
        QCOMPARE(archiver.close(), Status_Ok);
        // Closing twice is reported as an invalid operation, which shows that the first close
        // really ended the archive. The window taken before is still read below.
        QCOMPARE(archiver.close(), Status_OperationInvalid);
        const uchar* data = window->mapRead(0, 3);
        QVERIFY(data);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data), 3), QByteArray("xyz"));
        QCOMPARE(window->unmapRead(data), Status_Ok);
    }

    // Each row is a whole file image, the status that open() must return, the names it must list,
    // and the data of the first name. The column for the status is an int, so open() casts before
    // it compares.
    void open_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("firstData");
        const QByteArray longName(1022, 'n');
        // The first eight bytes are replaced and the file still opens: the archive is recognised
        // by its tag, not by its magic.
        QTest::newRow("any magic, no entries") << QByteArray("ABCDEFGH") + kHeader.mid(8)
                                               << int(Status_Ok) << QStringList() << QByteArray();
        // A complete tag with another digit is a different format and gives NoMatch, while a file
        // that ends before the tag is complete, as in the next two rows, gives ReadError.
        QTest::newRow("other tag digit") << QByteArray("TRVAR10\0OQTR26:1.1\0", 19)
                                         << int(Status_NoMatch) << QStringList() << QByteArray();
        QTest::newRow("shorter than magic")
            << QByteArray("TRVAR") << int(Status_ReadError) << QStringList() << QByteArray();
        QTest::newRow("no tag") << kHeader.left(8) << int(Status_ReadError) << QStringList()
                                << QByteArray();
        // 1022 bytes of name and the NUL make 1023 bytes, the most that is accepted. The next row
        // has its NUL one byte later and is refused.
        QTest::newRow("longest name")
            << kHeader + rawEntry(longName, "d") << int(Status_Ok)
            << QStringList{QString::fromLatin1(longName)} << QByteArray("d");
        QTest::newRow("name without terminator")
            << kHeader + QByteArray(1023, 'n') + '\0' + le64(0) << int(Status_ReadError)
            << QStringList() << QByteArray();
        // After the name and its NUL only two of the eight size bytes are there, so the file ends
        // inside an entry's head. That fails the open, unlike missing data.
        QTest::newRow("short size") << kHeader + QByteArray("a\0\1\0", 4) << int(Status_ReadError)
                                    << QStringList() << QByteArray();
        // A negative size would step back into the same entry for ever.
        QTest::newRow("negative size") << kHeader + QByteArray("a\0", 2) + le64(-10)
                                       << int(Status_ReadError) << QStringList() << QByteArray();
        // Entry "b" declares 100 bytes and has two. Opening still succeeds and lists it, so the
        // entries before it stay readable; the shortage is reported when "b" itself is read.
        QTest::newRow("truncated last entry")
            << kHeader + rawEntry("a", "1") + QByteArray("b\0", 2) + le64(100) + "xy"
            << int(Status_Ok) << QStringList{"a", "b"} << QByteArray("1");
        // Adding this size to the position of the data would overflow a signed 64-bit offset. The
        // walk over the entries has to end there, with the entry listed and its data unreadable.
        QTest::newRow("largest size")
            << kHeader + QByteArray("a\0", 2) + le64(std::numeric_limits<qint64>::max())
            << int(Status_Ok) << QStringList{"a"} << QByteArray();
        // A later entry replaces an earlier one of the same name: the name is listed once and
        // reads as "new".
        QTest::newRow("repeated name") << kHeader + rawEntry("a", "old") + rawEntry("a", "new")
                                       << int(Status_Ok) << QStringList{"a"} << QByteArray("new");
    }

    void open()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, firstData);
        const QString path = writeFile("open.arc", bytes);
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(int(archiver.open(path)), status);
        QCOMPARE(archiver.entryNames(), names);
        // A refused file must also leave the archiver closed and without names, not half open with
        // the entries found up to the fault.
        QCOMPARE(archiver.isOpen(), status == Status_Ok);
        if (!names.isEmpty())
            QCOMPARE(archiver.readEntry(names.first()), firstData);
    }

    // Both ways of reading must refuse an entry that declares 100 bytes and holds two, and must
    // not hand out the two bytes.
    void unreadableEntries()
    {
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(
                     writeFile("trunc.arc", kHeader + QByteArray("b\0", 2) + le64(100) + "xy")),
                 Status_Ok);
        // ignoreMessage() also demands the message: the test fails if no matching warning comes.
        // One call covers one warning, so it is repeated before the second read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
        QVERIFY(archiver.readEntry("b").isEmpty());
        // The buffer starts with content, so finding it empty shows that a failed extraction
        // clears it.
        QByteArray bytes("stale");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
        QCOMPARE(archiver.extractToBuffer("b", bytes), Status_ReadError);
        QVERIFY(bytes.isEmpty());
    }

    // An entry's size is the file's word: a size far beyond the file must not be allocated before
    // the window is found to run past the file's end.
    void declaredSizePastTheFileIsNotAllocated_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // "TRVAR10", "OQTR26:1.0", an entry "" of 0x7FFFFFFF bytes holding none.
        QTest::newRow("largest buffer, no data")
            << QByteArray::fromHex("54525641523130004f51545232363a312e300000ffffff7f00000000")
            << QString();
        // Here a whole entry comes first, so the faulty size is not met at the first entry.
        QTest::newRow("a gigabyte after a whole entry")
            << kHeader + rawEntry("a", "1") + QByteArray("b\0", 2) + le64(0x40000000) + "xy"
            << QStringLiteral("b");
    }

    void declaredSizePastTheFileIsNotAllocated()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(writeFile("declared.arc", bytes)), Status_Ok);
        QVERIFY(archiver.entryNames().contains(name));
        // 256 MiB leaves the normal work of a read plenty of room but is a quarter of the 1 GiB
        // row and about an eighth of the other, so allocating either declared size would fail.
        constexpr quint64 kRoomBytes = 256 * 1024 * 1024;
        QByteArray read("stale");
        {
            // The limit lives just for the read. Its block ends before the checks, so Qt Test does
            // not work under the bound longer than needed.
            const AddressSpaceLimit limit(kRoomBytes);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid size of file"));
            read = archiver.readEntry(name);
        }
        QVERIFY(read.isEmpty());
    }

    // Opening must not go through a mode that creates the file, since QFile makes a missing file
    // when it is opened for writing.
    void missingArchiveIsNotCreated()
    {
        const QString path = m_dir.filePath("missing.arc");
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(path), Status_NotFound);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!archiver.isOpen());
    }

    // An archive is written after create() or read after open(), not both: appending to an opened
    // one fails and leaves its bytes as they were. A second open() without a close() is refused as
    // busy.
    void openedArchiveIsReadOnly()
    {
        const QByteArray bytes = kHeader + rawEntry("a", "1");
        const QString path = writeFile("readonly.arc", bytes);
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(path), Status_Ok);
        QCOMPARE(archiver.appendBuffer("b", "2"), Status_WriteError);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(archiver.open(path), Status_Busy);
    }

    void failedOpenLeavesClosed()
    {
        Vtl15CeaR26Archiver archiver;
        // 2000 bytes without a NUL cannot be a name, so the open fails after the header was
        // accepted. The same object must then open a good file, which it could not if it were
        // still busy.
        QCOMPARE(archiver.open(writeFile("bad.arc", kHeader + QByteArray(2000, 'n'))),
                 Status_ReadError);
        QVERIFY(!archiver.isOpen());
        QCOMPARE(archiver.open(writeFile("good.arc", kHeader + rawEntry("a", "1"))), Status_Ok);
    }

    // The folder "b" has no entry of its own; it is made because "b/c" needs it. The destination
    // does not exist beforehand and is made as well.
    void extractAllCreatesFolders()
    {
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(
                     writeFile("tree.arc", kHeader + rawEntry("a", "123") + rawEntry("b/c", ""))),
                 Status_Ok);
        const QString out = m_dir.filePath("tree-out");
        QCOMPARE(archiver.extractAll(QString(), out), Status_Ok);
        QCOMPARE(treeOf(out), (QStringList{"a", "b", "b/c"}));
        QCOMPARE(fileBytes(out + "/a"), QByteArray("123"));

        QTest::ignoreMessage(QtWarningMsg, "Only whole archive can be extracted");
        // The first argument must be empty. A prefix is refused before anything is created, which
        // the check for the folder proves.
        QCOMPARE(archiver.extractAll("b/", m_dir.filePath("prefix-out")), Status_NotSupported);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("prefix-out")));
    }

    // Names that would leave the destination, or have no clear place in it, on some platform. The
    // rows with a drive letter, backslashes or a trailing space matter to Windows, where "\"
    // separates folders and a space at the end of a part is dropped; they are refused everywhere.
    void extractAllStaysInDestination_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("parent") << QByteArray("../evil");
        QTest::newRow("parent inside path") << QByteArray("a/../../evil");
        QTest::newRow("parent alone") << QByteArray("..");
        QTest::newRow("current folder") << QByteArray(".");
        // Points into m_dir and not into the test's own folder, so the test looks there separately
        // at its end.
        QTest::newRow("absolute") << m_dir.filePath("jail-abs").toUtf8();
        QTest::newRow("drive letter") << QByteArray("C:/evil");
        QTest::newRow("drive relative") << QByteArray("C:evil");
        QTest::newRow("backslash parent") << QByteArray("a\\..\\..\\evil");
        QTest::newRow("backslash absolute") << QByteArray("\\evil");
        QTest::newRow("trimmed parent") << QByteArray(".. /evil");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("empty part") << QByteArray("a//b");
    }

    void extractAllStaysInDestination()
    {
        QFETCH(QByteArray, name);
        // The destination lies two folders deep, so that an escape of one or two levels shows.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString archivePath = base.filePath("in.arc");
        {
            QFile file(archivePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kHeader + rawEntry(name, "evil"));
        }
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(archivePath), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid entry name"));
        // The destination itself is made before the name is refused, hence "jail" and "jail/out"
        // in the tree below. For "../evil" an escape would appear there as "jail/evil".
        QCOMPARE(archiver.extractAll(QString(), base.filePath("jail/out")), Status_ArgumentInvalid);
        QCOMPARE(treeOf(base.path()), (QStringList{"in.arc", "jail", "jail/out"}));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("jail-abs")));
    }

    // Links that already lie in the destination could lead a harmless name such as "link/x" out of
    // it. One link stands for a folder on the way, the other for the file itself.
    void extractAllDoesNotFollowLinks()
    {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString out = m_dir.filePath("link-out");
        QVERIFY(QDir().mkpath(out));
        QVERIFY(QFile::link(outside.path(), out + "/link"));
        // The target does not exist. Writing through this link would create it in the outside
        // folder, which the last check would see.
        QVERIFY(QFile::link(outside.filePath("target"), out + "/file"));

        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(writeFile("link.arc", kHeader + rawEntry("link/x", "evil"))),
                 Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid entry name"));
        QCOMPARE(archiver.extractAll(QString(), out), Status_WriteError);
        // Without this close the next open() would be refused as busy.
        QCOMPARE(archiver.close(), Status_Ok);
        QCOMPARE(archiver.open(writeFile("link2.arc", kHeader + rawEntry("file", "evil"))),
                 Status_Ok);
        QCOMPARE(archiver.extractAll(QString(), out), Status_WriteError);
        QVERIFY(treeOf(outside.path()).isEmpty());
    }

    // The limit is the reader's: 1022 bytes of name. It counts UTF-8 bytes, not characters, so 512
    // characters of two bytes each make 1024 and are refused. A NUL would end the stored name
    // early. An empty name is refused here, although open() accepts one in a file.
    void appendNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("longest") << QString(1022, 'n') << int(Status_Ok);
        QTest::newRow("too long") << QString(1023, 'n') << int(Status_ArgumentInvalid);
        QTest::newRow("long in UTF-8")
            << QString(512, QChar(0x00E9)) << int(Status_ArgumentInvalid);
        QTest::newRow("NUL inside")
            << QString::fromLatin1("a\0b", 3) << int(Status_ArgumentInvalid);
        QTest::newRow("empty") << QString() << int(Status_ArgumentInvalid);
    }

    void appendNames()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        const QString path = m_dir.filePath("names.arc");
        {
            // The archiver goes out of scope without close(), and the file must still open
            // afterwards.
            Vtl15CeaR26Archiver archiver;
            QCOMPARE(archiver.create(path), Status_Ok);
            if (status != Status_Ok)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid entry name"));
            QCOMPARE(int(archiver.appendBuffer(name, "data")), status);
        }
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(path), Status_Ok);
        // A refused name leaves no trace: the file holds the header alone and opens without
        // entries.
        QCOMPARE(archiver.entryNames(), status == Status_Ok ? QStringList{name} : QStringList());
    }

    // An append that fails midway must take back what it has written. Otherwise the next entry
    // would be read as part of the data of the broken one.
    void failedAppendLeavesArchiveReadable()
    {
        const QString path = m_dir.filePath("short.arc");
        {
            Vtl15CeaR26Archiver archiver;
            QCOMPARE(archiver.create(path), Status_Ok);
            QCOMPARE(archiver.appendBuffer("a", "1"), Status_Ok);
            // Promises 10000 bytes and ends after 5000, so the append fails when the entry's head
            // may already be in the file.
            ShortDevice device(10000, 5000);
            QCOMPARE(archiver.append("b", device), Status_ReadError);
            QCOMPARE(archiver.appendBuffer("c", "3"), Status_Ok);
            QCOMPARE(archiver.appendFile("d", m_dir.filePath("no-such-file")), Status_NotFound);
        }
        // "c" follows "a" directly: 19 + 11 + 11 = 41 bytes, with nothing of "b" or "d".
        QCOMPARE(fileBytes(path), kHeader + rawEntry("a", "1") + rawEntry("c", "3"));
    }

    void createTruncatesAndRefusesWhileOpen()
    {
        // 100 bytes of old content; create() has to leave the 19 bytes of the header and none of
        // these.
        const QString path = writeFile("reuse.arc", QByteArray(100, 'x'));
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.appendBuffer("a", "1"), Status_WriteError);
        QCOMPARE(archiver.create(path), Status_Ok);
        QCOMPARE(archiver.create(path), Status_Busy);
        QCOMPARE(archiver.close(), Status_Ok);
        QCOMPARE(fileBytes(path), kHeader);
    }

    // Entry names are the given prefix followed directly by the path relative to the folder, so
    // the slash has to be part of the prefix.
    void appendDirectory()
    {
        const QString folder = m_dir.filePath("rec");
        QVERIFY(QDir().mkpath(folder + "/sub/deeper"));
        writeFile("rec/1.PQA", "one");
        writeFile("rec/sub/2.VOV", "two");
        writeFile("rec/sub/deeper/3.RUV", "three");
        // Were the link followed, its files would appear a second time as "P/linked/...", and a
        // link to a parent folder would never end.
        QVERIFY(QFile::link(folder + "/sub", folder + "/linked"));

        const QString path = m_dir.filePath("dir.arc");
        {
            Vtl15CeaR26Archiver archiver;
            QCOMPARE(archiver.create(path), Status_Ok);
            QCOMPARE(archiver.appendDirectory("P/", folder), Status_Ok);
            QCOMPARE(archiver.appendDirectory("P/", m_dir.filePath("no-such-folder")),
                     Status_NotFound);
        }
        Vtl15CeaR26Archiver archiver;
        QCOMPARE(archiver.open(path), Status_Ok);
        // The order is checked too: the file of a folder comes before those of its subfolders. The
        // folder that does not exist has added nothing.
        QCOMPARE(archiver.entryNames(),
                 (QStringList{"P/1.PQA", "P/sub/2.VOV", "P/sub/deeper/3.RUV"}));
        QCOMPARE(archiver.readEntry("P/sub/deeper/3.RUV"), QByteArray("three"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// behind it.
VTL_TEST_MAIN_CORE(TstVtl15CeaArchiver)
#include "tst_vtl15ceaarchiver.moc"
