#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CagConfigurationTracker : public QObject
{
    Q_OBJECT

private slots:
    void missingConfigurationGivesFactorySettings()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        QTest::ignoreMessage(QtWarningMsg, "couldn't load default user settings");
        QCOMPARE(tracker.loadUserSettings(), Status_NotSet);
        QCOMPARE(changed.count(), 1);
        QVERIFY(tracker.currentFilePath().isEmpty());
        QCOMPARE(tracker.watchedFiles().size(), 0); // the file does not exist yet
    }

    void savedConfigurationIsReadBack()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
        const bool shown = configuration->display().showAnalyzerSettingsModesWindow();
        configuration->display().setShowAnalyzerSettingsModesWindow(!shown);
        QCOMPARE(tracker.saveUserSettings(), Status_Ok);
        QVERIFY(QFile::exists(writableUserConfigurationFile(QStringLiteral("DefaultUser"))));
        configuration->display().setShowAnalyzerSettingsModesWindow(shown);
        QCOMPARE(tracker.loadUserSettings(), Status_Ok);
        QCOMPARE(configuration->display().showAnalyzerSettingsModesWindow(), !shown);
        QCOMPARE(tracker.watchedFiles(),
                 QStringList{writableUserConfigurationFile(QStringLiteral("DefaultUser"))});
    }

    void failedSaveAsKeepsTheCurrentFile()
    {
        VtlTest::TemporaryUserFolders folders;
        Vtl15CagConfigurationTracker tracker;
        const QString good = folders.path() + QStringLiteral("/a.config");
        QCOMPARE(tracker.saveAs(good), Status_Ok);
        QCOMPARE(tracker.currentFilePath(), good);
        // A path below a plain file cannot be written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        QVERIFY(tracker.saveAs(good + QStringLiteral("/b.config")) != Status_Ok);
        QCOMPARE(tracker.currentFilePath(), good);

        // Opening a file that cannot be read loads factory settings and keeps the current file.
        QSignalSpy changed(&tracker, &Vtl15CagConfigurationTracker::signalConfigChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("couldn't load user settings, loading factory"));
        tracker.slotFileChanged(folders.path() + QStringLiteral("/missing.config"));
        QCOMPARE(tracker.currentFilePath(), good);
        QCOMPARE(changed.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagConfigurationTracker)
#include "tst_vtl15cagconfigurationtracker.moc"
