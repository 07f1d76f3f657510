/*
 * Checks how temporary names are built from the process id and which entries each of three
 * cleanups removes from the shared folder. removeStaleTemporaries goes by name pattern,
 * removeAbandonedImportScratches by whether the process named at the end still runs, and
 * removeOwnTemporaries by this process's id. A typical test creates entries with makeEntry, runs
 * one cleanup and looks at the result with present. The folder is emptied before each test, and a
 * last group of checks shows that an archive under a scratch name does not open until it is
 * renamed.
 */
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

QString pid()
{
    return QString::number(QCoreApplication::applicationPid());
}

// Creates a file (with content) or, for a name ending in "/", a folder holding one file.
void makeEntry(const QString& folder, const QString& name)
{
    if (name.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(folder).mkpath(name));
        // The name already ends in a slash, so "temporary-8/" gives temporary-8/inside.txt.
        QFile inner(folder + QLatin1Char('/') + name + QStringLiteral("inside.txt"));
        QVERIFY(inner.open(QIODevice::WriteOnly));
        inner.write("x");
        return;
    }
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
}

// The id of a process that has ended (and, this soon, not been given to another one).
QString endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    if (!process.waitForStarted(5000))
        return QString();
    // Read before waiting, because QProcess reports 0 once the process has finished. The wait also
    // reaps the child, so its id no longer belongs to an existing process.
    const qint64 id = process.processId();
    process.waitForFinished(5000);
    return QString::number(id);
}

bool present(const QString& folder, const QString& name)
{
    const QFileInfo info(folder + QLatin1Char('/') + name);
    // exists() follows links and is false for one whose target is gone, so isSymLink() is needed
    // to notice a link that was left behind.
    return info.exists() || info.isSymLink();
}

} // namespace

class TstVtl15CefTemporaryFilename : public QObject
{
    Q_OBJECT

private:
    QString m_folder;

private slots:
    void initTestCase()
    {
        // Must come before folderPath: test mode redirects the QStandardPaths locations, and init
        // and cleanupTestCase delete m_folder with everything in it.
        QStandardPaths::setTestModeEnabled(true);
        m_folder = Vtl15CefTemporaryFilename::folderPath();
        QVERIFY(!m_folder.isEmpty());
    }

    void init()
    {
        // Runs before each data row as well, so an entry that one row expects to be kept cannot
        // disturb the next row's result or removal count.
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanupTestCase() { QDir(m_folder).removeRecursively(); }

    void names()
    {
        const QString f = m_folder;
        QCOMPARE(Vtl15CefTemporaryFilename::tempPath(), f + "/temp-" + pid());
        QCOMPARE(Vtl15CefTemporaryFilename::dumpFilePath(), f + "/dump-" + pid() + ".trvar20");
        QCOMPARE(Vtl15CefTemporaryFilename::analysisFilePath(), f + "/temp-" + pid() + ".analysis");
        QCOMPARE(Vtl15CefTemporaryFilename::normTempsPath(), f + "/norm_temps-" + pid() + "/");
        QCOMPARE(Vtl15CefTemporaryFilename::temporaryPath(), f + "/temporary-" + pid());
        QCOMPARE(Vtl15CefTemporaryFilename::screenTempPath(), f + "/screenTemp-" + pid());
        QCOMPARE(Vtl15CefTemporaryFilename::packScratchPath(),
                 f + "/.recording.trvar20.packing-" + pid());
    }

    void stalePatternReplacesOnlyTheProcessId()
    {
        // The pattern covers the last path component only, with everything around the id escaped:
        // dump-1234.trvar20 becomes dump\-[0-9]+\.trvar20. The slash that ends the norm folder's
        // path is dropped.
        QCOMPARE(Vtl15CefTemporaryFilename::stalePattern(Vtl15CefTemporaryFilename::dumpFilePath()),
                 QStringLiteral("dump\\-[0-9]+\\.trvar20"));
        QCOMPARE(
            Vtl15CefTemporaryFilename::stalePattern(Vtl15CefTemporaryFilename::normTempsPath()),
            QStringLiteral("norm_temps\\-[0-9]+"));
        // A name whose number is not this process's id matches only itself.
        QCOMPARE(Vtl15CefTemporaryFilename::stalePattern(m_folder + "/temp-" + pid() + "9"),
                 QRegularExpression::escape("temp-" + pid() + "9"));
    }

    void removeStaleTemporaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temp file") << "temp-99" << true;
        // A running process's name is no protection in this cleanup, unlike in
        // abandonedScratchesGo.
        QTest::newRow("own temp file") << "temp-" + pid() << true;
        QTest::newRow("dump archive") << "dump-7.trvar20" << true;
        QTest::newRow("analysis archive") << "temp-42.analysis" << true;
        QTest::newRow("screen folder") << "screenTemp-5/" << true;
        QTest::newRow("norm folder") << "norm_temps-12/" << true;
        QTest::newRow("temporary folder") << "temporary-8/" << true;
        // From here on the names must stay. The pattern has to match the whole name and needs at
        // least one digit.
        QTest::newRow("no number") << "temp-x" << false;
        QTest::newRow("empty number") << "temp-" << false;
        QTest::newRow("prefix before") << "mytemp-1" << false;
        QTest::newRow("tail after") << "temp-1.analysis.bak" << false;
        QTest::newRow("hyphen replaced") << "tempX1234" << false;
        // An unescaped dot in the pattern would match the X here and remove a foreign file.
        QTest::newRow("dump dot replaced") << "dump-1234Xtrvar20" << false;
        QTest::newRow("analysis dot replaced") << "temp-1234Xanalysis" << false;
        // In a regular expression, $ also matches just before a final line break, so a pattern
        // ended by $ alone would accept this name.
        QTest::newRow("line break after") << "temp-12\n" << false;
        // These are Arabic-Indic digits, which \d can match when Unicode properties are on; [0-9]
        // does not.
        QTest::newRow("other digits") << QString::fromUtf8("temp-\u0661\u0662") << false;
        QTest::newRow("other case") << "Temp-12" << false;
    }

