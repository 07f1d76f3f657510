// ctest-links: vtl_models_operations vtl_engines_systems
// The program configuration file on disk: where it is read and written, a save and load of the
// groups, the factory settings when it cannot be read, the unreadable file kept aside instead of
// being lost, the tariffs of a file without any, and a failed save that keeps the modified mark.

#include "VtlTest.h"

#include "ApplicationGroups.h"

#include "UnreadableUserFiles.h"
#include "Vtl15CsxmApplicationFile.h"
#include "Vtl15CsxplLiveMode.h"

#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpd.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"

#include "ReportAdditionalData.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The groups with a change of each that a save and load must keep.
struct Objects : ApplicationGroups
{
    // Values other than the factory ones.
    void change()
    {
        // Each value set here differs from the one missingFileGivesFactorySettings() expects after
        // a reset (type empty, angle 0, thickness 2, report number empty), so a test can tell a
        // value that was kept from one that was put back.
        configuration.analyzer().setType(QStringLiteral("OQT-R35"));
        configuration.tariffs().singleZone().setName(QStringLiteral("mine"));
        liveMode.phasor().user().setAngle(90);
        analysis.plotLine().setThickness(7);
        report.setReportNumber(QStringLiteral("R-1"));
        media.wifi().setActive(true);
    }
};

// Gives an empty array both for an empty file and for one that cannot be opened, so a caller that
// must tell the two apart also checks that the file exists.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces whatever the file held. The file is closed when the local object goes out of scope, so
// the bytes are on disk before the caller loads them. A failed check in here records the failure
// but returns only from this helper, not from the calling test.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot ending in _data first to
// supply the rows of the slot with the same name. The tests share the default tariffs and some
// process-wide state: the standard paths, the list of unreadable files and the read-only switch.
class TstVtl15CsxmApplicationFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void places();
    void saveAndLoad();
    void missingFileGivesFactorySettings();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void fileThatCannotBeKeptAsideIsNotWrittenOver();
    void runBesideTheUsersLeavesTheFile();
    void unreadableThicknessKeepsThePlotColours();
    void tariffsOfAFileWithoutAny_data();
    void tariffsOfAFileWithoutAny();
    void failedSaveKeepsMark();

private:
    // Handed by address to each file object, so it has to outlive them. Its zone name "built-in"
    // marks tariffs that came from here, against the "mine" that Objects::change() sets.
    Vtl15CpcTariffs m_defaultTariffs;
};

void TstVtl15CsxmApplicationFile::initTestCase()
{
    // Has to come before any path is asked for: it moves the standard locations to a test folder,
    // so that the removals and saves in places() do not touch the configuration of whoever runs
    // the tests.
    QStandardPaths::setTestModeEnabled(true);
    m_defaultTariffs.singleZone().setName(QStringLiteral("built-in"));
}

void TstVtl15CsxmApplicationFile::places()
{
    const QString writable = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCOMPARE(Vtl15CsxmApplicationFile::writePath(), writable + "/DefaultUser.config");
    // With no file at the write path, readPath() is expected to fall back to the folder in the
    // home directory. The result is ignored because the file may not be there at all.
    QFile::remove(Vtl15CsxmApplicationFile::writePath());
    QCOMPARE(Vtl15CsxmApplicationFile::readPath(),
             QDir::homePath() + "/.Vantrel 3/DefaultUser.config");

    Objects o;
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    // Once the save has made the file, the same readPath() call has to answer with the write path
    // instead of the fallback.
    QCOMPARE(file.save(Vtl15CsxmApplicationFile::writePath()), Status_Ok);
    QCOMPARE(Vtl15CsxmApplicationFile::readPath(), Vtl15CsxmApplicationFile::writePath());
    QVERIFY(QFile::remove(Vtl15CsxmApplicationFile::writePath()));
}

