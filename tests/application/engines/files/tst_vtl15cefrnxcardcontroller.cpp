/*
 * Drives the card controller against a real folder tree that holds a card, two folders beside it
 * and links leading out of it. A fixed unit supplies the root path, and each controller keeps its
 * own working folder, against which relative names are resolved. Most tests enter a folder first
 * and then list, read, remove or resolve names, including names that try to leave the card. Failed
 * calls are checked for their status and for leaving working folder, buffers and files as they
 * were. Folder sizes and the log file go through static methods that need no controller.
 */
#include "LinuxMeterFileLayoutSDCard.h"
#include "TestFiles.h"
#include "Vtl15CefRnxCardController.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <memory>

using Vtl15::Status;
using Vtl15::Vtl15CefRnxCardController;
using Vtl15::Vtl15CmgFileInfo;

namespace {

// A unit source answering a fixed card root and folder layout.
class FixedCardUnit final : public Vtl15::Vtl15IefCardUnit
{
public:
    // The layout may be left out, since only the log file test needs one: there it supplies the
    // name of the file to write.
    explicit FixedCardUnit(QString root,
                           std::shared_ptr<const Vtl15::Vtl15ImgDirTreeLayout> specs = nullptr)
        : m_root(std::move(root))
        , m_specs(std::move(specs))
    {
    }
    QString cardRootPath() const override { return m_root; }
    std::shared_ptr<const Vtl15::Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        return m_specs;
    }

private:
    QString m_root;
    std::shared_ptr<const Vtl15::Vtl15ImgDirTreeLayout> m_specs;
};

// Counts only the files whose name ends with ".PQC".
class PqcFilesOnly final : public Vtl15::Vtl15IefFolderSizeFilter
{
public:
    // Refuses folders as such; files are judged by their ending alone, in upper case only.
    bool acceptsFolder(const QString&, const QString&) const override { return false; }
    bool acceptsFile(const QString&, const QString& entryPath) const override
    {
        return entryPath.endsWith(QLatin1String(".PQC"));
    }
};

using VtlTest::writeFile;

} // namespace

class TstVtl15CefRnxCardController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_base;
    // Lies one level below m_base, which leaves room for neighbours that escaping paths can really
    // reach. It is empty until initTestCase() has set it.
    QString m_card;

    // Each call gives a fresh controller whose working folder is the card root, so no row inherits
    // the folder another one changed to.
    std::unique_ptr<Vtl15CefRnxCardController> controller() const
    {
        return std::make_unique<Vtl15CefRnxCardController>(std::make_shared<FixedCardUnit>(m_card));
    }