    void removeStaleTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        makeEntry(m_folder, name);
        makeEntry(m_folder, QStringLiteral("unrelated.txt"));
        QVERIFY(present(m_folder, name));

        QVERIFY(Vtl15CefTemporaryFilename::removeStaleTemporaries());
        QCOMPARE(present(m_folder, name), !removed);
        QVERIFY(present(m_folder, QStringLiteral("unrelated.txt")));
    }

    void abandonedScratchesGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        const QString ended = endedProcessId();
        // An empty id would turn the rows for an ended process into names without an id, which are
        // expected to stay.
        QVERIFY(!ended.isEmpty());
        QTest::newRow("import of an ended process")
            << ".temp-" + ended + ".analysis.importing-" + ended << true;
        // A scratch name is a dot, the archive's file name, a marker and the id of the process
        // that writes it: process 1234 fetching dump-7.trvar20 gives
        // .dump-7.trvar20.downloading-1234.
        QTest::newRow("download of an ended process")
            << ".dump-7.trvar20.downloading-" + ended << true;
        // The name a save of a recording folder packs it under, left by a killed save.
        QTest::newRow("pack of an ended process") << ".recording.trvar20.packing-" + ended << true;
        QTest::newRow("running pack of this process")
            << ".recording.trvar20.packing-" + pid() << false;
        QTest::newRow("pack dot replaced") << ".recording.trvar20Xpacking-" + ended << false;
        QTest::newRow("running import of this process")
            << ".temp-" + pid() + ".analysis.importing-" + pid() << false;
        // Process 1 runs, as another user: its files are not this process's to judge.
        QTest::newRow("running process of another user") << ".x.trvar20.importing-1" << false;
        // The leading dot is part of what marks a scratch; without it the file stays even though
        // its process has ended.
        QTest::newRow("not hidden") << "temp-1.analysis.importing-" + ended << false;
        QTest::newRow("no process id") << ".temp-1.analysis.importing-" << false;
        QTest::newRow("tail after") << ".temp-1.analysis.importing-" + ended + ".bak" << false;
    }

    void abandonedScratchesGo()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        makeEntry(m_folder, name);
        makeEntry(m_folder, QStringLiteral("unrelated.txt"));

        // The result is the number of entries removed, not a success flag, and unrelated.txt must
        // not be counted.
        QCOMPARE(Vtl15CefTemporaryFilename::removeAbandonedImportScratches(), removed ? 1 : 0);
        QCOMPARE(present(m_folder, name), !removed);
        QVERIFY(present(m_folder, QStringLiteral("unrelated.txt")));
    }

    void unfinishedImportIsNoArchive()
    {
        const QString archivePath = Vtl15CefTemporaryFilename::analysisFilePath();
        const QString scratch = Vtl15CefTemporaryFilename::importScratchPath(archivePath);
        // The scratch lies in the same folder as the archive, so finishing an import takes only a
        // rename.
        QCOMPARE(scratch, m_folder + "/.temp-" + pid() + ".analysis.importing-" + pid());
        QVERIFY(Vtl15CefTemporaryFilename::isImportScratchPath(scratch));
        QVERIFY(!Vtl15CefTemporaryFilename::isImportScratchPath(archivePath));

        // An import killed after it wrote entries: the data are there, the index is not final.
        {
            Vtl15CeaArchiverTRVAR20 writing;
            QCOMPARE(writing.create(scratch, 1), Status_Ok);
            QCOMPARE(writing.addEntryData(QStringLiteral("config"), QByteArray("c"), false),
                     Status_Ok);
            QCOMPARE(writing.close(), Status_Ok);
        }
        Vtl15CeaArchiverTRVAR20 reading;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unfinished import"));
        QCOMPARE(reading.open(scratch, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
                 Status_NotReady);
        // Under its final name the same file is an archive.
        QVERIFY(QFile::rename(scratch, archivePath));
        QCOMPARE(reading.open(archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    }

    void removeStaleWithoutFolder()
    {
        // A missing folder counts as nothing to remove: the cleanup succeeds and does not create
        // the folder.
        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(Vtl15CefTemporaryFilename::removeStaleTemporaries());
        QVERIFY(!QFileInfo::exists(m_folder));
    }

    void nestedFolderIsNotRemoved()
    {
        // The cleanup goes one level deep. It cannot delete sub as a file, so temporary-3 is not
        // empty and stays too, which gives the two messages below and a false result.
        QVERIFY(QDir(m_folder).mkpath(QStringLiteral("temporary-3/sub")));
        const VtlTest::DebugOutputOn debugOutput("vtl.engines.archive");
        QTest::ignoreMessage(QtDebugMsg, "couldn't remove file sub");
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable("couldn't remove directory " + m_folder + "/temporary-3"));
        const bool result = Vtl15CefTemporaryFilename::removeStaleTemporaries();
        QVERIFY(!result);
        QVERIFY(QFileInfo::exists(m_folder + "/temporary-3/sub"));
    }

    void linkedFolderTargetIsKept()
    {
        // A stale name that is a link to a folder elsewhere: the link goes, the folder's files stay.
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        makeEntry(outside.path(), QStringLiteral("precious.txt"));
        // Emptying this link like a real screenTemp folder would delete precious.txt through it.
        QVERIFY(QFile::link(outside.path(), m_folder + "/screenTemp-77"));
        QVERIFY(QFile::link(outside.path() + "/precious.txt", m_folder + "/temp-78"));

        QVERIFY(Vtl15CefTemporaryFilename::removeStaleTemporaries());
        QVERIFY(!present(m_folder, QStringLiteral("screenTemp-77")));
        QVERIFY(!present(m_folder, QStringLiteral("temp-78")));
        QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
    }

    void removeOwnTemporaries()
    {
        for (const QString& name :
             {"temp-" + pid(), "dump-" + pid() + ".trvar20", "temp-" + pid() + ".analysis",
              "norm_temps-" + pid() + "/", "temporary-" + pid() + "/", "screenTemp-" + pid() + "/"})
            makeEntry(m_folder, name);
        // Carries another process's number, so it must survive here, although
        // removeStaleTemporaries would take it.
        makeEntry(m_folder, QStringLiteral("temp-1"));

        QVERIFY(Vtl15CefTemporaryFilename::removeOwnTemporaries());
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("temp-1")});
        // Nothing left to remove is success too.
        QVERIFY(Vtl15CefTemporaryFilename::removeOwnTemporaries());
    }

    void removeOwnTemporariesAttemptsAll()
    {
        // The norm folder cannot go (it holds a folder); the ones after it are still removed.
        QVERIFY(QDir(m_folder).mkpath("norm_temps-" + pid() + "/nested"));
        makeEntry(m_folder, "screenTemp-" + pid() + "/");
        // One failure makes the whole result false, even though the later removals succeed.
        QVERIFY(!Vtl15CefTemporaryFilename::removeOwnTemporaries());
        QVERIFY(!present(m_folder, "screenTemp-" + pid()));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CefTemporaryFilename)
#include "tst_vtl15ceftemporaryfilename.moc"
