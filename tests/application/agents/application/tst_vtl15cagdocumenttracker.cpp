/*
 * Drives a document tracker with load requests and checks what it records, what it logs and what
 * it tells the user. Two process-wide hooks make this possible: a settings reader that returns a
 * chosen status, and a dialog runner that notes each dialog instead of showing it. The local
 * settings and the application state are shared by all the tests too, so they are reset before
 * each one. Requests go straight to a tracker slot or through the MIME dispatcher, and in both
 * cases a tracker has to exist first.
 */
#include "A1StoredColumns.h"
#include "ArchiveEntryNames.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cdg.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15Cps.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The kind the MIME dispatcher gives an analysis archive.
constexpr int kKindAnalysisArchive = 7;

} // namespace

class TstVtl15CagDocumentTracker : public QObject
{
    Q_OBJECT

    Vtl15Cps& local()
    {
        return Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Local);
    }
    QString current()
    {
        return Vtl15CagPresenterAppState::instance()->applicationState()->settingsFilePath();
    }

private slots:
    // Qt Test runs this before every test function and every data row. Without it the path
    // recorded by a row that reads would still be there for the next row, which expects an empty
    // one.
    void init()
    {
        local().setLoaded(false);
        Vtl15CagPresenterAppState::instance()->applicationState()->setSettingsFilePath(QString());
    }

    // Both kinds of settings file: one that could not be read is neither marked loaded nor
    // recorded as the current settings file, and the user is told once ("Settings load
    // failure!", in a window titled "Settings").
    void settingsFilesAreRecordedOnlyWhenRead_data()
    {
        QTest::addColumn<int>("kind");
        // The status travels as an int, so the rows cast the enumerators: a value's type has to
        // match its column's exactly.
        QTest::addColumn<int>("status");
        QTest::newRow("earlier generation read") << 1 << int(Status_Ok);
        QTest::newRow("earlier generation failed") << 1 << int(Status_ReadError);
        QTest::newRow("present generation read") << 2 << int(Status_Ok);
        QTest::newRow("present generation failed") << 2 << int(Status_ReadError);
    }
    void settingsFilesAreRecordedOnlyWhenRead()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        Vtl15CagDocumentTracker tracker;
        // Both start at values that fail the checks below, so a reader that is never called cannot
        // pass unnoticed.
        bool busyWhileReading = false;
        int readKind = 0;
        Vtl15CagDocumentTracker::setSettingsReader(
            [&](Vtl15Cps& document, const QString&, int fileKind) {
                busyWhileReading = document.isBusy();
                readKind = fileKind;
                return Status(status);
            });
        QStringList shown;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown << dialog.windowTitle();
            return 1;
        });
        // The expected warning has to be announced before the request. Qt Test also fails the test
        // if an announced message never comes, so this checks that the failure is logged.
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, "loadSettings failed. status: Status_ReadError");
        tracker.slotRequestToLoadSettings(QStringLiteral("/data/point.settings"), kind);
        // The hooks hold references to this function's locals, so both are put back before the
        // first comparison: a failing QCOMPARE returns at once and would leave them installed for
        // later tests.
        Vtl15CagDocumentTracker::setSettingsReader(Vtl15CagDocumentTracker::SettingsReader());
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        // Comparing the whole list checks the number of dialogs as well as the title: none after
        // Status_Ok, exactly one after Status_ReadError.
        QCOMPARE(shown, status == Status_Ok ? QStringList() : QStringList{"Settings"});
        QVERIFY(busyWhileReading);
        // The busy mark set for the read has to be gone again after a failed read as well.
        QVERIFY(!local().isBusy());
        QCOMPARE(readKind, kind);
        const bool read = status == Status_Ok;
        QCOMPARE(local().isLoaded(), read);
        QCOMPARE(current(), read ? QStringLiteral("/data/point.settings") : QString());
    }

    // An empty path with a valid kind, then a valid path with a kind that is no settings file:
    // each is refused with its own warning and leaves the shared state as init() set it.
    void refusedRequests()
    {
        Vtl15CagDocumentTracker tracker;
        QTest::ignoreMessage(QtWarningMsg, "no settings file");
        tracker.slotRequestToLoadSettings(QString(), 2);
        QTest::ignoreMessage(QtWarningMsg, "value not handled in switch");
        tracker.slotRequestToLoadSettings(QStringLiteral("/data/a.config"), 4);
        QVERIFY(!local().isLoaded());
        QVERIFY(current().isEmpty());
    }

    // The scratch archive an import left (its name ".<archive>.importing-<id>") is no analysis:
    // the dispatcher knows no kind for it, and the tracker tells the user instead of ignoring it.
    void unfinishedImportIsRefusedWithAMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/.temp-42.analysis.importing-42");
        {
            // A closed archive with one entry really lies at the path, so the kind 0 below does
            // not come from a missing or empty file.
            Vtl15CeaArchiverTRVAR20 archive;
            QCOMPARE(archive.create(path, 1), Status_Ok);
            QCOMPARE(archive.addEntryData(QStringLiteral("config"), QByteArray("c"), false),
                     Status_Ok);
            QCOMPARE(archive.close(), Status_Ok);
        }
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(path), 0);

        QStringList shown;
        QString text;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown << dialog.windowTitle();
            text = dialog.html();
            return 1;
        });
        Vtl15CagDocumentTracker tracker;
        // Only the start of the warning is matched, up to the colon.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unfinished import not opened:"));
        tracker.slotRequestToLoadUnknown(path, 0);
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        QCOMPARE(shown, QStringList{QStringLiteral("Analysis")});
        // The message names the file.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    }

    // A file the user chose to open that the program does not open (missing, of no kind it
    // knows, a program configuration) is told once, in a message that names it, shown as text.
    void fileNotOpenedIsToldOnceByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("configuration");
        QTest::newRow("missing") << "outa1.analysis" << QByteArray() << false;
        // The angle brackets test the escaping: the message has to hold "notes&lt;b&gt;.txt", or
        // the name would be taken as markup.
        QTest::newRow("of no known kind") << "notes<b>.txt" << QByteArray("plain notes\n") << false;
        QTest::newRow("program configuration") << "program.config" << QByteArray() << true;
    }
    void fileNotOpenedIsToldOnceByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, configuration);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Empty content means no file is made, so the "missing" and "program configuration" rows
        // both name a path that does not exist. Leaving this block closes the file, which puts its
        // bytes on disk before the dispatcher looks at it.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QStringList titles;
        QStringList texts;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            titles << dialog.windowTitle();
            texts << dialog.html();
            return 1;
        });
        Vtl15CagDocumentTracker tracker;
        if (configuration)
            tracker.slotRequestToLoadConfig(path, 3);
        else
            Vtl15CagMimeDispatcher::instance()->dispatchFile(path);
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        QCOMPARE(titles, QStringList{QStringLiteral("Open")});
        QVERIFY2(texts.value(0).contains(QStringLiteral("The file %1 could not be opened.")
                                             .arg(QDir::toNativeSeparators(path).toHtmlEscaped())),
                 qPrintable(texts.join(' ')));
    }

    // An analysis file whose records were laid out with another column list than this program's
    // schemas give (imported by another build) is not opened to be read in the wrong places: the
    // user is told to import the recording again.
    void analysisOfOtherColumnsIsRefusedWithAMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("earlier.trvar20"));
        {
            Vtl15CeaArchiverTRVAR20 archive;
            QCOMPARE(archive.create(path, 1), Status_Ok);
            // A user's set laid out with no columns at all.
            QCOMPARE(archive.addEntryData(a1ColumnsEntryName(0), A1StoredColumns::encode({}), true),
                     Status_Ok);
            QCOMPARE(archive.close(), Status_Ok);
        }
        QStringList shown;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown << dialog.html();
            return 1;
        });
        Vtl15CagDocumentTracker tracker;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^analysis file of other columns not opened:"));
        // The slot is called directly with the kind, so the refusal is the tracker's own and does
        // not depend on the dispatcher.
        tracker.slotRequestToLoadAnalysis(path, kKindAnalysisArchive);
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        QVERIFY2(shown.join(' ').contains(QStringLiteral("Please import the recording again.")),
                 qPrintable(shown.join(' ')));
    }

    void dispatchedSettingsFilesReachTheTracker()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/point.settings");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<AnalyzerConfiguration version=\"5\"/>\n");
        // The QFile lives until the end of the test, so without this close the text could still be
        // in its buffer when the dispatcher reads the file.
        file.close();
        Vtl15CagDocumentTracker tracker;
        QString readPath;
        // Returning Status_Ok lets the tracker record the path, which the last comparison relies
        // on.
        Vtl15CagDocumentTracker::setSettingsReader([&](Vtl15Cps&, const QString& p, int) {
            readPath = p;
            return Status_Ok;
        });
        // The message is built like a command line, the program first and then the file. The
        // tracker is never called here, so the path can reach the reader only by way of the
        // dispatcher.
        Vtl15CagMimeDispatcher::instance()->slotMessageReceived(
            Vtl15CagMimeDispatcher::message({QStringLiteral("/bin/vantrel"), path}));
        Vtl15CagDocumentTracker::setSettingsReader(Vtl15CagDocumentTracker::SettingsReader());
        QCOMPARE(readPath, path);
        QCOMPARE(current(), path);
    }
};

VTL_TEST_MAIN(TstVtl15CagDocumentTracker)
#include "tst_vtl15cagdocumenttracker.moc"
