// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "FileSizeLimit.h"
#include "ModelRoles.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CagSimulatorsAdding.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

#include <memory>

#include <sys/stat.h>

using namespace Vtl15;

namespace {

// Only the module and the serial matter to most tests; the name is a parameter so that a test can
// change it alone and see that it does not take part in the identity.
Vtl15Imd descriptor(const QString& module, const QString& serial,
                    const QString& name = QStringLiteral("Analyzer"))
{
    return Vtl15Imd(name, serial, QString(), QString(), module, QString(), Vtl15Imd::Medium_Usb);
}

// The code is wrapped as a string even when it is empty, so the QVariant is valid in Qt's terms. A
// unit with no code at all has to be built directly with QVariant().
Vtl15CmgAnalyzerUnit unit(const QString& module, const QString& serial, const QString& code)
{
    return Vtl15CmgAnalyzerUnit(descriptor(module, serial), QVariant(code));
}

// Replaces a text in every attribute and text node below the element.
void replaceText(QDomNode node, const QString& from, const QString& to)
{
    // QDomNode is a handle to shared data, so the by-value parameter still changes the document
    // itself. Elements carry no node value of their own; only their text children and attributes
    // are rewritten.
    if (node.isText())
        node.setNodeValue(node.nodeValue().replace(from, to));
    // Nodes other than elements have no attributes: the map is empty and the loop runs zero times.
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        QDomNode attribute = attributes.item(i);
        attribute.setNodeValue(attribute.nodeValue().replace(from, to));
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        replaceText(child, from, to);
}

// A Qt message handler is a plain function without a context pointer, so what it collects has to
// live outside the test class.
QStringList capturedMessages;
// While installed, this takes the place of the current handler: the messages are collected and
// reach neither the test's log nor its list of expected messages.
void capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    capturedMessages << text;
}

} // namespace

// All tests share the one list behind instance(), so each must start from an empty one and may not
// rely on what another test left. Tests that write files first redirect the user folders, or use a
// temporary folder with an explicit path.
class TstVtl15CagRegisteredDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<VtlTest::FakeModule> m_r18p;
    // The factory is handed raw pointers while these members keep the ownership, so a fake must be
    // taken out of the factory before its member goes.
    std::unique_ptr<VtlTest::FakeModule> m_r69p;
    std::unique_ptr<VtlTest::FakeModule> m_r35;

