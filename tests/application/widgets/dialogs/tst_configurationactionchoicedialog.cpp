// ctest-labels: gui
#include "ConfigurationActionChoiceDialog.h"
#include "ConfigurationActions.h"
#include "DescriptiveButton.h"
#include "RecordedMessages.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

Vtl15CpcDisplay& display()
{
    // A reference into the one shared configuration: what a test sets here is what record() and
    // the later checks read, and it outlasts the single test.
    return Vtl15CagPresenterConfiguration::instance()->configuration()->display();
}

// Records each action with what the dialog and the configuration were when it ran.
class RecordingActions : public Vtl::ConfigurationActions
{
public:
    bool hasSettingsWizard() const override { return wizard; }
    void runSettingsWizard(QWidget* parent) override { record("wizard", parent); }
    // This action is given no widget, so a null pointer is recorded as its parent.
    void openAdvancedSettings() override { record("advanced", nullptr); }
    void openSettingsFile(QWidget* parent) override { record("open file", parent); }

    bool wizard = true;
    QStringList ran;
    QWidget* parent = nullptr;
    bool storedFirst = false;

private:
    // The checks on m_actions rest on what is noted here, at the moment the action runs and not
    // after the dialog is done.
    void record(const char* action, QWidget* given)
    {
        ran << QString::fromLatin1(action);
        parent = given;
        // True if the flag was already off when the action ran. That proves a store by the dialog
        // only if the test turned the flag on beforehand, as everyWayOutStoresAndSaves() does.
        storedFirst = !display().showAnalyzerSettingsModesWindow();
    }
};

QList<Vtl::DescriptiveButton*> actionButtons(QWidget* dialog)
{
    // The tests address the buttons by their place in this list: 0 is the wizard, 1 the advanced
    // settings and 2 the settings file. offersTheThreeActionsAtAFixedSize() pins that order by the
    // titles.
    return dialog->findChildren<Vtl::DescriptiveButton*>();
}

} // namespace