private slots:
    // Runs once, and the tree is then shared by all tests. A test that changes files should work
    // in a folder of its own, as removesEntries() does, because other tests rely on the names and
    // sizes written here.
    void initTestCase()
    {
        QVERIFY(m_base.isValid());
        const QDir base(m_base.path());
        m_card = base.filePath(QStringLiteral("card"));
        QVERIFY(base.mkpath(QStringLiteral("card/RG000001/DAY")));
        QVERIFY(base.mkpath(QStringLiteral("card/EMPTY")));
        // Its path begins with the whole path of "card". A check that compares only the beginning
        // of the text, without a separator after it, would take this neighbour for a part of the
        // card.
        QVERIFY(base.mkpath(QStringLiteral("card2")));
        QVERIFY(base.mkpath(QStringLiteral("outside")));
        QVERIFY(writeFile(m_card + "/ID.OQT", QByteArray(10, 'a')));
        // Each digit equals its own offset, so the data of a block shows directly where it was
        // read.
        QVERIFY(writeFile(m_card + "/RG000001/RG000001.PQC", QByteArray("0123456789")));
        QVERIFY(writeFile(m_card + "/RG000001/DAY/EMPTY.PQC", QByteArray()));
        QVERIFY(writeFile(m_card + "/RG000001/DAY/NOTES.TXT", QByteArray(5, 'n')));
        QVERIFY(writeFile(base.filePath("card2/SECRET"), QByteArray("card2")));
        QVERIFY(writeFile(base.filePath("outside/SECRET"), QByteArray("outside")));
        // The first argument is the target, the second the link. By their path both links lie on
        // the card, so only resolving them shows that they lead outside.
        QVERIFY(QFile::link(base.filePath("outside"), m_card + "/LINKDIR"));
        QVERIFY(QFile::link(base.filePath("outside/SECRET"), m_card + "/LINKFILE"));
    }

    void listsWorkingFolder()
    {
        auto card = controller();
        QCOMPARE(card->rootPath(), QDir::cleanPath(m_card));
        QCOMPARE(card->workingPath(), card->rootPath());
        QCOMPARE(card->changeFolder(QStringLiteral("RG000001")), Vtl15::Status_Ok);
        QCOMPARE(card->currentFolder(), QStringLiteral("RG000001"));
        QCOMPARE(card->workingPath(), card->rootPath() + "/RG000001");

        QList<Vtl15CmgFileInfo> entries;
        card->listWorkingFolder(entries);
        // Fixes the order for the index checks below. It is not plain alphabetical order by path:
        // the file comes before the folder DAY.
        std::sort(entries.begin(), entries.end());
        QCOMPARE(entries.size(), 2);
        // Entry paths start with a slash at the top of the card, not at the working folder and not
        // at the root of the host's file system.
        QCOMPARE(entries.at(0).path(), QStringLiteral("/RG000001/RG000001.PQC"));
        QCOMPARE(entries.at(0).size(), qint64(10));
        QCOMPARE(entries.at(1).path(), QStringLiteral("/RG000001/DAY"));
        QVERIFY(entries.at(1).isDirectory());
        // A folder is listed with the size of what it contains: 0 bytes for EMPTY.PQC plus 5 for
        // NOTES.TXT.
        QCOMPARE(entries.at(1).size(), qint64(5));
    }

    void changesFolder_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("current");
        QTest::newRow("into sub") << ""
                                  << "RG000001/DAY" << Vtl15::Status_Ok << "RG000001/DAY";
        QTest::newRow("up one") << "RG000001/DAY"
                                << ".." << Vtl15::Status_Ok << "RG000001";
        // Going up at the root is not an error; it simply stays there.
        QTest::newRow("up at root") << ""
                                    << ".." << Vtl15::Status_Ok << "";
        // Steps that only climb stop at the root and succeed, even with four of them from a depth
        // of one. Climbing and then naming something outside is refused instead, as the rows with
        // card2 and outside show.
        QTest::newRow("far up") << "RG000001"
                                << "../../../.." << Vtl15::Status_Ok << "";
        QTest::newRow("slash is root") << "RG000001/DAY"
                                       << "/" << Vtl15::Status_Ok << "";
        // A leading slash means the top of the card, so the starting folder plays no part.
        QTest::newRow("absolute from card top")
            << "EMPTY"
            << "/RG000001/DAY" << Vtl15::Status_Ok << "RG000001/DAY";
        QTest::newRow("missing") << "RG000001"
                                 << "NOPE" << Vtl15::Status_NotFound << "RG000001";
        // The name exists but is no folder, and is answered like a missing one.
        QTest::newRow("a file") << ""
                                << "ID.OQT" << Vtl15::Status_NotFound << "";
        QTest::newRow("sibling sharing the prefix")
            << "RG000001"
            << "../../card2" << Vtl15::Status_ArgumentInvalid << "RG000001";
        QTest::newRow("dot-dot escape") << ""
                                        << "../outside" << Vtl15::Status_ArgumentInvalid << "";
        QTest::newRow("absolute dot-dot escape")
            << "EMPTY"
            << "/../outside" << Vtl15::Status_ArgumentInvalid << "EMPTY";
        // The link sits on the card and points to an existing folder, so neither cleaning the path
        // nor testing for existence would refuse it.
        QTest::newRow("link out of the card") << ""
                                              << "LINKDIR" << Vtl15::Status_ArgumentInvalid << "";
    }

    void changesFolder()
    {
        QFETCH(QString, start);
        QFETCH(QString, path);
        QFETCH(Status, status);
        QFETCH(QString, current);
        auto card = controller();
        if (!start.isEmpty())
            QCOMPARE(card->changeFolder(start), Vtl15::Status_Ok);
        // After a refusal currentFolder() must still give the starting folder, which the last
        // column repeats for those rows.
        QCOMPARE(card->changeFolder(path), status);
        QCOMPARE(card->currentFolder(), current);
    }

    void confinesFilePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("relative"); // expected path below the card, "-" for refused
        QTest::newRow("plain") << "RG000001.PQC"
                               << "/RG000001/RG000001.PQC";
        QTest::newRow("from top") << "/ID.OQT"
                                  << "/ID.OQT";
        QTest::newRow("up") << "../ID.OQT"
                            << "/ID.OQT";
        QTest::newRow("root itself") << "/"
                                     << "";
        QTest::newRow("above root") << "../../x"
                                    << "-";
        QTest::newRow("sibling prefix") << "../../card2/SECRET"
                                        << "-";
        QTest::newRow("absolute escape") << "/../outside/SECRET"
                                         << "-";
        // The link itself lies directly in the card root; it is refused because of where its
        // target lies.
        QTest::newRow("linked file") << "/LINKFILE"
                                     << "-";
        QTest::newRow("below linked folder") << "/LINKDIR/SECRET"
                                             << "-";
        // A file that does not exist yet still gets its path. QFileInfo::canonicalFilePath() is
        // empty for a missing file, so resolving links through it alone would wrongly refuse this
        // name.
        QTest::newRow("missing inside") << "NEW.TXT"
                                        << "/RG000001/NEW.TXT";
    }

    void confinesFilePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, relative);
        auto card = controller();
        QCOMPARE(card->changeFolder(QStringLiteral("RG000001")), Vtl15::Status_Ok);
        const QString expected =
            relative == QLatin1String("-") ? QString() : QDir::cleanPath(m_card) + relative;
        QCOMPARE(card->absoluteFilePath(name), expected);
    }

    // Without a unit the root path is empty, and every path begins with an empty text. A check by
    // prefix alone would open the whole file system, which is why real, existing files are asked
    // for here.
    void refusesEverythingWithoutCard()
    {
        Vtl15CefRnxCardController card;
        QVERIFY(card.rootPath().isEmpty());
        QVERIFY(card.workingPath().isEmpty());
        QCOMPARE(card.changeFolder(QStringLiteral("/")), Vtl15::Status_ArgumentInvalid);
        QCOMPARE(card.changeFolder(m_card), Vtl15::Status_ArgumentInvalid);
        QVERIFY(card.absoluteFilePath(m_card + "/ID.OQT").isEmpty());
        QVERIFY(card.absoluteFilePath(QStringLiteral("/etc/passwd")).isEmpty());
        QByteArray data("kept");
        // The file exists and has 10 bytes, so NotFound comes from the missing card and not from
        // the disk. The filled buffer shows that a refused read writes nothing.
        QCOMPARE(card.readBlock(m_card + "/ID.OQT", 0, 4, data), Vtl15::Status_NotFound);
        QCOMPARE(data, QByteArray("kept"));
        QCOMPARE(card.remove(m_card + "/ID.OQT"), Vtl15::Status_NotFound);
        QVERIFY(QFile::exists(m_card + "/ID.OQT"));
        QList<Vtl15CmgFileInfo> entries;
        card.listWorkingFolder(entries);
        QVERIFY(entries.isEmpty());
    }

    void readsBlocks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<quint64>("index");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QByteArray>("data");
        const QByteArray kept("kept");
        QTest::newRow("first") << "RG000001.PQC" << quint64(0) << quint32(4) << Vtl15::Status_Ok
                               << QByteArray("0123");
        // The index counts blocks, not bytes: block 1 of 4 bytes starts at offset 4.
        QTest::newRow("middle") << "RG000001.PQC" << quint64(1) << quint32(4) << Vtl15::Status_Ok
                                << QByteArray("4567");
        // Starts at offset 8 of 10, so only two bytes remain. A short last block is a success, and
        // the buffer holds just those bytes.
        QTest::newRow("last short")
            << "RG000001.PQC" << quint64(2) << quint32(4) << Vtl15::Status_Ok << QByteArray("89");
        // 5 blocks of 2 bytes end exactly at the file's size of 10. That offset is still accepted
        // as an argument, but there is nothing to read, hence ReadError.
        QTest::newRow("offset at end")
            << "RG000001.PQC" << quint64(5) << quint32(2) << Vtl15::Status_ReadError << kept;
        // Offset 12 lies beyond the 10 bytes and is refused as an argument, unlike the offset
        // exactly at the end.
        QTest::newRow("past the end")
            << "RG000001.PQC" << quint64(3) << quint32(4) << Vtl15::Status_ArgumentInvalid << kept;
        // The product does not fit into 64 bits. Wrapped, it would be 2^64 - 4096, which as a
        // signed file offset reads as -4096.
        QTest::newRow("offset overflow") << "RG000001.PQC" << quint64(0xFFFFFFFFFFFFFFFFull)
                                         << quint32(4096) << Vtl15::Status_ArgumentInvalid << kept;
        // 2^62 blocks of 4 bytes lie 2^64 bytes in, which 64 bits would wrap to the first block.
        QTest::newRow("offset wrapping to the first block")
            << "RG000001.PQC" << (quint64(1) << 62) << quint32(4) << Vtl15::Status_ArgumentInvalid
            << kept;
        // Offset 0 is already the end of an empty file, so this follows the same rule as the row
        // with the offset at the end.
        QTest::newRow("empty file")
            << "DAY/EMPTY.PQC" << quint64(0) << quint32(4) << Vtl15::Status_ReadError << kept;
        QTest::newRow("missing") << "NOPE.PQC" << quint64(0) << quint32(4) << Vtl15::Status_NotFound
                                 << kept;
        QTest::newRow("a folder") << "DAY" << quint64(0) << quint32(4) << Vtl15::Status_NotFound
                                  << kept;
        // Reading answers an escape like a missing file, whereas changeFolder answers it with
        // ArgumentInvalid.
        QTest::newRow("outside the card")
            << "../../outside/SECRET" << quint64(0) << quint32(4) << Vtl15::Status_NotFound << kept;
        QTest::newRow("through a link")
            << "/LINKFILE" << quint64(0) << quint32(4) << Vtl15::Status_NotFound << kept;
    }

    void readsBlocks()
    {
        QFETCH(QString, file);
        QFETCH(quint64, index);
        QFETCH(quint32, size);
        QFETCH(Status, status);
        QFETCH(QByteArray, data);
        auto card = controller();
        QCOMPARE(card->changeFolder(QStringLiteral("RG000001")), Vtl15::Status_Ok);
        // The warning belongs only to the rows whose index lies too far out, and it has to be
        // announced before the read.
        if (status == Vtl15::Status_ArgumentInvalid)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("block index exceeds file size"));
        // Filled beforehand, so that a failing read that clears or shortens the buffer is noticed.
        QByteArray block("kept");
        QCOMPARE(card->readBlock(file, index, size, block), status);
        QCOMPARE(block, data);
    }

    // Works in its own TRASH folder, so the tree the other tests measure and list keeps its
    // contents. Each removal is checked on the disk as well as by its status.
    void removesEntries()
    {
        const QDir base(m_base.path());
        QVERIFY(base.mkpath(QStringLiteral("card/TRASH/FULL")));
        QVERIFY(writeFile(m_card + "/TRASH/FULL/F", QByteArray("f")));
        QVERIFY(writeFile(m_card + "/TRASH/GONE.TXT", QByteArray("g")));
        QVERIFY(base.mkpath(QStringLiteral("card/TRASH/HOLLOW")));
        auto card = controller();
        QCOMPARE(card->changeFolder(QStringLiteral("TRASH")), Vtl15::Status_Ok);

        QCOMPARE(card->remove(QStringLiteral("GONE.TXT")), Vtl15::Status_Ok);
        QVERIFY(!QFile::exists(m_card + "/TRASH/GONE.TXT"));
        QCOMPARE(card->remove(QStringLiteral("GONE.TXT")), Vtl15::Status_NotFound);
        QCOMPARE(card->remove(QStringLiteral("HOLLOW")), Vtl15::Status_Ok);
        QVERIFY(!QFileInfo::exists(m_card + "/TRASH/HOLLOW"));
        // Only empty folders go, as HOLLOW did; there is no recursive removal, and the file inside
        // FULL must still be there.
        QCOMPARE(card->remove(QStringLiteral("FULL")), Vtl15::Status_OperationError);
        QVERIFY(QFile::exists(m_card + "/TRASH/FULL/F"));
        QCOMPARE(card->remove(QStringLiteral("../../card2/SECRET")), Vtl15::Status_NotFound);
        QVERIFY(QFile::exists(base.filePath("card2/SECRET")));
        // The path passes through a link on the card, but the file it reaches lies outside and
        // must survive.
        QCOMPARE(card->remove(QStringLiteral("/LINKDIR/SECRET")), Vtl15::Status_NotFound);
        QVERIFY(QFile::exists(base.filePath("outside/SECRET")));

        // The root of an empty card stays, whatever the name says.
        QTemporaryDir emptyCard;
        Vtl15CefRnxCardController onEmpty(std::make_shared<FixedCardUnit>(emptyCard.path()));
        // An empty folder can otherwise be removed, so only an empty card shows that the root is
        // refused for being the root and not for having contents.
        QCOMPARE(onEmpty.remove(QStringLiteral("/")), Vtl15::Status_OperationError);
        QVERIFY(QFileInfo::exists(emptyCard.path()));
    }

    void measuresFolders()
    {
        // 10 + 0 + 5 bytes below the point folder, whatever the cluster size.
        const QString point = m_card + "/RG000001";
        // Rounding each file up to whole clusters would give 8192 here, two clusters for the two
        // files that are not empty.
        QCOMPARE(Vtl15CefRnxCardController::folderSize(point, 4096), quint64(15));
        QCOMPARE(Vtl15CefRnxCardController::folderSize(point, 1), quint64(15));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cluster size must not be 0"));
        // A cluster size of 0 is answered with a warning and the size 0, even though the folder
        // holds files.
        QCOMPARE(Vtl15CefRnxCardController::folderSize(point, 0), quint64(0));

        const PqcFilesOnly filter;
        // The 10 bytes are those of RG000001.PQC; the 5 bytes of NOTES.TXT do not count, and the
        // empty PQC file adds nothing.
        QCOMPARE(Vtl15CefRnxCardController::folderSize(point, 4096, &filter), quint64(10));
        QCOMPARE(Vtl15CefRnxCardController::folderSize(m_card + "/NOPE", 4096), quint64(0));
    }

    void appendsToLogFile()
    {
        QTemporaryDir folder;
        const auto unit = std::make_shared<FixedCardUnit>(
            folder.path(), std::make_shared<Vtl::LinuxMeterFileLayoutSDCard>());
        // Written out here instead of asked from the layout, so the test shows that the name
        // really comes from the unit's layout.
        const QString log = folder.path() + "/LOGFILE.LOG";

        QCOMPARE(Vtl15CefRnxCardController::appendToLogFile("first\n", folder.path(), unit.get()),
                 Vtl15::Status_Ok);
        // The first call had to create the file; this one must add to it and not replace it.
        QCOMPARE(Vtl15CefRnxCardController::appendToLogFile("second\n", folder.path(), unit.get()),
                 Vtl15::Status_Ok);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first\nsecond\n"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to obtain dir tree specs"));
        // Without a unit there is no layout and so no file name, which gives NotFound before any
        // file is opened.
        QCOMPARE(Vtl15CefRnxCardController::appendToLogFile("x", folder.path(), nullptr),
                 Vtl15::Status_NotFound);
        // Opening a file for appending creates the file but not its folder, so the missing folder
        // makes the open fail. The unit still has a valid root, which shows that the folder passed
        // in decides where the log goes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file:.*error:"));
        QCOMPARE(
            Vtl15CefRnxCardController::appendToLogFile("x", folder.path() + "/NOPE", unit.get()),
            Vtl15::Status_ReadError);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CefRnxCardController)
#include "tst_vtl15cefrnxcardcontroller.moc"