void TstVtl15CsxmApplicationFile::saveAndLoad()
{
    QTemporaryDir dir;
    // Neither "new" nor "folder" exists yet, so the save has to make both levels before it can
    // write.
    const QString path = dir.path() + "/new/folder/DefaultUser.config";
    Objects saved;
    saved.change();
    Vtl15CsxmApplicationFile savedFile(saved.groups(), &m_defaultTariffs);
    // Set by hand, so that the check after the save shows the save clearing the mark and not a
    // mark that was never there. The load below is tested in the same way.
    savedFile.setModified(true);
    QCOMPARE(savedFile.save(path), Status_Ok);
    QVERIFY(!savedFile.isModified());

    // A second, unchanged set of groups: the values compared below can only have come through the
    // file.
    Objects loaded;
    Vtl15CsxmApplicationFile loadedFile(loaded.groups(), &m_defaultTariffs);
    loadedFile.setModified(true);
    QCOMPARE(loadedFile.load(path), Status_Ok);
    QVERIFY(!loadedFile.isModified());
    // The version save() puts in the file. A file that names none gives 0, as
    // tariffsOfAFileWithoutAny() checks.
    QCOMPARE(loadedFile.documentVersion(), 4);
    QCOMPARE(loaded.configuration.analyzer().type(), QStringLiteral("OQT-R35"));
    QCOMPARE(loaded.configuration.tariffs().singleZone().name(), QStringLiteral("mine"));
    QCOMPARE(loaded.liveMode.phasor().user().angle(), 90u);
    QCOMPARE(loaded.analysis.plotLine().thickness(), 7);
    QCOMPARE(loaded.report.reportNumber(), QStringLiteral("R-1"));
    QVERIFY(loaded.media.wifi().isActive());
    QVERIFY(loadedFile.keptAsidePath().isEmpty());
}

void TstVtl15CsxmApplicationFile::missingFileGivesFactorySettings()
{
    QTemporaryDir dir;
    Objects o;
    // Starting from changed values makes the reset visible; on fresh groups a load that did
    // nothing would pass as well.
    o.change();
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    // The expectation has to be set before the load that prints the warning. It also works as a
    // check, since Qt Test fails a test whose expected message does not arrive.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^couldn't load user settings, loading factory "
                                            "settings instead"));
    // A missing file gives an open error, whereas a file that is there but cannot be parsed gives
    // Status_ReadError.
    QCOMPARE(file.load(dir.path() + "/DefaultUser.config"), Status_OpenError);
    QCOMPARE(o.configuration.analyzer().type(), QString());
    // The tariffs are reset to the object passed to the constructor, not to an empty one.
    QCOMPARE(o.configuration.tariffs().singleZone().name(), QStringLiteral("built-in"));
    QCOMPARE(o.liveMode.phasor().user().angle(), 0u);
    // Every live-mode setting, not only the changed one, is the default's.
    Vtl15Cpl defaults;
    // Comparing the serialized text covers each setting the codec writes, without naming them one
    // by one.
    QCOMPARE(Vtl15CsxplLiveMode(&o.liveMode, nullptr).serialize(),
             Vtl15CsxplLiveMode(&defaults, nullptr).serialize());
    QCOMPARE(o.analysis.plotLine().thickness(), 2);
    QCOMPARE(o.report.reportNumber(), QString());
    // The media settings are no factory settings.
    QVERIFY(o.media.wifi().isActive());
    QVERIFY(file.keptAsidePath().isEmpty());
    // With nothing to keep aside, the load leaves the folder empty: it writes neither a copy nor a
    // file of defaults.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TstVtl15CsxmApplicationFile::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray("<VantrelConfiguration><Configuration>");
    QTest::newRow("other root") << QByteArray("<WellKnownAnalyzers/>");
    // The length is given because the first byte is zero and would end a plain C string. It counts
    // 3 escaped bytes and the 7 letters of "garbage".
    QTest::newRow("binary") << QByteArray("\x00\xff\x10garbage", 10);
    QTest::newRow("empty") << QByteArray();
    const QByteArray saved = "<VantrelConfiguration>\n"
                             " <DocumentVersion number=\"1.0.3\"/>\n"
                             " <Configuration>\n"
                             "  <Analyzer Type=\"OQT-R35\"/>\n"
                             " </Configuration>\n"
                             "</VantrelConfiguration>\n";
    // Ends inside the attribute value, at Type="OQT, with the quote still open.
    QTest::newRow("cut in a value") << saved.left(saved.indexOf("OQT-R35") + 3);
    // Five characters from the bracket on leave "<Anal", a tag name broken off halfway.
    QTest::newRow("cut in an element") << saved.left(saved.indexOf("<Analyzer") + 5);
    // Here the version element is complete and only the root stays open, so a readable head must
    // not be enough for the file to count as read.
    QTest::newRow("cut after the head") << saved.left(saved.indexOf("<Configuration>"));
}