// The recording-settings choice: its three actions, the check box as the negated display flag,
// and the flag stored and saved on every way out, so the next settings command (also after a
// restart) knows whether to ask.
class TstConfigurationActionChoiceDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Only the address of m_actions is handed
    // over, so a test may still change its fields afterwards.
    void init() { Vtl::ConfigurationActions::setInstalled(&m_actions); }
    void cleanup()
    {
        Vtl::ConfigurationActions::setInstalled(nullptr);
        // A fresh value empties the list of actions run and turns the wizard back on, so no test
        // sees what another one left.
        m_actions = RecordingActions();
    }

    void offersTheThreeActionsAtAFixedSize()
    {
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Recording settings"));
        const QList<Vtl::DescriptiveButton*> buttons = actionButtons(&dialog);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->title(), QString("Recording settings wizard"));
        QCOMPARE(buttons.at(1)->title(), QString("Advanced recording settings"));
        QCOMPARE(buttons.at(2)->title(), QString("Open settings file"));
        QCOMPARE(buttons.at(2)->description(),
                 QString("Open saved settings file. Send settings to an analyzer and start a "
                         "power study recording."));
        auto* check = dialog.findChild<QCheckBox*>("m_showCheckBox");
        QTRY_COMPARE(check->text(), QString("Use only advanced recording settings"));
        QVERIFY(!dialog.size().isEmpty());
        // Minimum and maximum both equal to the current size leave the user nothing to resize.
        QCOMPARE(dialog.minimumSize(), dialog.size());
        QCOMPARE(dialog.maximumSize(), dialog.size());
    }

    void checkBoxIsTheNegatedFlag_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::newRow("asking") << true;
        QTest::newRow("advanced only") << false;
    }
    void checkBoxIsTheNegatedFlag()
    {
        QFETCH(bool, ask);
        display().setShowAnalyzerSettingsModesWindow(ask);
        Vtl::ConfigurationActionChoiceDialog dialog;
        // The dialog is never shown here, so the box must have its state from construction on.
        QCOMPARE(dialog.isCheckBoxChecked(), !ask);
    }

    void everyWayOutStoresAndSaves_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        // A way that is a number is the index of the button to click; the other ways are names
        // that the test tells apart itself.
        QTest::newRow("wizard") << "0"
                                << "wizard" << int(QDialog::Accepted);
        QTest::newRow("advanced") << "1"
                                  << "advanced" << int(QDialog::Accepted);
        QTest::newRow("open file") << "2"
                                   << "open file" << int(QDialog::Accepted);
        // An empty action means that nothing may run on this way out.
        QTest::newRow("close button") << "close" << QString() << int(QDialog::Rejected);
        QTest::newRow("title bar") << "title bar" << QString() << int(QDialog::Rejected);
    }
    void everyWayOutStoresAndSaves()
    {
        QFETCH(QString, way);
        QFETCH(QString, action);
        QFETCH(int, result);
        // The flag starts on, so that the box checked below has a change to store: checked means
        // off.
        display().setShowAnalyzerSettingsModesWindow(true);
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setCheckBoxChecked(true);
        // The named ways must be handled before the last branch: toInt() gives 0 for text that is
        // no number, which would click the wizard button.
        if (way == "close")
            QTest::mouseClick(dialog.findChild<QToolButton*>("m_closeButton"), Qt::LeftButton);
        else if (way == "title bar")
            dialog.close();
        else
            QTest::mouseClick(actionButtons(&dialog).at(way.toInt()), Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        // The whole list is compared, so an action that ran twice fails as well as one that did
        // not run.
        QCOMPARE(m_actions.ran, action.isEmpty() ? QStringList() : QStringList{action});
        if (!action.isEmpty()) {
            // The dialog was closed and the flag stored before the action ran.
            QVERIFY(m_actions.storedFirst);
            if (action != "advanced")
                QCOMPARE(m_actions.parent, &dialog);
        }
        QVERIFY(!display().showAnalyzerSettingsModesWindow());
        // The next start reads the saved flag.
        display().setShowAnalyzerSettingsModesWindow(true);
        // The flag in memory was just turned back on, so only the value read from the file can
        // turn it off again.
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->loadUserSettings(), Status_Ok);
        QVERIFY(!display().showAnalyzerSettingsModesWindow());
    }

    // A configuration file that cannot be written is reported to the user; a written one is not.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("written") << true << QList<int>();
        // Exactly one message is expected: the list is compared as a whole, so a second report of
        // the same failure would fail the test.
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
        // Must exist before the dialog is closed, since the save that may report a failure happens
        // on the way out.
        VtlTest::RecordedMessages recorded;
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setCheckBoxChecked(true);
        QTest::mouseClick(dialog.findChild<QToolButton*>("m_closeButton"), Qt::LeftButton);
        // The folder goes before the first check that could return early. Left in place, it would
        // block the configuration file for the tests that follow.
        if (!writable)
            QVERIFY(QDir(file).removeRecursively());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(recorded.ids(), messages);
    }

    void uncheckingTurnsTheQuestionBackOn()
    {
        // The opposite direction of the other tests: the flag starts off, the box is unchecked,
        // and closing must store it as on.
        display().setShowAnalyzerSettingsModesWindow(false);
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setCheckBoxChecked(false);
        dialog.close();
        QVERIFY(display().showAnalyzerSettingsModesWindow());
    }

    // Without a wizard its button is disabled and its tool tip says why: a click neither closes
    // the dialog nor runs anything.
    void wizardThatIsNotThereIsOfferedDisabled()
    {
        // Set before the dialog is built, so that it finds no wizard from the start. cleanup()
        // sets it back.
        m_actions.wizard = false;
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Vtl::DescriptiveButton* wizard = actionButtons(&dialog).at(0);
        QCOMPARE(dialog.wizardButton(), wizard);
        QVERIFY(!wizard->isEnabled());
        QVERIFY(wizard->toolTip().contains("not available"));
        QVERIFY(actionButtons(&dialog).at(1)->isEnabled());
        // Qt does not deliver mouse clicks to a disabled widget, so the dialog must still be open
        // and the list of actions empty.
        QTest::mouseClick(wizard, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(m_actions.ran.isEmpty());
    }

    void withoutActionsAnActionOnlyCloses()
    {
        // Undoes what init() installed for this test; cleanup() clears it once more, which changes
        // nothing.
        Vtl::ConfigurationActions::setInstalled(nullptr);
        Vtl::ConfigurationActionChoiceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Has to be announced before the click. QTest also fails the test if this exact warning
        // does not come, so the line is a check and not just a filter.
        QTest::ignoreMessage(QtWarningMsg, "no recording settings actions registered");
        QTest::mouseClick(actionButtons(&dialog).at(1), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The choice counts as accepted although there was nothing to run.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_actions.ran.isEmpty());
    }

private:
    // One instance serves all tests of the class, unlike m_actions, which cleanup() resets after
    // each.
    VtlTest::TemporaryUserFolders m_folders;
    RecordingActions m_actions;
};

VTL_TEST_MAIN(TstConfigurationActionChoiceDialog)
#include "tst_configurationactionchoicedialog.moc"