private slots:
    void initTestCase()
    {
        // The prefixes given here are the same ones the roles lookup below puts in front of the
        // four serial digits.
        m_r18p = std::make_unique<VtlTest::FakeModule>(QStringLiteral("OQT-R18P"), "SB");
        m_r35 = std::make_unique<VtlTest::FakeModule>(QStringLiteral("OQT-R35"), "SA");
        m_r69p = std::make_unique<VtlTest::FakeModule>(QStringLiteral("OQT-R69P"), "SC");
        for (VtlTest::FakeModule* module : {m_r18p.get(), m_r35.get(), m_r69p.get()})
            Vtl15CagModuleFactory::instance()->installModule(module);
        // Starts from the built-in roles and replaces the serial pattern alone. For "OQT-R18P" it
        // becomes "SB[0-9][0-9][0-9][0-9]", which is where the simulator serial SB0000 in a later
        // test comes from.
        setModelRolesLookup([](const QString& moduleId) {
            ModelRoles roles = builtInModelRoles(moduleId);
            // Any model other than these two, including those without an installed module such as
            // OQT-R43, falls through to the SA prefix.
            const QString prefix = moduleId == QLatin1String("OQT-R18P") ? QStringLiteral("SB")
                : moduleId == QLatin1String("OQT-R69P")                  ? QStringLiteral("SC")
                                                                         : QStringLiteral("SA");
            roles.serialPattern = prefix + QStringLiteral("[0-9][0-9][0-9][0-9]");
            return roles;
        });
    }

    void cleanupTestCase()
    {
        // Done while the fakes still exist: the unique_ptr members destroy them only together with
        // the test object.
        for (VtlTest::FakeModule* module : {m_r18p.get(), m_r35.get(), m_r69p.get()})
            Vtl15CagModuleFactory::instance()->removeModule(module);
        setModelRolesLookup(ModelRolesLookup());
    }

    void init()
    {
        // The list is a process-wide singleton, so units left by the previous test would otherwise
        // change the counts and indexes.
        Vtl15CagRegisteredDevices::instance()->clear();
        // Taking the reports also empties them. Without this, a report left by an earlier test
        // would be counted by the tests that expect exactly one.
        takeUnreadableFiles();
    }

    void identityIsModuleAndSerial()
    {
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        QSignalSpy changed(&devices, &Vtl15CagRegisteredDevices::signalChanged);
        QCOMPARE(devices.add(unit("OQT-R35", "SA0001", "1111")), Status_Ok);
        // Differs from the first unit in name and code but not in module and serial, so it is
        // refused as already registered.
        QCOMPARE(devices.add(Vtl15CmgAnalyzerUnit(descriptor("OQT-R35", "SA0001", "Other name"),
                                                  QVariant())),
                 Status_AlreadyExists);
        // The same serial under another module is another analyzer.
        QCOMPARE(devices.add(unit("OQT-R43", "SA0001", "1111")), Status_Ok);
        QCOMPARE(devices.count(), 2);
        // Three calls to add but two signals: the refused duplicate does not announce a change,
        // and the failed remove comes only afterwards.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(devices.remove(descriptor("OQT-R35", "SA0009")), Status_NotFound);
        // Index 7 is past the end of a list of two. It yields a default unit, whose reminder is
        // on, rather than failing.
        QCOMPARE(devices.device(7).remind(), true);
    }

    void automaticPinKeepsTheBookkeeping()
    {
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        Vtl15CmgAnalyzerUnit registered = unit("OQT-R35", "SA0001", QString());
        registered.setNotes(QStringLiteral("roof"));
        registered.setSimactive(3);
        // The default is true, as the out-of-range unit in the test above shows, so an entry
        // rebuilt from defaults while its PIN is changed would be noticed here.
        registered.setRemind(false);
        devices.add(registered);
        const Vtl15Imd d = descriptor("OQT-R35", "SA0001");
        // The unit was registered with an empty string as its code; that counts as having no
        // automatic PIN.
        QVERIFY(!devices.automaticPin(d).isValid());
        QCOMPARE(devices.setAutomaticPin(d, QStringLiteral("2468")), Status_Ok);
        QCOMPARE(devices.automaticPin(d).toString(), QStringLiteral("2468"));
        QCOMPARE(devices.clearAutomaticPin(d), Status_Ok);
        QVERIFY(!devices.automaticPin(d).isValid());
        QCOMPARE(devices.device(0).notes(), QStringLiteral("roof"));
        QCOMPARE(devices.device(0).simactive(), 3);
        QCOMPARE(devices.device(0).remind(), false);
        // Setting a PIN for an unknown serial reports the miss and is no way to register a unit.
        QCOMPARE(devices.setAutomaticPin(descriptor("OQT-R35", "SA0002"), "1"), Status_NotFound);
    }

    void fileRoundTripKeepsCodesAndTheFirstOfDuplicates()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        devices.add(unit("OQT-R43", "SA0002", "2222"));
        QVERIFY(devices.isModified());
        QCOMPARE(devices.save(), Status_Ok);
        QVERIFY(!devices.isModified());
        QVERIFY(QFile::exists(writableRegisteredAnalyzersFile()));

        // The same analyzer twice in the file (edited by hand): the first stays.
        QByteArray bytes;
        QCOMPARE(readFile(bytes, writableRegisteredAnalyzersFile()), Status_Ok);
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        const QDomElement first = document.documentElement().firstChildElement("Analyzer");
        QVERIFY(!first.isNull());
        // A deep clone is a separate subtree, so the replacement below changes the copy's code and
        // leaves 1111 in the original.
        QDomElement copy = first.cloneNode(true).toElement();
        replaceText(copy, QStringLiteral("1111"), QStringLiteral("9999"));
        // Placed directly behind the original, the file's codes are 1111, 9999, 2222. Loading must
        // drop the middle one and keep the order of the others.
        document.documentElement().insertAfter(copy, first);
        const QByteArray twice = document.toByteArray();
        // Counts opening tags only: a closing tag has a slash after the bracket, and the root's
        // name does not start with "Analyzer".
        QCOMPARE(twice.count("<Analyzer"), 3);
        // Makes sure the code stood in the file as plain text and was replaced; with two identical
        // entries the test could not tell which one was kept.
        QVERIFY(twice.contains("9999"));
        QCOMPARE(writeFile(twice, writableRegisteredAnalyzersFile()), Status_Ok);
        devices.clear();
        QCOMPARE(devices.load(), Status_Ok);
        QCOMPARE(devices.count(), 2);
        QCOMPARE(devices.device(0).code().toString(), QStringLiteral("1111"));
        QCOMPARE(devices.device(0).medium().serial(), QStringLiteral("SA0001"));
        QCOMPARE(devices.device(1).code().toString(), QStringLiteral("2222"));
        // Dropping a duplicate while loading does not count as a change of the list.
        QVERIFY(!devices.isModified());
    }

    void failedSaveKeepsTheOldFileAndTheMark()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        QCOMPARE(devices.save(), Status_Ok);
        QByteArray saved;
        readFile(saved, writableRegisteredAnalyzersFile());
        // Adds SA0002 to SA0199, so the list to be saved has 199 units while the file on disk
        // still holds one.
        for (int i = 2; i < 200; ++i)
            devices.add(
                unit("OQT-R35", QStringLiteral("SA%1").arg(i, 4, 10, QLatin1Char('0')), "1111"));
        // The limit lies above the old file's size and below what the long list needs: 4096 bytes
        // for 199 units would leave about 20 bytes each, less than the tag, module and serial of
        // one entry take.
        VtlTest::FileSizeLimit limit(qMax<rlim_t>(saved.size() + 16, 4096));
        QVERIFY(limit.isSet());
        // An announced message is also an expectation: Qt Test fails the function if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unable to save registered analyzers. status:"));
        const Status status = devices.save();
        // Lifted before anything is checked, so that reading the file back and reporting a failure
        // run without the limit.
        limit.lift();
        QVERIFY(status != Status_Ok);
        // The mark must outlive the failure, since it is what says that the list in memory is not
        // on disk yet.
        QVERIFY(devices.isModified());
        QByteArray after;
        readFile(after, writableRegisteredAnalyzersFile());
        QCOMPARE(after, saved);
    }

    // A run that leaves the user's files alone reads the list but never writes it.
    void readOnlyUserFilesAreNotWritten()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        QCOMPARE(devices.save(), Status_Ok);
        QByteArray saved;
        QCOMPARE(readFile(saved, writableRegisteredAnalyzersFile()), Status_Ok);
        // Exists in memory only. It makes the list differ from the file, so a save that did write
        // would change the bytes compared below.
        devices.add(unit("OQT-R35", "SA0002", "1111"));
        setSharedUserFilesReadOnly(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^registered analyzers not saved"));
        const Status status = devices.save();
        QCOMPARE(devices.load(), Status_Ok);
        setSharedUserFilesReadOnly(false);
        QCOMPARE(status, Status_AccessDenied);
        QByteArray after;
        QCOMPARE(readFile(after, writableRegisteredAnalyzersFile()), Status_Ok);
        QCOMPARE(after, saved);
        // Two units were in memory before the load and one was in the file: loading replaces the
        // list instead of merging into it.
        QCOMPARE(devices.count(), 1);
    }

    // The start saves the list every time: a file that already holds it keeps its bytes and its
    // inode (no rewrite through a temporary file), any other file is replaced.
    void saveChangesRewritesOnlyAnotherList()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        const QString path = writableRegisteredAnalyzersFile();
        // Yields 0 when the file cannot be examined, which is why the first result is checked
        // against 0 before it serves for comparison.
        const auto inode = [&path] {
            struct stat info = {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
        };
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        QCOMPARE(devices.saveChanges(), Status_Ok);
        QVERIFY(!devices.isModified());
        QByteArray first;
        QCOMPARE(readFile(first, path), Status_Ok);
        const auto firstInode = inode();
        QVERIFY(firstInode != 0);

        // Loaded and saved again unchanged, as every start does.
        QCOMPARE(devices.load(), Status_Ok);
        // Adding and removing the same unit sets the modified mark but leaves the content as it
        // was. The save therefore has to compare with the file and cannot go by the mark.
        devices.add(unit("OQT-R35", "SA0002", "1111"));
        devices.remove(descriptor("OQT-R35", "SA0002"));
        QVERIFY(devices.isModified());
        QCOMPARE(devices.saveChanges(), Status_Ok);
        QVERIFY(!devices.isModified());
        QCOMPARE(inode(), firstInode);

        // Another list, and a damaged file, are written.
        devices.add(unit("OQT-R43", "SA0003", "2222"));
        QCOMPARE(devices.saveChanges(), Status_Ok);
        // The old and the temporary file exist side by side until the replacement, so they cannot
        // share an inode number; a different number proves a rewrite.
        QVERIFY(inode() != firstInode);
        devices.clear();
        QCOMPARE(devices.load(), Status_Ok);
        QCOMPARE(devices.count(), 2);
        QByteArray second;
        QCOMPARE(readFile(second, path), Status_Ok);
        // Half of the document is no longer well-formed. The list has not changed since it was
        // loaded, yet the save below must still notice the file and write it.
        QCOMPARE(writeFile(second.left(second.size() / 2), path), Status_Ok);
        QCOMPARE(devices.saveChanges(), Status_Ok);
        QByteArray mended;
        QCOMPARE(readFile(mended, path), Status_Ok);
        // Writing the same list again gives the same bytes, so the restored file can be compared
        // directly.
        QCOMPARE(mended, second);

        // A run that leaves the user's files alone writes nothing, changed or not.
        devices.add(unit("OQT-R43", "SA0004", "2222"));
        setSharedUserFilesReadOnly(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^registered analyzers not saved"));
        // The status is compared only after the switch is off again: a failing QCOMPARE leaves the
        // function at once, and the read-only mode would stay on for the tests that follow.
        const Status status = devices.saveChanges();
        setSharedUserFilesReadOnly(false);
        QCOMPARE(status, Status_AccessDenied);
        QByteArray after;
        QCOMPARE(readFile(after, path), Status_Ok);
        QCOMPARE(after, second);
    }

    // A file that reads as the list is left byte for byte, even where the program would write it
    // otherwise (a SIM state too wide for the field reads as 0 and stays in the file).
    void saveChangesKeepsAFileThatReadsAsTheList()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. Comparing these
        // bytes with freshly written ones would find a difference and lose the number, so the file
        // has to be read and compared as a list.
        const QByteArray text = "<WellKnownAnalyzers>\n"
                                "  <Analyzer moduleId=\"OQT-R35\" serial=\"SA0001\" "
                                "simactive=\"4294967296\" notes=\"roof\"/>\n"
                                "</WellKnownAnalyzers>\n";
        QCOMPARE(writeFile(text, writableRegisteredAnalyzersFile()), Status_Ok);
        QCOMPARE(devices.load(), Status_Ok);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(devices.device(0).simactive(), 0);
        QCOMPARE(devices.device(0).notes(), QStringLiteral("roof"));
        // Leaving the file alone is a success, not an error: the caller gets Ok although nothing
        // was written.
        QCOMPARE(devices.saveChanges(), Status_Ok);
        QByteArray after;
        QCOMPARE(readFile(after, writableRegisteredAnalyzersFile()), Status_Ok);
        QCOMPARE(after, text);
    }

    // A file that is there but reads as no list is kept aside, byte for byte, before anything can
    // be saved over it; the list stays as it was, and the kept file is told once.
    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = "<WellKnownAnalyzers>\n"
                                 " <Analyzer name=\"OQT-R35\" serial=\"SA0007\" code=\"1111\" "
                                 "moduleId=\"OQT-R35\" notes=\"roof\">\n"
                                 "  <Additional ip=\"10.0.0.7\" port=\"4002\"/>\n"
                                 " </Analyzer>\n"
                                 "</WellKnownAnalyzers>\n";
        // Ten bytes are "<WellKnown", a tag name that breaks off.
        QTest::newRow("cut in the root") << whole.left(10);
        // Three characters into the serial, so the text ends in "SA0" with the quote still open.
        QTest::newRow("cut in an attribute") << whole.left(whole.indexOf("SA0007") + 3);
        // The last "</" belongs to the root. The analyzer entry is complete here, but a file
        // without its end must not pass for a whole list.
        QTest::newRow("cut before the root closes") << whole.left(whole.lastIndexOf("</"));
        // A file of zero bytes exists and is therefore damaged; it is neither an empty list nor a
        // missing file.
        QTest::newRow("empty") << QByteArray();
        // Well-formed XML with another root element: parsing succeeds, and the root's name has to
        // give it away.
        QTest::newRow("foreign") << QByteArray("<VantrelConfiguration/>\n");
        // The length is passed because the data begins with a zero byte, at which a plain C string
        // would end.
        QTest::newRow("not text") << QByteArray("\x00\xff\x10\x89PNG", 7);
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        // Registered before the load so that the checks below can see the failed load leave the
        // list untouched.
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        const QString path = writableRegisteredAnalyzersFile();
        QCOMPARE(writeFile(bytes, path), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^registered analyzers file is not readable:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unreadable registered analyzers file kept as:"));
        // Which error comes back is left open, as the rows fail for different reasons.
        QVERIFY(devices.load() != Status_Ok);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(devices.device(0).medium().serial(), QStringLiteral("SA0001"));

        // Kept in a local list because the pointer below refers into it, and because a second call
        // returns nothing more.
        const QList<UnreadableFile> toldFiles = takeUnreadableFiles();
        QCOMPARE(toldFiles.size(), 1);
        const UnreadableFile* told = &toldFiles.first();
        QCOMPARE(told->path, path);
        QVERIFY2(told->copy.startsWith(path + QStringLiteral(".broken-")), qPrintable(told->copy));
        QByteArray kept;
        QCOMPARE(readFile(kept, told->copy), Status_Ok);
        QCOMPARE(kept, bytes);
        // The damaged file was moved away rather than copied, so its path is free for the next
        // save.
        QVERIFY(!QFile::exists(path));
        QVERIFY(takeUnreadableFiles().isEmpty());

        // The list is saved in its place; the copy stays as it was.
        QCOMPARE(devices.saveChanges(), Status_Ok);
        QCOMPARE(devices.load(), Status_Ok);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(readFile(kept, told->copy), Status_Ok);
        QCOMPARE(kept, bytes);
        QVERIFY(takeUnreadableFiles().isEmpty());
    }

    // Bytes kept aside before (an earlier start could only copy them) are not kept again, nor
    // told again; the file they came from may then be written.
    void bytesKeptBeforeAreNotKeptAgain()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        const QString path = writableRegisteredAnalyzersFile();
        const QByteArray bytes = "<WellKnownAnalyzers><Analyzer serial=";
        QCOMPARE(writeFile(bytes, path), Status_Ok);
        const QString earlier = path + QStringLiteral(".broken-20270101-221500-000");
        QCOMPARE(writeFile(bytes, earlier), Status_Ok);
        // Starts with the same bytes but is three longer, so it must not be taken for the kept
        // copy: the whole content has to match, not its beginning.
        QCOMPARE(writeFile(bytes + "\"2\"", path + QStringLiteral(".broken-20260101-000000-000")),
                 Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^registered analyzers file is not readable:"));
        // The warning names the earlier copy that matches, and no new one is reported to the user.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as:.*20270101-221500-000"));
        QVERIFY(devices.load() != Status_Ok);
        QVERIFY(takeUnreadableFiles().isEmpty());
        // The damaged file itself and the two copies laid out above: no further copy was made, and
        // the original was not renamed either.
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList({QStringLiteral("analyzers.sdb*")}, QDir::Files)
                     .size(),
                 3);
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        // Saving over the damaged file is allowed here because its bytes already exist in a copy.
        QCOMPARE(devices.save(), Status_Ok);
        QByteArray kept;
        QCOMPARE(readFile(kept, earlier), Status_Ok);
        QCOMPARE(kept, bytes);
    }

    // A file that can be neither renamed nor copied aside (its copy's name would be too long for
    // the folder) is not written over while it stands, and the user is told so once.
    void fileThatCannotBeKeptAsideIsNotWrittenOver()
    {
        QTemporaryDir folder;
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        // The name of 240 characters fits the usual limit of 255, but ".broken-" and a time stamp
        // like the one in the test above add 27, which makes 267.
        const QString path = folder.filePath(QString(240, QLatin1Char('a')));
        const QByteArray bytes = "<WellKnownAnalyzers><Analyzer";
        QCOMPARE(writeFile(bytes, path), Status_Ok);
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings element not found:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^registered analyzers file is not readable:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be kept aside"));
        QVERIFY(devices.loadFrom(path) != Status_Ok);
        const QList<UnreadableFile> toldFiles = takeUnreadableFiles();
        QCOMPARE(toldFiles.size(), 1);
        const UnreadableFile* told = &toldFiles.first();
        QCOMPARE(told->path, path);
        // An empty copy path is how the report says that nothing could be kept.
        QVERIFY(told->copy.isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written over"));
        // The refusal belongs to the file that could not be kept: the same list can be saved there
        // once the file reads again.
        QCOMPARE(devices.saveTo(path), Status_AccessDenied);
        QByteArray after;
        QCOMPARE(readFile(after, path), Status_Ok);
        QCOMPARE(after, bytes);
        QCOMPARE(devices.count(), 1);
        // Neither a partial copy nor a temporary file is left beside the original.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);

        // Once the user mends it, it reads and is written again.
        QCOMPARE(writeFile("<WellKnownAnalyzers/>", path), Status_Ok);
        // A root without entries is a valid, empty list, unlike the empty file of the rows above.
        // Reading it succeeds and lifts the refusal to write.
        QCOMPARE(devices.loadFrom(path), Status_Ok);
        QCOMPARE(devices.count(), 0);
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        QCOMPARE(devices.saveTo(path), Status_Ok);
    }

    void simulatorsAreAddedOnceAndEditsSurvive()
    {
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        // Letters are taken over and each digit class gives its lowest digit: SB and four classes
        // make SB0000.
        QCOMPARE(Vtl15CagSimulatorsAdding::simulatorSerial("SB[0-9][0-9][0-9][0-9]", 6),
                 QStringLiteral("SB0000"));
        // The second argument limits the length. The eight letters alone exceed six, so the result
        // is cut to ABCDEF.
        QCOMPARE(Vtl15CagSimulatorsAdding::simulatorSerial("ABCDEFGH[0-9]", 6),
                 QStringLiteral("ABCDEF"));

        // The legacy simulator entry (R35 serial under the R18P model) goes, wherever it stands.
        devices.add(unit("OQT-R18P", "SA0000", "472"));
        devices.add(unit("OQT-R35", "SA0001", "1111"));
        Vtl15CagSimulatorsAdding::addMissingSimulators(devices);
        // Two units, less the legacy entry, plus one simulator each for R18P and R69P: 2 - 1 + 2 =
        // 3. The R35 gets none.
        QCOMPARE(devices.count(), 3);
        QCOMPARE(devices.indexOf("OQT-R18P", "SA0000"), -1);
        const int r18p = devices.indexOf("OQT-R18P", "SB0000");
        const int r69p = devices.indexOf("OQT-R69P", "SC0000");
        // The user's own R35 moves up to index 0 and the simulators follow it, R18P before R69P.
        QVERIFY(r18p > 0 && r69p > r18p);
        const Vtl15CmgAnalyzerUnit simulator = devices.device(r18p);
        QCOMPARE(simulator.code().toString(), QStringLiteral("472"));
        QCOMPARE(simulator.notes(), QStringLiteral("Simulator"));
        QCOMPARE(simulator.additionalInfo().text("ip"), QStringLiteral("127.0.0.1"));
        QCOMPARE(simulator.additionalInfo().text("port"), QStringLiteral("4001"));
        QVERIFY(simulator.autopin());
        QCOMPARE(simulator.simactive(), 1);
        QVERIFY(Vtl15CagRegisteredDevices::isSimulatorUnit(simulator));
        QVERIFY(!Vtl15CagRegisteredDevices::isSimulatorUnit(devices.device(0)));

        Vtl15CmgAnalyzerUnit edited = simulator;
        edited.setNotes(QStringLiteral("my bench"));
        devices.setDevice(r18p, edited);
        // The second run must recognise the simulator in spite of its changed notes, otherwise it
        // would add another or reset the entry.
        Vtl15CagSimulatorsAdding::addMissingSimulators(devices);
        QCOMPARE(devices.count(), 3);
        QCOMPARE(devices.device(r18p).notes(), QStringLiteral("my bench"));

        devices.removeAt(r69p);
        Vtl15CagSimulatorsAdding::addMissingSimulators(devices);
        // A removed simulator comes back with the next run, appended at the end behind the two
        // units still there.
        QCOMPARE(devices.indexOf("OQT-R69P", "SC0000"), 2);
    }

    void adapterHidesSimulatorsAndR82()
    {
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter& adapter =
            *Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance();
        QSignalSpy changed(&adapter,
                           &Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::signalChanged);
        devices.add(unit("OQT-R82", "SD0001", "1"));
        devices.add(unit("OQT-R18P", "SB0000", "472"));
        devices.add(unit("OQT-R35", "SA0001", "1"));
        devices.add(unit("OQT-R99", "SZ0001", "1")); // no module installed: visible
        // The adapter passes on each change of the source list, even for the two units it hides.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(adapter.count(), 2);
        // The R82 at source index 0 and the simulator at 1 are skipped, so the first visible unit
        // is source index 2.
        QCOMPARE(adapter.sourceIndex(0), 2);
        QCOMPARE(adapter.device(0).medium().module(), QStringLiteral("OQT-R35"));
        QCOMPARE(adapter.device(1).medium().module(), QStringLiteral("OQT-R99"));
        // The index is the adapter's and has to be translated: this removes the R35 at source
        // index 2. Used untranslated, it would delete the hidden R82, which the check below looks
        // for.
        adapter.removeAt(0);
        QCOMPARE(devices.count(), 3);
        QCOMPARE(devices.indexOf("OQT-R82", "SD0001"), 0);
        // An index past the end gives an empty unit, as in the source list.
        QCOMPARE(adapter.device(5).medium().module(), QString());
        // Index 0 is now the unit without a calibration date.
        QVERIFY(adapter.isCalibrationExpired(0));
        QVERIFY(!adapter.isCalibrationExpired(5));
    }

    void calibrationOfRegisteredUnits()
    {
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        Vtl15CmgAnalyzerUnit fresh = unit("OQT-R35", "SA0001", "1");
        // Calibrated today, so it is neither expired nor close enough to expiry for a reminder.
        fresh.setCalibration(Vtl15CmtDateTime::fromQDate(QDate::currentDate()));
        devices.add(fresh);
        devices.add(unit("OQT-R35", "SA0002", "1")); // no calibration date
        devices.add(unit("OQT-R18P", "SB0000", "472"));
        QVERIFY(!devices.isCalibrationExpired(0));
        QVERIFY(!devices.isCalibrationReminderDue(0));
        // A missing calibration date counts as expired, and such a unit gets no reminder on top.
        QVERIFY(devices.isCalibrationExpired(1));
        QVERIFY(!devices.isCalibrationReminderDue(1));
        // A simulator is never expired nor reminded, and outside the list nothing is.
        QVERIFY(!devices.isCalibrationExpired(2));
        QVERIFY(!devices.isCalibrationReminderDue(2));
        QVERIFY(!devices.isCalibrationExpired(3));
    }

    void accessCodesNeverReachTheLog()
    {
        VtlTest::TemporaryUserFolders folders;
        VtlTest::DebugOutputOn debug("vtl.agents.core");
        Vtl15CagRegisteredDevices& devices = *Vtl15CagRegisteredDevices::instance();
        devices.add(unit("OQT-R35", "SA0001", "73915"));
        // The list is global and keeps its content between uses, so older messages are dropped
        // before capturing starts.
        capturedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        Vtl15CagSimulatorsAdding::addMissingSimulators(devices);
        devices.save();
        devices.load();
        // Covers the unit's own debug output, which has to leave the code out as well.
        qDebug() << devices.device(0);
        // The previous handler is put back before the checks, since a failing one returns at once
        // and its report should go the normal way.
        qInstallMessageHandler(previous);
        for (const QString& message : capturedMessages) {
            QVERIFY2(!message.contains(QStringLiteral("73915")), qPrintable(message));
            // This is the code that the added simulators carry; it must stay out of the log just
            // like the user's own.
            QVERIFY2(!message.contains(QStringLiteral("472")), qPrintable(message));
        }
        // With nothing captured the loop above would pass without having checked a single message.
        QVERIFY(!capturedMessages.isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagRegisteredDevices)
#include "tst_vtl15cagregistereddevices.moc"