void TstVtl15CsxmApplicationFile::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.path() + "/DefaultUser.config";
    write(path, content);
    Objects o;
    o.change();
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    // Three separate warnings are expected from one load: the file is unreadable, it was kept
    // under another name, and factory settings are used.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not readable"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't load user settings"));
    // Empties the list of whatever earlier rows or tests left in it, so that the comparison below
    // sees this load alone.
    takeUnreadableFiles();
    QCOMPARE(file.load(path), Status_ReadError);
    QCOMPARE(o.configuration.analyzer().type(), QString());

    // The user's bytes are kept whole under the new name, told once; the saved defaults cannot
    // reach them.
    const QString aside = file.keptAsidePath();
    // Only the start of the name is fixed; what follows ".broken-" is left open.
    QVERIFY(aside.startsWith(path + ".broken-"));
    QCOMPARE(contentOf(aside), content);
    // The file was moved and not copied, which leaves the original path free for the next save.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(takeUnreadableFiles(), (QList<UnreadableFile>{UnreadableFile{path, aside}}));
    QCOMPARE(file.save(path), Status_Ok);
    QCOMPARE(contentOf(aside), content);
    QCOMPARE(file.load(path), Status_Ok);
    QVERIFY(takeUnreadableFiles().isEmpty());
}

// A file that can be neither renamed nor copied aside (its copy's name would be too long for the
// folder) is told of and never written over while it stands; once it reads, it is written again.
void TstVtl15CsxmApplicationFile::fileThatCannotBeKeptAsideIsNotWrittenOver()
{
    QTemporaryDir dir;
    // A name of 240 characters fits the usual limit of 255 bytes, but ".broken-" alone brings it
    // to 248, which leaves 7 for the rest of the new name.
    const QString path = dir.filePath(QString(240, QLatin1Char('c')));
    const QByteArray cut = "<VantrelConfiguration><Configuration>";
    write(path, cut);
    Objects o;
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not readable"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written over"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't load user settings"));
    takeUnreadableFiles();
    QCOMPARE(file.load(path), Status_ReadError);
    // The empty second path tells whoever shows the list that no copy was made.
    QCOMPARE(takeUnreadableFiles(), (QList<UnreadableFile>{UnreadableFile{path, QString()}}));
    QVERIFY(file.keptAsidePath().isEmpty());

    // An ignored message is used up by one match, so the refusal by save() needs an expectation of
    // its own besides the one for the load.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written over"));
    QCOMPARE(file.save(path), Status_AccessDenied);
    QCOMPARE(contentOf(path), cut);
    // Still a single file: the refused save has left no partial or temporary one behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // Stands for the user putting a readable file in its place. The load that succeeds on it comes
    // before the save that is allowed again.
    write(path, "<VantrelConfiguration/>");
    QCOMPARE(file.load(path), Status_Ok);
    QCOMPARE(file.save(path), Status_Ok);
    // The short file had no such element, so finding it proves that the save really wrote.
    QVERIFY(contentOf(path).contains("<Configuration>"));
}

// A run beside the user's own instance reads the user's file but leaves an unreadable one where
// it is: it writes none of the user's files.
void TstVtl15CsxmApplicationFile::runBesideTheUsersLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/DefaultUser.config";
    const QByteArray cut = "<VantrelConfiguration><Configuration>";
    write(path, cut);
    Objects o;
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    // The switch is process-wide. The status is stored and the switch put back before the first
    // check, because a failed check returns at once and would leave later tests unable to write.
    setSharedUserFilesReadOnly(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not readable"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't load user settings"));
    takeUnreadableFiles();
    const Status status = file.load(path);
    setSharedUserFilesReadOnly(false);
    QCOMPARE(status, Status_ReadError);
    QCOMPARE(contentOf(path), cut);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // The file was left in place, so it is not reported as one that was set aside either.
    QVERIFY(takeUnreadableFiles().isEmpty());
}

