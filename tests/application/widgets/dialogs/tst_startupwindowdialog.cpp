// ctest-labels: gui
// The start-up window: its four actions, each run after the window closed (the main window's
// action, or the data file chosen in the file dialog handed to the MIME dispatcher), the check
// box as the display option showStartupWindow, stored and saved on every way out, and a save
// that failed told to the user.
#include "DescriptiveButton.h"
#include "OptionFileChoice.h"
#include "RecordedMessages.h"
#include "StartupWindowDialog.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

Vtl15CpcDisplay& display()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->display();
}

// The file dialog as the user answers it: the path given, the types asked noted.
class ChosenFile final : public OptionFileChoice
{
public:
    QString chooseFile(int fileDialogType) override
    {
        asked << fileDialogType;
        return path;
    }
    QString path;
    QList<int> asked;
};

QList<Vtl::DescriptiveButton*> actionButtons(QWidget* dialog)
{
    return dialog->findChildren<Vtl::DescriptiveButton*>();
}

} // namespace

class TstStartupWindowDialog : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_files;
    ChosenFile m_chosen;
    QWidget m_mainWindow;
    QAction m_settings{&m_mainWindow};
    QAction m_live{&m_mainWindow};
    QAction m_analyze{&m_mainWindow};
    // What ran, and whether the window was closed and the option stored when it did.
    QStringList m_ran;
    bool m_closedFirst = false;

    void note(const QString& what)
    {
        m_ran << what;
        auto* window = m_mainWindow.findChild<Vtl::StartupWindowDialog*>();
        m_closedFirst = window && !window->isVisible() && !display().showStartupWindow();
    }

private slots:
    void initTestCase()
    {
        OptionFileChoice::setInstalled(&m_chosen);
        connect(&m_settings, &QAction::triggered, this, [this] { note("settings"); });
        connect(&m_live, &QAction::triggered, this, [this] { note("live"); });
        connect(&m_analyze, &QAction::triggered, this, [this] { note("analyze"); });
        connect(Vtl15CagMimeDispatcher::instance(),
                &Vtl15CagMimeDispatcher::signalRequestToLoadUnknown, this,
                [this](const QString& path, int) { note("open " + QFileInfo(path).fileName()); });
        m_mainWindow.show();
    }
    void cleanupTestCase() { OptionFileChoice::setInstalled(nullptr); }
    void init()
    {
        m_ran.clear();
        m_closedFirst = false;
        m_chosen.asked.clear();
        display().setShowStartupWindow(true);
    }

    void offersTheFourWaysIn()
    {
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Startup window"));
        QStringList titles;
        for (Vtl::DescriptiveButton* button : actionButtons(&dialog))
            titles << button->title();
        QCOMPARE(titles,
                 (QStringList{"Set up and recording", "Live mode", "Get recorded data",
                              "Open data file"}));
        QCOMPARE(actionButtons(&dialog).at(1)->description(),
                 QString("View waveforms, phasors and measurements values in real time."));
        QVERIFY(dialog.isCheckBoxChecked());
        QCOMPARE(dialog.findChild<QCheckBox*>("m_showCheckBox")->text(),
                 QString("Show this window during startup"));
        QCOMPARE(dialog.minimumSize(), dialog.size());
        QCOMPARE(dialog.maximumSize(), dialog.size());
    }

    // Each action closes the window (storing the option) and then runs; the result is 1.
    void actionsRunAfterTheWindowClosed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("ran");
        QTest::newRow("set up and recording") << 0 << "settings";
        QTest::newRow("live mode") << 1 << "live";
        QTest::newRow("recorded data") << 2 << "analyze";
        QTest::newRow("data file") << 3 << "open chosen.bin";
    }
    void actionsRunAfterTheWindowClosed()
    {
        QFETCH(int, button);
        QFETCH(QString, ran);
        m_chosen.path = m_files.filePath("chosen.bin");
        QFile file(m_chosen.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no known kind");
        file.close();
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        int result = -1;
        QTimer::singleShot(0, this, [&] {
            dialog.setCheckBoxChecked(false);
            QTest::mouseClick(actionButtons(&dialog).at(button), Qt::LeftButton);
        });
        result = dialog.exec();
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(m_ran, QStringList{ran});
        QVERIFY(m_closedFirst);
        QCOMPARE(m_chosen.asked, button == 3 ? QList<int>{3} : QList<int>());
    }

    // A cancelled file dialog opens nothing; the window still counts as answered.
    void cancelledDataFileOpensNothing()
    {
        m_chosen.path.clear();
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        QTimer::singleShot(
            0, this, [&] { QTest::mouseClick(actionButtons(&dialog).at(3), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(m_chosen.asked, QList<int>{FileDialogType_OpenAnalysis});
        QVERIFY(m_ran.isEmpty());
    }

    // Close, Escape and the title bar give 0, run nothing and still store and save the option,
    // so the next start reads it.
    void closingStoresAndSavesTheOption_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close button") << "close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("title bar") << "title bar";
    }
    void closingStoresAndSavesTheOption()
    {
        QFETCH(QString, way);
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        QTimer::singleShot(0, this, [&] {
            dialog.setCheckBoxChecked(false);
            if (way == "close")
                QTest::mouseClick(dialog.findChild<QToolButton*>("m_closeButton"), Qt::LeftButton);
            else if (way == "escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(m_ran.isEmpty());
        QVERIFY(!display().showStartupWindow());
        display().setShowStartupWindow(true);
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->loadUserSettings(), Status_Ok);
        QVERIFY(!display().showStartupWindow());
    }

    // A configuration file that cannot be written is reported to the user; a written one is not.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("written") << true << QList<int>();
        QTest::newRow("cannot be written") << false << QList<int>{Message_OperationError};
    }
    void failedSaveIsReported()
    {
        QFETCH(bool, writable);
        QFETCH(QList<int>, messages);
        const QString file =
            writableUserConfigurationFile(Vtl15CagConfigurationTracker::userName());
        if (!writable) {
            // A folder where the file goes: no write gets through, not even as root.
            QFile::remove(file);
            QVERIFY(QDir().mkpath(file));
        }
        VtlTest::RecordedMessages recorded;
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        QTimer::singleShot(0, this, [&] {
            dialog.setCheckBoxChecked(false);
            QTest::mouseClick(dialog.findChild<QToolButton*>("m_closeButton"), Qt::LeftButton);
        });
        const int result = dialog.exec();
        if (!writable)
            QVERIFY(QDir(file).removeRecursively());
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(recorded.ids(), messages);
    }

    void boxFollowsTheOption()
    {
        display().setShowStartupWindow(false);
        Vtl::StartupWindowDialog dialog(&m_mainWindow, &m_settings, &m_live, &m_analyze);
        QVERIFY(!dialog.isCheckBoxChecked());
    }
};

VTL_TEST_MAIN(TstStartupWindowDialog)
#include "tst_startupwindowdialog.moc"
