/*
 * Runs the configuration tracker on temporary user folders and checks which file it reads, writes
 * and watches, and when it signals a change. The configuration in memory is reached through a
 * presenter instance that the slots share, not through the tracker. To prove a load, a slot flips
 * a display flag, saves, flips it back and waits for the saved value to return. Vtl15Icc writes
 * files past the tracker where a change has to come from elsewhere. Folders are made before the
 * tracker, and expected warnings are announced before the call that logs them.
 */
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagCurvesTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpdSerialPort.h"
#include "Vtl15CpdSerialPortItem.h"
#include "Vtl15Icc.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// No such device has to exist: the name is only stored and searched for in the written files.
const QString kPort = QStringLiteral("/dev/ttyVTL7");

// The marker for a file that cannot be opened keeps a missing file apart from an empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeContent(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed check here marks the running test as failed but returns only from this helper, not
    // from the slot that called it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The media presenter remembers one port, so a rewritten element names it.
void rememberPort()
{
    // The port goes into the shared media presenter, which is where the saving code finds it, so
    // this has to run before a save.
    Vtl15CpdSerialPort& ports = Vtl15CagPresenterMedia::instance()->media()->serialPort();
    ports.add(Vtl15CpdSerialPortItem(kPort, QSerialPort::Baud115200, QSerialPort::EvenParity,
                                     QSerialPort::NoFlowControl, QSerialPort::OneStop));
}

} // namespace

class TstVtl15CagConfigurationTracker : public QObject
{
    Q_OBJECT

private slots:
    void missingConfigurationGivesFactorySettings()
    {
        // Declared before the tracker, so the folders are in place when it is made and still there
        // when it is destroyed.
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        // Both warnings have to be announced before the load. An announced message that never
        // comes fails the test, so these lines also check that the fallback is reported.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        QTest::ignoreMessage(QtWarningMsg, "couldn't load default user settings");
        // The load reports that nothing was set, yet the listeners are told once, because the
        // factory settings have replaced the configuration.
        QCOMPARE(tracker.loadUserSettings(), Status_NotSet);
        QCOMPARE(changed.count(), 1);
        QVERIFY(tracker.currentFilePath().isEmpty());
        // The factory configuration has the built-in voltage-tolerance curves.
        const Vtl15CmgrCurveLimits& curves =
            Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits();
        // The curves above are a reference into the live configuration, so the checks below see
        // later changes without fetching them again; the curves tracker supplies the expected
        // points.
        const Vtl15CagCurvesTracker* defaults = Vtl15CagCurvesTracker::instance();
        QCOMPARE(curves.ansi().upperCurve().pointCount(), 5);
        QCOMPARE(curves.cbema().lowerCurve().pointCount(), 3);
        QCOMPARE(curves.ansi().lowerCurve().pointAt(1),
                 defaults->ansiCurves().lowerCurve().pointAt(1));

        // Empties the limits, so that the points compared below can only come from the factory
        // load that follows.
        Vtl15CagPresenterConfiguration::instance()->configuration()->curves().curveLimits() =
            Vtl15CmgrCurveLimits();
        QCOMPARE(Vtl15Icc().loadFactorySettings(), 0);
        QCOMPARE(curves.cbema().upperCurve().pointAt(2),
                 defaults->cbemaCurves().upperCurve().pointAt(2));
    }

