/*
 * Builds small databases, archives and texts in one temporary folder and asks five file type
 * matchers about each of them. The data function creates the whole set before the first row runs;
 * each row then collects the fileType() numbers of the matchers that accept its file. The folder
 * listing is compared before and after, so a matcher that leaves a file behind fails the row. The
 * dump matcher is checked apart, against an archive that only knows its entry names.
 */
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefFileTypeAnalysisVtl10.h"
#include "Vtl15CefFileTypeAnalysisVtl15.h"
#include "Vtl15CefFileTypeConfigVtl15.h"
#include "Vtl15CefFileTypeDump.h"
#include "Vtl15CefFileTypeSettingsVtl10.h"
#include "Vtl15CefFileTypeSettingsVtl15.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QtTest>

#include <memory>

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
    // Opening and reading give nothing, so a matcher that accepts this archive can only have
    // judged it by entryNames().
    Status openEntry(const QString&, IedDataStoragePtr&) const override { return Status_ReadError; }
    QByteArray readEntry(const QString&) const override { return QByteArray(); }

private:
    QStringList m_names;
};

} // namespace

// Each recogniser accepts exactly its kind of file, and looking never changes the folder.
class TstFileTypeMatchers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The QFile closes and flushes when it goes out of scope, so the content is on disk before the
    // caller uses the returned name.
    QString text(const QString& name, const QByteArray& content)
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    // writeAhead: a database in write-ahead mode, whose readers make a shared-memory and a log
    // file beside it unless they take it as unchangeable.
    QString database(const QString& name, const QString& table, bool writeAhead = false)
    {
        const QString connection = QStringLiteral("fixture:") + name;
        {
            // The handle lives in a block of its own because removeDatabase must run after the
            // last QSqlDatabase copy and query are gone; otherwise Qt warns that the connection is
            // still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path(name));
            db.open();
            // SQLite records write-ahead mode in the database file itself, so it outlasts this
            // connection and is met again by the matcher that opens the file later.
            if (writeAhead)
                QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE %1 (id INTEGER)").arg(table));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return path(name);
    }

    QString archive(const QString& name, const QString& entry)
    {
        Vtl15CeaArchiverTRVAR20 archive;
        archive.create(path(name), 4);
        // The data is the same single byte for each archive, so only the entry name sets the
        // "config" row apart from the "log" row.
        archive.addEntryData(entry, QByteArray("x"), false);
        archive.close();
        return path(name);
    }

    // Collects every accepting matcher instead of stopping at the first. Two matchers claiming one
    // file would give a joined text such as "1 2" and fail the row.
    static QStringList matchingKinds(const QString& file)
    {
        const Vtl15CefFileTypeAnalysisVtl10 analysisVtl10;
        const Vtl15CefFileTypeAnalysisVtl15 analysisVtl15;
        const Vtl15CefFileTypeConfigVtl15 configVtl15;
        const Vtl15CefFileTypeSettingsVtl10 settingsVtl10;
        const Vtl15CefFileTypeSettingsVtl15 settingsVtl15;
        const Vtl15IefFileTypeMatcher* const matchers[] = {
            &analysisVtl10, &analysisVtl15, &configVtl15, &settingsVtl10, &settingsVtl15};
        QStringList kinds;
        for (const Vtl15IefFileTypeMatcher* matcher : matchers) {
            if (matcher->matches(file))
                kinds << QString::number(matcher->fileType());
        }
        return kinds;
    }

private slots:
    void eachFileIsOfOneKindOnly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("earlier analysis")
            << database(QStringLiteral("a.analysis"), QStringLiteral("MeasurementPoint")) << "6";
        // SQLite finds a table whatever the case of its name, so a plain query on MeasurementPoint
        // would succeed here. The stored name has to be compared exactly.
        QTest::newRow("table name in another case")
            << database(QStringLiteral("b.analysis"), QStringLiteral("measurementpoint")) << "";
        QTest::newRow("earlier analysis in write-ahead mode")
            << database(QStringLiteral("a-wal.analysis"), QStringLiteral("MeasurementPoint"), true)
            << "6";
        // In an SQLite file URI, "?" starts the parameters, "#" the fragment and "%23" decodes to
        // "#". A path put into a URI without escaping would therefore name another file.
        QTest::newRow("earlier analysis named with URI characters") << database(
            QStringLiteral("a %23?%&#x \u00fc.analysis"), QStringLiteral("MeasurementPoint"))
                                                                    << "6";
        QTest::newRow("write-ahead database of another kind")
            << database(QStringLiteral("b-wal.analysis"), QStringLiteral("Other"), true) << "";
        QTest::newRow("archive with config")
            << archive(QStringLiteral("c.trvar20"), QStringLiteral("config")) << "7";
        QTest::newRow("archive without config")
            << archive(QStringLiteral("d.trvar20"), QStringLiteral("log")) << "";
        QTest::newRow("versioned configuration")
            << text("e.config", "<?xml version=\"1.0\"?>\n<VantrelConfiguration version=\"1.5\"/>")
            << "4";
        // This root has no version attribute, only a DocumentVersion child, and still counts as
        // kind 4.
        QTest::newRow("configuration as this program writes it")
            << text("f.config",
                    "<VantrelConfiguration><DocumentVersion>3</DocumentVersion>"
                    "<General/></VantrelConfiguration>")
            << "4";
        QTest::newRow("configuration of another version")
            << text("g.config", "<VantrelConfiguration version=\"1.4\"/>") << "";
        // The version is text: "1.50" is not "1.5".
        QTest::newRow("configuration version with a trailing zero")
            << text("g2.config", "<VantrelConfiguration version=\"1.50\"/>") << "";
        QTest::newRow("settings root inside another root")
            << text("i2.settings", "<Root><AnalyzerConfiguration version=\"7\"/></Root>") << "";
        QTest::newRow("empty file") << text("m.settings", QByteArray()) << "";
        QTest::newRow("earlier settings") << text("h.settings", "<OQTR26><Point/></OQTR26>") << "1";
        QTest::newRow("settings") << text("i.settings", "<AnalyzerConfiguration version=\"7\"/>")
                                  << "2";
        QTest::newRow("root in another case")
            << text("j.settings", "<analyzerconfiguration version=\"7\"/>") << "";
        // The root element is the right one but is never closed, so looking at the first start tag
        // alone would not be enough to refuse it.
        QTest::newRow("malformed") << text("k.settings", "<AnalyzerConfiguration><a>") << "";
        // The length is given because the first byte is zero; as a plain C string the content
        // would be empty.
        QTest::newRow("binary") << text("l.bin", QByteArray("\0\1\2SQLite", 9)) << "";
        QTest::newRow("missing") << path(QStringLiteral("missing.analysis")) << "";
        QTest::newRow("folder") << m_dir.path() << "";
    }
    void eachFileIsOfOneKindOnly()
    {
        QFETCH(QString, file);
        QFETCH(QString, kinds);
        // For the missing file this listing also shows that no database came into being, which is
        // what SQLite does by default when it opens an absent path.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(matchingKinds(file).join(QLatin1Char(' ')), kinds);
        // Nothing is created (no database, no journal) and nothing is left open.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        // Qt keeps connections registered by name until they are removed. The name expected here
        // is the matcher's class name, a colon and the path it was given.
        QVERIFY(!QSqlDatabase::connectionNames().contains(
            QStringLiteral("Vtl15CefFileTypeAnalysisVtl10:") + file));
    }

    void aDumpIsARawRecordingWithAnIdentityFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("dump");
        QTest::newRow("identity") << QStringList{"OQTR35.LOG", "ID.OQT"} << true;
        // An identity file inside a point folder does not count; it has to lie at the top of the
        // recording.
        QTest::newRow("no identity") << QStringList{"OQTR35.LOG", "POINT1/ID.OQT"} << false;
        QTest::newRow("nothing opened") << QStringList() << false;
    }
    void aDumpIsARawRecordingWithAnIdentityFile()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, dump);
        QString opened;
        // The matcher gets its archive through this function, so no card is needed. Noting the
        // argument shows that the path arrives unchanged.
        const Vtl15CefFileTypeDump matcher([&](const QString& file) {
            opened = file;
            return std::unique_ptr<Vtl15IeimRawArchive>(new ListedRawArchive(names));
        });
        QCOMPARE(matcher.matches(QStringLiteral("/cards/one")), dump);
        QCOMPARE(opened, QStringLiteral("/cards/one"));
        QCOMPARE(matcher.fileType(), 5);
        // Without an opener there is no archive to look into, and the matcher accepts nothing.
        QVERIFY(!Vtl15CefFileTypeDump().matches(QStringLiteral("/cards/one")));
    }
};

VTL_TEST_MAIN_CORE(TstFileTypeMatchers)
#include "tst_filetypematchers.moc"