// A thickness too wide for any line reads as 0; the user's plot colours beside it are read, and
// the next save writes them back rather than the factory colours.
void TstVtl15CsxmApplicationFile::unreadableThicknessKeepsThePlotColours()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/DefaultUser.config";
    const QColor mine(9, 8, 7, 255);
    Objects saved;
    saved.analysis.plotGeneral().setStyle(1, Vtl15CpaPlotMeasurePhaseType(mine));
    saved.analysis.plotLine().setThickness(7);
    QCOMPARE(Vtl15CsxmApplicationFile(saved.groups(), &m_defaultTariffs).save(path), Status_Ok);
    QByteArray text = contentOf(path);
    // Exactly one match ensures that the replacement below changes this attribute and nothing
    // else, and it fails the test early if the attribute is ever written differently.
    QCOMPARE(text.count("PlotLineThickness=\"7\""), 1);
    // The new value is 2 to the power of 32, one more than an unsigned 32-bit integer can hold.
    text.replace("PlotLineThickness=\"7\"", "PlotLineThickness=\"4294967296\"");
    write(path, text);

    Objects loaded;
    Vtl15CsxmApplicationFile file(loaded.groups(), &m_defaultTariffs);
    QCOMPARE(file.load(path), Status_Ok);
    QCOMPARE(loaded.analysis.plotGeneral().style(1).color(), mine);
    QCOMPARE(loaded.analysis.plotLine().thickness(), 0);
    QCOMPARE(file.save(path), Status_Ok);
    // The colour (9, 8, 7, 255) written as hexadecimal pairs, with alpha last: 09 08 07 ff.
    QVERIFY(contentOf(path).contains("Color=\"090807ff\""));
    QVERIFY(contentOf(path).contains("PlotLineThickness=\"0\""));
}

void TstVtl15CsxmApplicationFile::tariffsOfAFileWithoutAny_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("singleZone");
    QTest::newRow("root only") << QByteArray("<VantrelConfiguration/>") << "built-in";
    QTest::newRow("self-closing tariffs")
        << QByteArray("<VantrelConfiguration><Configuration><Tariffs/></Configuration>"
                      "</VantrelConfiguration>")
        << "built-in";
    // XML treats this pair of tags and the self-closing form above as equal, yet the results
    // differ: here the tariffs in memory stay, there the defaults replace them. Any step that
    // rewrites one form into the other before the load would change the result.
    QTest::newRow("tariffs element")
        << QByteArray("<VantrelConfiguration><Configuration><Tariffs>"
                      "</Tariffs></Configuration></VantrelConfiguration>")
        << "mine";
}

void TstVtl15CsxmApplicationFile::tariffsOfAFileWithoutAny()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, singleZone);

    QTemporaryDir dir;
    const QString path = dir.path() + "/DefaultUser.config";
    write(path, content);
    Objects o;
    // Sets the zone name to "mine", so each row shows whether the load left the tariffs alone
    // ("mine") or put the defaults in ("built-in").
    o.change();
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    QCOMPARE(file.load(path), Status_Ok);
    QCOMPARE(file.documentVersion(), 0);
    QCOMPARE(o.configuration.tariffs().singleZone().name(), singleZone);
    // Nothing else changes for a file without groups.
    QCOMPARE(o.configuration.analyzer().type(), QStringLiteral("OQT-R35"));
}

void TstVtl15CsxmApplicationFile::failedSaveKeepsMark()
{
    QTemporaryDir dir;
    const QString blocker = dir.path() + "/file";
    write(blocker, "old");
    Objects o;
    Vtl15CsxmApplicationFile file(o.groups(), &m_defaultTariffs);
    file.setModified(true);
    // A folder that cannot be made, because a file holds its name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't save user settings"));
    // Only failure is required here, not a particular status, since the reason given may depend on
    // the system.
    QVERIFY(file.save(blocker + "/DefaultUser.config") != Status_Ok);
    QVERIFY(file.isModified());
    // A folder in place of the file: the write fails and nothing is written over it.
    const QString folder = dir.path() + "/DefaultUser.config";
    // The subfolder keeps the folder from being empty, so a save that tried to remove or replace
    // it would be noticed by the check on "inside" below.
    QVERIFY(QDir().mkpath(folder + "/inside"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't save user settings"));
    QVERIFY(file.save(folder) != Status_Ok);
    QVERIFY(file.isModified());
    QVERIFY(QFileInfo(folder + "/inside").isDir());
    QCOMPARE(contentOf(blocker), QByteArray("old"));
}

VTL_TEST_MAIN_CORE(TstVtl15CsxmApplicationFile)
#include "tst_vtl15csxmapplicationfile.moc"