    // Only a file with exactly one "SerialPort" element is rewritten, and only that element;
    // any other file is left as it was.
    void serialPortSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        // The neighbours "Display" and "Tariffs" are there to show that they survive, and the port
        // "old" to show that it goes.
        QTest::newRow("one element")
            << QByteArray("<VantrelConfiguration><Display a=\"1\"/>"
                          "<Media><SerialPort><Item PortName=\"old\"/></SerialPort></Media>"
                          "<Tariffs/></VantrelConfiguration>")
            << int(Status_Ok);
        QTest::newRow("no element")
            << QByteArray("<VantrelConfiguration><Display/></VantrelConfiguration>")
            << int(Status_NoMatch);
        // The elements sit at different depths, so the search has to count them in the whole
        // document and not only below the root.
        QTest::newRow("two elements")
            << QByteArray("<VantrelConfiguration><SerialPort/><A><SerialPort/></A>"
                          "</VantrelConfiguration>")
            << int(Status_NoMatch);
        // Unclosed elements make this a read error, which is kept apart from a readable file
        // without a match.
        QTest::newRow("not XML") << QByteArray("<VantrelConfiguration><SerialPort>")
                                 << int(Status_ReadError);
    }
    void serialPortSettingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        VtlTest::TemporaryUserFolders folders;
        rememberPort();
        const QString path = folders.path() + QStringLiteral("/port.config");
        writeContent(path, content);
        // Only the failing rows may announce the warning; in the good row the missing message
        // would itself fail the test.
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("couldn't save serial port"));
        QCOMPARE(int(Vtl15Icc().saveSerialPortSettingsFile(path)), status);
        if (status != Status_Ok) {
            // Compared byte for byte: a file that was parsed and written again with the same
            // meaning would not pass.
            QCOMPARE(contentOf(path), content);
            return;
        }
        // The good row is parsed again, since the rewritten text need not have the same layout as
        // the input.
        QDomDocument document;
        QVERIFY(document.setContent(contentOf(path)));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.firstChildElement(QStringLiteral("Display")).attribute("a"),
                 QStringLiteral("1"));
        QVERIFY(!root.firstChildElement(QStringLiteral("Tariffs")).isNull());
        const QDomNodeList ports = document.elementsByTagName(QStringLiteral("SerialPort"));
        QCOMPARE(ports.size(), 1);
        // The new element has to take the place of the old one below "Media", not be added
        // somewhere else.
        QCOMPARE(ports.at(0).parentNode().nodeName(), QStringLiteral("Media"));
        QVERIFY(!contentOf(path).contains("\"old\""));
        QVERIFY(contentOf(path).contains(kPort.toUtf8()));
        // No element called "temp" may be left in the saved file.
        QVERIFY(document.elementsByTagName(QStringLiteral("temp")).isEmpty());
    }

    // The tracker rewrites its current file, or the "DefaultUser" file when it has none; a
    // missing file is not created.
    void serialPortSettingsOfTheTracker()
    {
        VtlTest::TemporaryUserFolders folders;
        rememberPort();
        Vtl15CagConfigurationTracker tracker;
        // This tracker has loaded and saved nothing, so it has no current file and falls back to
        // the "DefaultUser" file, which does not exist yet.
        const QString user = writableUserConfigurationFile(QStringLiteral("DefaultUser"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("couldn't save serial port"));
        QVERIFY(tracker.saveSerialPortSettings() != Status_Ok);
        QVERIFY(!QFile::exists(user));

        // Creates the "DefaultUser" file; the save under another name that follows makes that
        // other file the current one.
        QCOMPARE(tracker.saveUserSettings(), Status_Ok);
        const QString other = folders.path() + QStringLiteral("/other.config");
        QCOMPARE(tracker.saveAs(other), Status_Ok);
        // Both files are read before the port changes, so the comparison afterwards shows which of
        // them was rewritten.
        const QByteArray userBefore = contentOf(user);
        const QByteArray otherBefore = contentOf(other);
        // A different port is needed here: both files were just saved with the first one, and
        // rewriting the same port might change nothing.
        Vtl15CagPresenterMedia::instance()->media()->serialPort().add(Vtl15CpdSerialPortItem(
            QStringLiteral("/dev/ttyVTL8"), QSerialPort::Baud9600, QSerialPort::NoParity,
            QSerialPort::NoFlowControl, QSerialPort::OneStop));
        QCOMPARE(tracker.saveSerialPortSettings(), Status_Ok);
        QCOMPARE(contentOf(user), userBefore);
        QVERIFY(contentOf(other) != otherBefore);
        QVERIFY(contentOf(other).contains("/dev/ttyVTL8"));
    }

    // A configuration still found in the older program's folder is only read there: its serial
    // ports are saved into the writable user folder, which is read from then on.
    void serialPortsOfALegacyConfigurationGoToTheWritableFolder()
    {
        VtlTest::TemporaryUserFolders folders;
        rememberPort();
        const QByteArray content("<VantrelConfiguration><Display a=\"1\"/>"
                                 "<Media><SerialPort><Item PortName=\"old\"/></SerialPort></Media>"
                                 "<Tariffs/></VantrelConfiguration>");
        // Only the legacy folder gets a configuration, so the tracker has to take its content from
        // there.
        const QString legacy = legacyUserFolder() + QStringLiteral("/DefaultUser.config");
        QCOMPARE(writeFile(content, legacy), Status_Ok);
        Vtl15CagConfigurationTracker tracker;
        QCOMPARE(tracker.saveSerialPortSettings(), Status_Ok);
        // The legacy file has to stay the same to the last byte, even though the save succeeded.
        QCOMPARE(contentOf(legacy), content);
        const QString writable = writableUserConfigurationFile(QStringLiteral("DefaultUser"));
        QDomDocument document;
        QVERIFY(document.setContent(contentOf(writable)));
        // The attribute comes from the legacy text, so the new file carries the whole
        // configuration over and not just the serial ports.
        QCOMPARE(document.documentElement().firstChildElement("Display").attribute("a"),
                 QStringLiteral("1"));
        QVERIFY(contentOf(writable).contains(kPort.toUtf8()));
        // The writable folder holds a file now, so the lookup no longer returns the legacy one.
        QCOMPARE(userConfigurationFile(QStringLiteral("DefaultUser")), writable);
    }

    // Saves a changed flag, undoes the change in memory and loads, so the flag can come back only
    // from the file.
    void savedConfigurationIsReadBack()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
        // Whatever the flag is at the start, the test works with its opposite; an earlier slot may
        // have left either value.
        const bool shown = configuration->display().showAnalyzerSettingsModesWindow();
        configuration->display().setShowAnalyzerSettingsModesWindow(!shown);
        QCOMPARE(tracker.saveUserSettings(), Status_Ok);
        QVERIFY(QFile::exists(writableUserConfigurationFile(QStringLiteral("DefaultUser"))));
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
        QCOMPARE(tracker.loadUserSettings(), Status_Ok);
        QCOMPARE(configuration->display().showAnalyzerSettingsModesWindow(), !shown);
        // After a load the tracker watches the file it read and no other.
        QCOMPARE(tracker.watchedFiles(),
                 QStringList{writableUserConfigurationFile(QStringLiteral("DefaultUser"))});
    }

    // A run that leaves the user's files alone saves neither the configuration nor its serial
    // ports under the user's name; a file the user names is still written.
    void readOnlyUserFilesAreNotWritten()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        // Written while saving is still allowed, so there is a file whose content can be compared
        // later.
        QCOMPARE(tracker.saveUserSettings(), Status_Ok);
        const QString user = writableUserConfigurationFile(QStringLiteral("DefaultUser"));
        const QByteArray before = contentOf(user);
        Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
        const bool shown = configuration->display().showAnalyzerSettingsModesWindow();
        // With the flag changed, a save that went through in spite of the switch would alter the
        // file.
        configuration->display().setShowAnalyzerSettingsModesWindow(!shown);
        // The switch acts beyond this tracker, so the results are stored first and checked only
        // after it is off again. A failing check leaves the function at once and would otherwise
        // keep it on for later slots.
        setSharedUserFilesReadOnly(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^user settings not saved"));
        const Status settings = tracker.saveUserSettings();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^serial port settings not saved"));
        const Status ports = tracker.saveSerialPortSettings();
        const QString other = folders.path() + QStringLiteral("/other.config");
        // A path named by the caller is not covered by the switch, so this save has to succeed
        // while the two before it are refused.
        const Status chosen = tracker.saveAs(other);
        setSharedUserFilesReadOnly(false);
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
        QCOMPARE(settings, Status_AccessDenied);
        QCOMPARE(ports, Status_AccessDenied);
        QCOMPARE(contentOf(user), before);
        QCOMPARE(chosen, Status_Ok);
        QVERIFY(QFile::exists(other));
    }

    // A configuration file that is not there at start-up is still watched: once it is written,
    // it is loaded and told to the listeners, and from then on its own changes are seen.
    void configurationCreatedLaterIsLoaded()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        QTest::ignoreMessage(QtWarningMsg, "couldn't load default user settings");
        // There is no file yet, so this load falls back to factory settings and accounts for the
        // first signal.
        QVERIFY(tracker.loadUserSettings() != Status_Ok);
        QCOMPARE(changed.count(), 1);

        Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
        const bool shown = configuration->display().showAnalyzerSettingsModesWindow();
        configuration->display().setShowAnalyzerSettingsModesWindow(!shown);
        // Saved past the tracker, so the new file looks to it like one written by somebody else
        // and has to be loaded.
        QCOMPARE(Vtl15Icc().saveUserSettings(Vtl15CagConfigurationTracker::userName()), Status_Ok);
        // Memory now differs from the file. If the flag is flipped again below, the tracker has
        // read the file.
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
        // A lower bound, because one write may be noticed more than once; the flag below shows
        // that the content arrived.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(configuration->display().showAnalyzerSettingsModesWindow(), !shown);
        const QString user =
            writableUserConfigurationFile(Vtl15CagConfigurationTracker::userName());
        QCOMPARE(tracker.watchedFiles(), QStringList{user});
        // Later slots share this configuration, so the flag goes back to its first value.
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
    }

    // The program's own save is not loaded back (the configuration in memory is what it wrote):
    // a change the user made since stays; a file another program writes later is loaded.
    void ownSaveIsNotLoadedAgain()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        QTest::ignoreMessage(QtWarningMsg, "couldn't load default user settings");
        QVERIFY(tracker.loadUserSettings() != Status_Ok);

        Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
        const bool shown = configuration->display().showAnalyzerSettingsModesWindow();
        const QString other = folders.path() + QStringLiteral("/other.config");
        // Prepares a second file that differs in the flag. It is written past the tracker, so the
        // tracker does not take it as its current file.
        configuration->display().setShowAnalyzerSettingsModesWindow(!shown);
        QCOMPARE(Vtl15Icc().saveSettingsFile(other), Status_Ok);
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
        // The tracker's own save, made with the flag at its first value. It must not cause a load,
        // which would raise the signal count checked at the end.
        QCOMPARE(tracker.saveUserSettings(), Status_Ok);

        // Another program replaces the file at once, as a save through a temporary file does.
        const QString user =
            writableUserConfigurationFile(Vtl15CagConfigurationTracker::userName());
        QFile source(other);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The text goes to a temporary file, and the commit puts that in place of the user file in
        // one step. The watched path then holds a new file, and the tracker still has to notice
        // it.
        QSaveFile replaced(user);
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write(source.readAll());
        QVERIFY(replaced.commit());
        // Waits until the flag from the other file shows up in memory, which happens only through
        // a load.
        QTRY_COMPARE_WITH_TIMEOUT(configuration->display().showAnalyzerSettingsModesWindow(),
                                  !shown, VtlTest::kWaitTimeoutMs);
        // The start-up load and the other program's file: the own save gave no load between them.
        QCOMPARE(changed.count(), 2);
        // Undoes the loaded flag in the shared configuration for the slots after this one.
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
    }

    // The current file changes only when a save or a load succeeds; after a failure it still names
    // the last good file.
    void failedSaveAsKeepsTheCurrentFile()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        const QString good = folders.path() + QStringLiteral("/a.config");
        QCOMPARE(tracker.saveAs(good), Status_Ok);
        QCOMPARE(tracker.currentFilePath(), good);
        // A path below a plain file cannot be written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        // The file "a.config" cannot act as a folder, so nothing can be created below it. The
        // pattern above accepts a warning with any text.
        QVERIFY(tracker.saveAs(good + QStringLiteral("/b.config")) != Status_Ok);
        QCOMPARE(tracker.currentFilePath(), good);

        // Opening a file that cannot be read loads factory settings and keeps the current file.
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        // Called directly, so the check does not depend on the file watcher. The spy was made
        // after the saves and counts only the signal of this factory load.
        tracker.slotFileChanged(folders.path() + QStringLiteral("/missing.config"));
        QCOMPARE(tracker.currentFilePath(), good);
        QCOMPARE(changed.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagConfigurationTracker)
#include "tst_vtl15cagconfigurationtracker.moc"
