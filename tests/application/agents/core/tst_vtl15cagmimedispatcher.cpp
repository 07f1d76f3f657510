/*
 * Tests how the dispatcher tells a file's kind, as a number from fileType(), and how it turns
 * argument lists into load signals. The helpers write small real files into one temporary folder,
 * while a replaceable opener decides which entry names a raw recording seems to have. That opener
 * is static state shared by all tests, so it is reset after each of them. The message tests go one
 * step further: arguments are packed into one string, split again and answered with a signal that
 * carries the path and the kind.
 */
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>
#include <utility>

using namespace Vtl15;

namespace {

// A raw recording that lists the given names.
class ListedRawArchive final : public Vtl15IeimRawArchive
{
public:
    explicit ListedRawArchive(QStringList names)
        : m_names(std::move(names))
    {
    }
    QStringList entryNames() const override { return m_names; }
    // Opening fails and reading gives no bytes, so a kind found through this archive can rest only
    // on the entry names.
    Status openEntry(const QString&, IedDataStoragePtr&) const override { return Status_ReadError; }
    QByteArray readEntry(const QString&) const override { return QByteArray(); }

private:
    QStringList m_names;
};

} // namespace

class TstVtl15CagMimeDispatcher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file is closed when f goes out of scope, so the content is on disk before the caller
    // uses the path. A name used twice overwrites the earlier file.
    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    QString database(const QString& name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        {
            // The inner block ends the life of db before removeDatabase(), because Qt warns about
            // a connection that is removed while a handle still uses it. The file name doubles as
            // the connection name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.open();
            // SQLite writes the file at the first change, so without a table there would be no
            // database content to recognise.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE MeasurementPoint (id INTEGER)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return path;
    }

    QString archive(const QString& name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        Vtl15CeaArchiverTRVAR20 archive;
        archive.create(path, 4);
        // The card test further down writes "ID.OQT" with the same archiver and no "config" entry,
        // and gets kind 5 instead of 7.
        archive.addEntryData(QStringLiteral("config"), QByteArray("x"), false);
        archive.close();
        return path;
    }

private slots:
    // Qt Test calls this after each test function and data row. Without it the card test, which
    // needs the default opener, would still get the lambda set by fileTypes().
    void cleanup() { Vtl15CagMimeDispatcher::setRawArchiveOpener({}); }

    void fileTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        // This row and the next share the ending and differ in content: a real database gives 6,
        // plain text gives 0.
        QTest::newRow("earlier analysis") << database("a.analysis") << 6;
        QTest::newRow("analysis that is no database") << file("b.analysis", "text") << 0;
        QTest::newRow("archive") << archive("c.trvar20") << 7;
        QTest::newRow("configuration")
            << file("d.config",
                    "<?xml version=\"1.0\"?>\n<VantrelConfiguration>"
                    "<DocumentVersion>3</DocumentVersion></VantrelConfiguration>")
            << 4;
        QTest::newRow("other xml as configuration") << file("e.config", "<Other/>") << 0;
        QTest::newRow("dump") << file("f.dump", "x") << 5;
        // The root element separates the two settings kinds: OQTR26 gives 1, AnalyzerConfiguration
        // in the next row gives 2.
        QTest::newRow("earlier settings")
            << file("g.settings", "<?xml version=\"1.0\"?><OQTR26><A/></OQTR26>") << 1;
        QTest::newRow("settings") << file(
            "h.settings", "<?xml version=\"1.0\"?>\n<AnalyzerConfiguration version=\"5\"/>")
                                  << 2;
        QTest::newRow("unknown") << file("i.txt", "x") << 0;
    }
    void fileTypes()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        // The dump row's file holds just "x", so its kind 5 comes from the name listed here. Every
        // other path gets an archive without entries, which keeps those rows from being taken for
        // dumps.
        Vtl15CagMimeDispatcher::setRawArchiveOpener([](const QString& name) {
            const QStringList names = name.endsWith(QLatin1String(".dump"))
                ? QStringList{QStringLiteral("ID.OQT")}
                : QStringList();
            return std::unique_ptr<Vtl15IeimRawArchive>(new ListedRawArchive(names));
        });
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(path), type);
    }

    void aCardFolderWithAnIdentityFileIsADump()
    {
        // The import's own raw archive: a folder holding ID.OQT, and an archive file of the
        // application that holds it but no "config" entry.
        QTemporaryDir card;
        QFile identity(card.filePath(QStringLiteral("ID.OQT")));
        QVERIFY(identity.open(QIODevice::WriteOnly));
        identity.write(QByteArray(48, '\x11'));
        identity.close();
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(card.path()), 5);
        const QString dump = m_dir.filePath(QStringLiteral("card.dump"));
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(dump, 4), Status_Ok);
        QCOMPARE(archive.addEntryData(QStringLiteral("ID.OQT"), QByteArray(48, '\x11'), false),
                 Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(dump), 5);
    }

    void theFirstMatcherInOrderGivesTheKind()
    {
        // A recording that also holds an identity file is a dump before it is a settings file,
        // and an archive before it is a dump.
        Vtl15CagMimeDispatcher::setRawArchiveOpener([](const QString&) {
            return std::unique_ptr<Vtl15IeimRawArchive>(
                new ListedRawArchive({QStringLiteral("ID.OQT")}));
        });
        // The same root element gives 2 in fileTypes(); here the opener lists "ID.OQT" for every
        // path, and the dump check wins.
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(
                     file("j.settings", "<AnalyzerConfiguration version=\"5\"/>")),
                 5);
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(archive("k.trvar20")), 7);
    }

    void messageSplitsIntoTheSendersArguments()
    {
        const QStringList arguments{"/usr/bin/vantrel", "/tmp/a b.settings", ""};
        const QString message = Vtl15CagMimeDispatcher::message(arguments);
        // Quotes around each argument keep a path with a space in one piece and let the empty last
        // argument survive as a pair of quotes.
        QCOMPARE(message, QStringLiteral("\"/usr/bin/vantrel\" \"/tmp/a b.settings\" \"\""));
        QCOMPARE(Vtl15CagMimeDispatcher::messageArguments(message), arguments);
        // An empty message gives no arguments, not one empty argument.
        QCOMPARE(Vtl15CagMimeDispatcher::messageArguments(QString()), QStringList());
    }

    void messagesOpenOnlyTheLastRecognisedFile()
    {
        Vtl15CagMimeDispatcher dispatcher;
        QSignalSpy settings(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadSettings);
        QSignalSpy analysis(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadAnalysis);
        QSignalSpy unknown(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadUnknown);
        const QString first = file("one.trvar20", "x");
        const QString second = file("two.settings", "<AnalyzerConfiguration version=\"5\"/>");
        const QString other = file("notes.txt", "x");

        // The list starts with the program's own path, as a command line does. Both files exist,
        // yet one signal is sent, for the later one.
        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v", first, second}));
        QCOMPARE(settings.count(), 1);
        QCOMPARE(settings.first().at(0).toString(), second);
        QCOMPARE(settings.first().at(1).toInt(), 2);
        QCOMPARE(analysis.count(), 0);

        // The other instance cannot make the program open a file of no known kind, nor anything
        // when it names only itself.
        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v", other}));
        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v"}));
        dispatcher.slotMessageReceived(QStringLiteral("garbage"));
        // The spies keep counting through the whole test, so the 1 is the settings signal from
        // above and the three messages added nothing.
        QCOMPARE(unknown.count() + settings.count() + analysis.count(), 1);

        // Files of the program's own command line or open actions still reach the tracker.
        QVERIFY(dispatcher.dispatchFiles({"/bin/v", other}));
        // The same file was ignored when it came in a message; given directly, it is reported with
        // kind 0.
        QCOMPARE(unknown.count(), 1);
        QCOMPARE(unknown.first().at(1).toInt(), 0);
        // With no existing file to open, the result is false.
        QVERIFY(!dispatcher.dispatchFiles({"/bin/v", m_dir.path() + "/missing"}));
        // A folder counts as an existing path too, and the last one wins over the file before it.
        QCOMPARE(Vtl15CagMimeDispatcher::lastExistingPath({first, m_dir.path()}), m_dir.path());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagMimeDispatcher)
#include "tst_vtl15cagmimedispatcher.moc"
