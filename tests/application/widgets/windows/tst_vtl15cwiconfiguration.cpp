// ctest-labels: gui
#include "ConfigurationFileChoice.h"
#include "EditedConfigurationSource.h"
#include "INormDefinition.h"
#include "Norm.h"
#include "NormItemDefinition.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "ReportAdditionalData.h"
#include "ReportsModelSettingsCsv.h"
#include "SmallVolume.h"
#include "TypeValue.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CdfActiveMedia.h"
#include "Vtl15CdfAnalysis.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisPlot.h"
#include "Vtl15CdfApplication.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfImportExclude.h"
#include "Vtl15CdfLiveMode.h"
#include "Vtl15CdfMedia.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CdfReport.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpc50160DefaultNorm.h"
#include "Vtl15Cpd.h"
#include "Vtl15CpiConfig.h"
#include "Vtl15Cpl.h"
#include "Vtl15CsxmApplication.h"
#include "Vtl15CsxplLiveMode.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwvStandardAdditional.h"
#include "Vtl15CwvStandardBase.h"
#include "Vtl15CwvStandardEvents.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"
#include "Vtl15Icc.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;
using Norms::NormParameters;

namespace {

// What the application gives the window: its own working copies, the file the test chose for
// each dialog type, and the test's answer to every question (with the questions asked).
class WindowLinks : public EditedConfigurationSource,
                    public ConfigurationFileChoice,
                    public Vtl15IdgMessages
{
public:
    // Returns null while no window is linked. init() sets the link only after the constructor has
    // returned, and cleanup() clears it before the window is deleted, so a call made during either
    // one gets null instead of a half-built window.
    Vtl15Cpc* editedConfiguration() override
    {
        return window ? window->editedConfiguration() : nullptr;
    }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override
    {
        return window ? window->editedPresentationConfiguration() : nullptr;
    }
    // The page getters return references, so the address handed out is the page's own working copy
    // and not a duplicate. It stays valid only as long as that page exists.
    Vtl15Cpd* editedMedia() override
    {
        return window && window->mediaPage() ? &window->mediaPage()->media() : nullptr;
    }
    Vtl15Cpl* editedLiveMode() override
    {
        return window && window->liveModePage() ? &window->liveModePage()->liveMode() : nullptr;
    }
    Vtl15CpiConfig* editedImportConfig() override
    {
        return window && window->importPage() ? &window->importPage()->importConfig() : nullptr;
    }
    // Records the request and answers with the path stored for that type. A type with no entry in
    // files gives an empty string, which stands for a dialog the user closed without choosing;
    // cancelledFileChoicesDoNothing() relies on this.
    QString chooseFile(int type) override
    {
        types << type;
        return files.value(type);
    }
    // The question is answered at once, without a dialog, so a test never blocks. The default
    // answer 0 declines; a test that wants the Factory question accepted sets answer to 1 before
    // calling the slot.
    int execMessage(int id, const QStringList&) override
    {
        questions << id;
        return answer;
    }

    // Not owned: m_window in the test class holds the window, and this pointer has to be cleared
    // before that window is deleted.
    Vtl15CwiConfiguration* window = nullptr;
    QMap<int, QString> files;
    QList<int> types;
    QList<int> questions;
    int answer = 0;
};

// The catalogue entry of a norm's first tab (its basic editor).
QModelIndex basicTabOf(const QAbstractItemModel* model, const QString& file,
                       const QModelIndex& parent = QModelIndex())
{
    // Searches depth first: each row is tested itself before its children are searched, and the
    // first entry whose file matches ends the search.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The cast is valid only for a model that keeps INormDefinition pointers in its indexes,
        // as the norm catalogue does. Passing another model here would reinterpret unrelated
        // memory.
        const auto* definition =
            static_cast<const Norms::INormDefinition*>(index.internalPointer());
        // The kind is tested before the downcast, because only entries of Kind_Item are
        // NormItemDefinition objects with a file to compare. Other entries fall through to the
        // recursion, so a norm is found at whatever depth it is grouped.
        if (definition && definition->kind() == Norms::INormDefinition::Kind_Item
            && static_cast<const Norms::NormItemDefinition*>(definition)->file() == file)
            return model->index(0, 0, index);
        const QModelIndex below = basicTabOf(model, file, index);
        if (below.isValid())
            return below;
    }
    // An invalid index means that no entry under this parent has the file. The recursive call uses
    // it to go on with the next row, and the outer caller has to check isValid().
    return QModelIndex();
}

// Gives the presenter's own object by reference, so assigning to it replaces the settings in
// place, and a later read sees what Save, Load or Factory left there.
Vtl15Cpc& committed()
{
    return *Vtl15CagPresenterConfiguration::instance()->configuration();
}

// The fullscreen flag stored in a configuration file, read back through the program's loader.
bool storedFullscreen(const QString& path)
{
    // The loader writes into the presenters, so the flag is remembered first and put back
    // afterwards. Only this flag is restored: whatever else the file brings in stays committed
    // after the call, which matters when a test reads other settings later.
    const bool before = committed().display().isFullscreen();
    Vtl15Icc().loadSettingsFile(path);
    const bool stored = committed().display().isFullscreen();
    committed().display().setFullscreen(before);
    return stored;
}

Vtl15Cpd& committedMedia()
{
    return *Vtl15CagPresenterMedia::instance()->media();
}

// The media settings stored in a configuration file, read back through the program's loader.
Vtl15Cpd storedMedia(const QString& path)
{
    // Both variables are full copies, not references. With a reference, stored would change back
    // to the old settings as soon as before is assigned again. Unlike storedFullscreen(), this
    // puts back the whole media object.
    const Vtl15Cpd before = committedMedia();
    Vtl15Icc().loadSettingsFile(path);
    const Vtl15Cpd stored = committedMedia();
    committedMedia() = before;
    return stored;
}

} // namespace

// The configuration window: working copies filled from the presenters, written back and saved
// on Save (to the current file once there is one), thrown away on Cancel and on every reload;
// Save As and Load through the file choice, Factory only after the question is accepted.
class TstVtl15CwiConfiguration : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    // One folder of user norm files for the whole run, filled through the shared NormTracker.
    // Changes to a norm therefore last from one case to the next until restoreUserNorms() is
    // called.
    QTemporaryDir m_norms;
    // Declared before m_window, so that it is destroyed after it: a window still alive when the
    // test object goes can call its links while it is being destroyed.
    WindowLinks m_links;
    std::unique_ptr<Vtl15CwiConfiguration> m_window;

    QCheckBox* fullScreenBox() { return m_window->findChild<QCheckBox*>("checkBox_fullScreen"); }
    // Clicking toggles the box, so this expects the flag to be off beforehand, as it is after
    // init(). The two checks show the edit in the working copy and not yet in the presenter. A
    // failed check here returns only from this helper; the calling test goes on, but is marked as
    // failed.
    void editFullscreen()
    {
        fullScreenBox()->click();
        QVERIFY(m_window->editedConfiguration()->display().isFullscreen());
        QVERIFY(!committed().display().isFullscreen());
    }
    QString file(const char* name) const { return m_folders.path() + "/" + name; }

private slots:
    // Runs once, before the first case. The tracker is a singleton, so giving it a temporary
    // folder here keeps the norm changes of all cases inside that folder.
    void initTestCase()
    {
        QVERIFY(m_norms.isValid());
        NormTracker::instance()->initialise(m_norms.path());
    }

    // Runs before each case and each data row. It resets the general configuration and the media
    // settings only. The live mode, report, CSV and analysis presenters and the tracker's current
    // file keep their state from earlier cases, so tests that depend on them reset or query them
    // first.
    void init()
    {
        committed() = Vtl15Cpc();
        committedMedia() = Vtl15Cpd();
        // A fixed port list makes the media page offer ttyS7 on any machine, whatever serial ports
        // it has. It is set before the window is built, so that no page can list the real ports
        // first.
        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList{"ttyS7"}; });
        EditedConfigurationSource::setInstalled(&m_links);
        ConfigurationFileChoice::setInstalled(&m_links);
        Vtl15IdgMessages::setInstalled(&m_links);
        // The links are installed before this line, so questions and file choices raised during
        // construction already reach the test and do not open real dialogs.
        m_window.reset(new Vtl15CwiConfiguration);
        m_links.window = m_window.get();
        // Nothing in the test calls show() before this, so the wait succeeds only because
        // constructing the window also shows it. Later checks with isVisible() depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Runs after each case, also after a failed one. The link is cleared first, then the window is
    // deleted while the test's handlers are still installed, and only then are the handlers
    // removed; otherwise closing the window could reach a deleted window or a real dialog.
    void cleanup()
    {
        m_links.window = nullptr;
        m_window.reset();
        // A fresh object empties the recorded types and questions, the chosen files and the answer
        // in one step, so no case sees what another one asked.
        m_links = WindowLinks();
        EditedConfigurationSource::setInstalled(nullptr);
        ConfigurationFileChoice::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
        // saveSwitchesTheLanguage() changes the application-wide translator. Without this, later
        // cases that compare English texts such as "Main settings" would depend on the order in
        // which they run.
        Vtl15CagTranslator::instance()->setLanguage(0);
        Vtl15CesSerialEnumerator::setPortLister(nullptr);
    }

    void formOffersEveryPage()
    {
        QCOMPARE(m_window->findChild<QAction*>("actionTB1")->text(), QString("Main settings"));
        QCOMPARE(m_window->findChild<QAction*>("actionTB1")->toolTip(), QString("Main settings"));
        QVERIFY(m_window->findChild<QAction*>("actionTB1")->isEnabled());
        for (const char* name :
             {"actionTB2", "actionTB3", "actionTB4", "actionTB5", "actionTB6", "actionTB7"})
            QVERIFY2(m_window->findChild<QAction*>(name)->isEnabled(), name);
        // The number in the object name matches the number of the toolbar action that opens the
        // page: widget_4 belongs to actionTB4, widget_5 to actionTB5. A new or moved page has to
        // keep both in step.
        QCOMPARE(m_window->analysisPage()->objectName(), QString("widget_4"));
        QCOMPARE(m_window->importPage()->objectName(), QString("widget_5"));
        QCOMPARE(m_window->reportPage()->objectName(), QString("widget_6"));
        QCOMPARE(m_window->applicationPage()->helpPage(),
                 QString("qthelp://oqt/doc/html/application_configuration_Chapter1.html"));
        QCOMPARE(m_window->applicationPage()->objectName(), QString("widget_1"));
        QCOMPARE(m_window->mediaPage()->helpPage(),
                 QString("qthelp://oqt/doc/html/application_configuration_Chapter7.html"));
        QCOMPARE(m_window->mediaPage()->objectName(), QString("widget_7"));
        QCOMPARE(m_window->liveModePage()->helpPage(),
                 QString("qthelp://oqt/doc/html/application_configuration_Chapter3.html"));
        QCOMPARE(m_window->liveModePage()->objectName(), QString("widget_3"));
        QCOMPARE(m_window->settingsPage()->helpPage(),
                 QString("qthelp://oqt/doc/html/application_configuration_Chapter2.html"));
        QCOMPARE(m_window->settingsPage()->objectName(), QString("widget_2"));
        // The actions are triggered as a user would do it, and the stack is read after each one.
        // actionTB1 comes last because its page may be the one shown at the start, where a broken
        // action would go unnoticed.
        auto* stack = m_window->findChild<QStackedWidget*>("stackedWidget");
        m_window->findChild<QAction*>("actionTB2")->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), QString("Settings_page"));
        m_window->findChild<QAction*>("actionTB3")->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), QString("Mode_page"));
        m_window->findChild<QAction*>("actionTB7")->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), QString("Media_page"));
        m_window->findChild<QAction*>("actionTB1")->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), QString("Application_page"));
        QCOMPARE(m_window->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void saveWritesTheUserFileUntilAnotherIsChosen()
    {
        // Across the three saves the flag goes on, off, on. The chosen file is thus first read as
        // off and then as on, which shows that the last Save really wrote it and that the check
        // does not see what Save As left there.
        editFullscreen();
        m_window->slotSave();
        QVERIFY(committed().display().isFullscreen());
        QVERIFY(storedFullscreen(writableUserConfigurationFile("DefaultUser")));

        // Save As writes what the page shows, its edit taken over, into the chosen file, which
        // then stays the one Save writes.
        m_links.files[FileDialogType_SaveConfiguration] = file("chosen.config");
        fullScreenBox()->click();
        QVERIFY(!m_window->editedConfiguration()->display().isFullscreen());
        m_window->slotSaveAs();
        QCOMPARE(m_links.types, QList<int>{FileDialogType_SaveConfiguration});
        QVERIFY(!storedFullscreen(file("chosen.config")));
        QVERIFY(!committed().display().isFullscreen());
        // The path is compared as well as the content, since it decides where the next plain Save
        // goes.
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->currentFilePath(),
                 file("chosen.config"));

        fullScreenBox()->click();
        m_window->slotSave();
        QVERIFY(storedFullscreen(file("chosen.config")));
        QVERIFY(storedFullscreen(writableUserConfigurationFile("DefaultUser")));
    }

    // A file the system does not let the window write is reported, not taken for saved: Save As
    // keeps the file Save writes, and Save says so too.
    void failedWritesAreReported()
    {
        Vtl15CagConfigurationTracker* tracker = Vtl15CagConfigurationTracker::instance();
        // Kept so that the test can show that the failed Save As does not move the current file.
        // It may be empty or may be a file chosen by an earlier case, and both are handled below.
        const QString before = tracker->currentFilePath();
        // A folder with the name of the target file makes writing fail on any system and for any
        // user, root included, which taking away write permission would not do.
        QVERIFY(QDir().mkpath(file("folder.config")));
        m_links.files[FileDialogType_SaveConfiguration] = file("folder.config");
        m_window->slotSaveAs();
        QCOMPARE(m_links.questions, QList<int>{Message_OperationError});
        QCOMPARE(tracker->currentFilePath(), before);

        m_links.questions.clear();
        // The path Save is going to write: the current file if there is one, else the user's own
        // file. If the wrong path were blocked, the Save below would succeed and no error would be
        // asked.
        const QString target =
            before.isEmpty() ? writableUserConfigurationFile("DefaultUser") : before;
        // The file has to go before the folder can take its name, because mkpath() fails where a
        // regular file exists.
        QFile::remove(target);
        QVERIFY(QDir().mkpath(target));
        editFullscreen();
        m_window->slotSave();
        QCOMPARE(m_links.questions, QList<int>{Message_OperationError});
        QVERIFY(QDir(target).removeRecursively());

        m_links.questions.clear();
        // The box is not clicked again. The flag found in the file afterwards is the edit of the
        // failed attempt, so this also shows that a failed Save does not throw the working copy
        // away.
        m_window->slotSave();
        QVERIFY(m_links.questions.isEmpty());
        QVERIFY(storedFullscreen(target));
    }

    // A save that meets a full volume (a memory volume filled first) is told once and leaves the
    // file written before as it was, byte for byte; the window stays open with the edit.
    void fullVolumeKeepsTheEarlierFile()
    {
        VtlTest::SmallVolume volume(1024);
        // Mounting needs rights that an ordinary run does not have, so the case is skipped and not
        // failed there. The check comes before anything is saved to the volume's path.
        if (!volume.isMounted())
            QSKIP("no volume of its own could be mounted (mounting a tmpfs needs root)");
        const QString path = volume.filePath(QStringLiteral("DefaultUser.config"));
        m_links.files[FileDialogType_SaveConfiguration] = path;
        m_window->slotSaveAs();
        // The file Save writes goes back to the home before the volume goes: a later save would
        // make the volume's folder again in the system temporary folder.
        const auto backHome = qScopeGuard([this] {
            // The guard is declared after volume, so it is destroyed first and this Save As still
            // runs while the volume is mounted. It also runs when a check fails and the function
            // returns early.
            m_links.files[FileDialogType_SaveConfiguration] = file("after-volume.config");
            m_window->slotSaveAs();
        });
        QVERIFY(m_links.questions.isEmpty());
        // From here on the local variable hides the member function file(). The guard above uses
        // that function, so it has to stay above this line.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray earlier = file.readAll();
        file.close();
        // Makes sure that the bytes compared at the end are a real configuration. Two empty files
        // would be equal as well and would prove nothing.
        QVERIFY(earlier.contains("<VantrelConfiguration>"));
        QVERIFY(volume.fill(0));

        editFullscreen();
        // Expected messages have to be announced before the call that causes them. An announced
        // message that never comes fails the test, so both warnings are required here, although
        // the user is asked only once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't save user settings"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^couldn't save the program configuration"));
        m_window->slotSave();
        QCOMPARE(m_links.questions, QList<int>{Message_OperationError});
        QVERIFY(m_window->isVisible());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Equality of the whole content rules out a file cut short or emptied by the failed write,
        // not just one that can no longer be parsed.
        QCOMPARE(file.readAll(), earlier);
        file.close();
        // Also looks for leftovers: a temporary or partly written file whose name begins with
        // DefaultUser would show up as a second entry.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({"DefaultUser*"}, QDir::Files),
                 QStringList{QStringLiteral("DefaultUser.config")});
    }

    // The media page's Wi-Fi switch, the listed port and a baud rate reach the media presenter
    // and the user file only on Save; Cancel and a reload give back the committed settings.
    void mediaEditsAreSavedOrDropped_data()
    {
        // The column says how the edit ends. "signal" means that the test emits
        // signalConfigChanged() itself, which is how the window learns that the configuration was
        // replaced elsewhere. defaultNormEditsAreSavedOrDropped() uses the same three rows.
        QTest::addColumn<QString>("way");
        QTest::newRow("save") << "save";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("configuration changed") << "signal";
    }
    void mediaEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        m_window->findChild<QAction*>("actionTB7")->trigger();
        Vtl15CdfMedia* page = m_window->mediaPage();
        // The form built on the first show appears once the event loop has run.
        QTRY_VERIFY(page->activeMediaPage() && page->activeMediaPage()->isVisible());
        auto* tree = page->findChild<QTreeWidget*>("treeWidget");
        page->findChild<QCheckBox*>("check_wifi")->click();
        // Index 1 is the second entry of the media tree. The visibility check below confirms that
        // it opened the serial settings; a change in the order of the entries would show there.
        page->slotItemClicked(tree->model()->index(1, 0));
        QWidget* serial = page->findChild<QWidget*>("mediaSerial");
        QVERIFY(serial->isVisible());
        QCheckBox* port = nullptr;
        // The box of a port is found by its text, because it is made from the port list and is not
        // looked up by a fixed name. "ttyS7" has to be the name that init() gives the port lister.
        for (QCheckBox* candidate : serial->findChildren<QCheckBox*>()) {
            if (candidate->text() == "ttyS7")
                port = candidate;
        }
        QVERIFY(port);
        port->click();
        serial->findChild<QCheckBox*>("cb_9600")->click();
        // At this point the edit is in the page's copy only. Without the second check, a page
        // writing straight into the presenter would still pass the "save" row.
        QVERIFY(page->media().wifi().isEnabled());
        QVERIFY(!committedMedia().wifi().isEnabled());

        if (way == "save") {
            // Save writes the tracker's current file once there is one (an earlier case may
            // have chosen it), else the user file.
            const QString current = Vtl15CagConfigurationTracker::instance()->currentFilePath();
            m_window->slotSave();
            // The path was read before the Save. storedMedia() loads the file over the presenter
            // and then puts the presenter back, so the presenter can still be checked below for
            // what Save itself left in it.
            const Vtl15Cpd stored = storedMedia(
                current.isEmpty() ? writableUserConfigurationFile("DefaultUser") : current);
            const Vtl15Cpd* presented = &committedMedia();
            // The presenter and the file have to agree, so both go through the same checks; the
            // label names the one that differs where QVERIFY2 fails.
            for (const Vtl15Cpd* media : {presented, &stored}) {
                const char* which = media == presented ? "presenter" : "file";
                QVERIFY2(media->wifi().isEnabled(), which);
                // Choosing a port and a baud rate does not switch serial reception on. The choices
                // are stored while the medium itself stays disabled.
                QVERIFY2(!media->serial().isEnabled(), which);
                QCOMPARE(media->serial().ports(), QStringList{"ttyS7"});
                QCOMPARE(media->serial().baudRates(),
                         QList<QSerialPort::BaudRate>{QSerialPort::Baud9600});
            }
            return;
        }
        if (way == "cancel")
            m_window->slotCancel();
        else
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        // Both the working copy and the widgets are checked, because a reload that resets only the
        // data would leave ticks on the form that no longer match it.
        QVERIFY(!page->media().wifi().isEnabled());
        QVERIFY(page->media().serial().ports().isEmpty());
        QVERIFY(!page->findChild<QCheckBox*>("check_wifi")->isChecked());
        QVERIFY(!port->isChecked());
        QVERIFY(!serial->findChild<QCheckBox*>("cb_9600")->isChecked());
        QVERIFY(!committedMedia().wifi().isEnabled());
    }

    // An edit of the live-mode working copy reaches the live-mode presenter and the user file
    // only on Save; Cancel and a reload read the copy back from the user file.
    // The default norm chosen on the norm settings page is an edit of the application page's
    // working copy: saved with it or dropped with it.
    void defaultNormEditsAreSavedOrDropped_data() { mediaEditsAreSavedOrDropped_data(); }
    void defaultNormEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        m_window->findChild<QAction*>("actionTB2")->trigger();
        Vtl15CdfSettings* page = m_window->settingsPage();
        // The page builds its contents after it is first shown, so its children may be used only
        // once this holds. Asking for them right after the trigger would find nothing.
        QTRY_VERIFY(page->hasChildObjects());
        Vtl15CdfNormDefault* choice = page->normStatsPage();
        QAbstractItemModel* norms = choice->tableView()->model();
        QVERIFY(norms->rowCount() > 2);
        // The name is read from the model's user role and not from the displayed text, so that it
        // can be compared with normName().
        const QString chosen = norms->index(2, 0).data(Qt::UserRole).toString();
        const QString before = committed().defaultNorm().normName();
        // Row 2 must not be the norm already in use. Otherwise the click would change nothing, and
        // both outcomes would look alike.
        QVERIFY(chosen != before);
        choice->rowSwitch(2)->click();
        QCOMPARE(m_window->editedConfiguration()->defaultNorm().normName(), chosen);
        QCOMPARE(committed().defaultNorm().normName(), before);
        if (way == "save") {
            m_window->slotSave();
            QCOMPARE(committed().defaultNorm().normName(), chosen);
            return;
        }
        if (way == "cancel")
            m_window->slotCancel();
        else
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        QCOMPARE(m_window->editedConfiguration()->defaultNorm().normName(), before);
        QCOMPARE(committed().defaultNorm().normName(), before);
        // The switch in the table has to follow the data back; otherwise the page would show a
        // default norm that a later Save does not store.
        QVERIFY(!choice->rowSwitch(2)->isChecked());
    }

    // The norm settings page holds the five norm editors; a limit edited on the basic editor goes
    // into the user's norm file on Save and is dropped on Cancel.
    void normEditsAreSavedOrDropped_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("save") << "save";
        QTest::newRow("cancel") << "cancel";
    }
    void normEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        m_window->findChild<QAction*>("actionTB2")->trigger();
        Vtl15CdfSettings* page = m_window->settingsPage();
        QTRY_VERIFY(page->hasChildObjects());
        // qobject_cast gives null for an editor of another class, so these checks tie each page
        // number to its editor type as well as proving that the editor exists.
        QVERIFY(qobject_cast<Vtl15CwvStandardBase*>(page->editor(Vtl15CdfSettings::Page_Basic)));
        QVERIFY(qobject_cast<Vtl15CwvStandardHarmonics*>(
            page->editor(Vtl15CdfSettings::Page_Harmonics)));
        QVERIFY(qobject_cast<Vtl15CwvStandardEvents*>(page->editor(Vtl15CdfSettings::Page_Events)));
        QVERIFY(qobject_cast<Vtl15CwvStandardAdditional*>(
            page->editor(Vtl15CdfSettings::Page_Additional)));
        QVERIFY(qobject_cast<Vtl15CwvStandardInterharmonics*>(
            page->editor(Vtl15CdfSettings::Page_Interharmonics)));

        NormTracker* tracker = NormTracker::instance();
        const QString file = QStringLiteral("en50160_lv_pl.xml");
        const QModelIndex basic = basicTabOf(tracker->catalogueModel(), file);
        QVERIFY(basic.isValid());
        // Choosing the norm's first tab makes that norm the current one and brings up the basic
        // editor. The current norm and the box below are only meaningful after this step.
        page->slotChangePage(basic);
        QCOMPARE(page->stackedWidget()->currentIndex(), int(Vtl15CdfSettings::Page_Basic));
        auto* box = page->editor(Vtl15CdfSettings::Page_Basic)
                        ->findChild<Vtl15CwgDoubleSpinBox*>("SlowVoltageChangesTolerancePlus");
        QVERIFY(box);
        const double before =
            tracker->normProperties(file).tolerances().tolerance(NormParameters::VoltagePartial, 0);
        QCOMPARE(box->value(), before);
        // The new value is derived from the old one, so the test needs no knowledge of the limit
        // in the definition: a limit of 10 would become 7.5. The edit is typed into the box, so
        // the editor's own path into the tracker is tested.
        VtlTest::typeValue(box, before - 2.5);
        // The current norm takes the edit at once, before Save. It serves as the working copy of
        // the norm, which is why Cancel has to bring it back below.
        QCOMPARE(tracker->currentNormProperties().tolerances().tolerance(
                     NormParameters::VoltagePartial, 0),
                 before - 2.5);
        const double expected = way == "save" ? before - 2.5 : before;
        if (way == "save")
            m_window->slotSave();
        else
            m_window->slotCancel();
        QCOMPARE(
            tracker->normProperties(file).tolerances().tolerance(NormParameters::VoltagePartial, 0),
            expected);
        QCOMPARE(tracker->currentNormProperties().tolerances().tolerance(
                     NormParameters::VoltagePartial, 0),
                 expected);
        // A second tracker reads the same folder afresh. It shows what is really on disk, where
        // the shared tracker could answer from memory.
        NormTracker reopened;
        reopened.initialise(m_norms.path());
        QCOMPARE(
            reopened.normProperties(file).tolerances().tolerance(NormParameters::VoltagePartial, 0),
            expected);
        // The built-in definition stays as it is.
        QCOMPARE(NormTracker::builtInNorm(file).tolerances().tolerance(
                     NormParameters::VoltagePartial, 0),
                 before);
        // The norm folder is shared by the whole run, so the saved limit has to be removed again,
        // or later cases and the tracker would go on with the edited norm.
        tracker->restoreUserNorms();
    }

    void liveModeEditsAreSavedOrDropped_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("save") << "save";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("configuration changed") << "signal";
    }
    void liveModeEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        // The reference colour comes from a newly built object, so the test holds whatever the
        // default is. Colour 5 of wire L2 is used as a sample of the live-mode settings.
        const QColor defaultColour = Vtl15Cpl().timePlot().user(Wire_L2).color(5);
        const QColor edited(12, 34, 56);
        Vtl15Cpl& presented = *Vtl15CagPresenterLiveMode::instance()->liveMode();
        // init() does not touch the live-mode presenter. Setting defaults and saving them puts the
        // presenter and the user's file in the same known state, so a dropped edit gives the
        // default colour from either source.
        presented.assignUserSettings(Vtl15Cpl());
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveUserSettings(), Status_Ok);
        m_window->findChild<QAction*>("actionTB3")->trigger();
        Vtl15CdfLiveMode* page = m_window->liveModePage();
        QTRY_VERIFY(page->hasChildObjects());
        // The edit goes straight into the page's working copy, without the form's widgets. The
        // case thus covers the way from the copy to the presenter and the file, not the input
        // fields.
        page->liveMode().timePlot().user(Wire_L2).setColor(edited, 5);
        QCOMPARE(presented.timePlot().user(Wire_L2).color(5), defaultColour);

        if (way == "save") {
            const QString current = Vtl15CagConfigurationTracker::instance()->currentFilePath();
            m_window->slotSave();
            QCOMPARE(presented.timePlot().user(Wire_L2).color(5), edited);
            QByteArray text;
            QCOMPARE(readFile(text,
                              current.isEmpty() ? writableUserConfigurationFile("DefaultUser")
                                                : current),
                     Status_Ok);
            // The file is parsed into a separate object and only for the live-mode group. Loading
            // it through the program would overwrite the presenter that has just been checked.
            Vtl15Cpl stored;
            Vtl15CsxplLiveMode codec(&stored, nullptr);
            QCOMPARE(Vtl15CsxmApplication::readGroup(text, codec), Status_Ok);
            QCOMPARE(stored.timePlot().user(Wire_L2).color(5), edited);
            // Leaves defaults behind, because init() does not reset this presenter for the next
            // case.
            presented.assignUserSettings(Vtl15Cpl());
            return;
        }
        if (way == "cancel")
            m_window->slotCancel();
        else
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        QCOMPARE(page->liveMode().timePlot().user(Wire_L2).color(5), defaultColour);
        QCOMPARE(presented.timePlot().user(Wire_L2).color(5), defaultColour);
    }

    // The live-mode page edits a copy of the live-mode presenter, as the other pages do, so Save
    // writes what the program uses: the live-mode settings of a loaded file stay in it, Factory
    // resets them in the saved file, and an edit saved with Save As survives a reopened window
    // and the next Save. (A copy read from the user's own file would bring that file's settings
    // back each time.)
    void liveModePageFollowsThePresenter_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::newRow("load, then save") << "load";
        QTest::newRow("factory, then save") << "factory";
        QTest::newRow("save as, reopen, save") << "save as";
    }
    void liveModePageFollowsThePresenter()
    {
        QFETCH(QString, sequence);
        const QColor defaultColour = Vtl15Cpl().timePlot().user(Wire_L2).color(5);
        const QColor other(200, 10, 90);
        Vtl15CagConfigurationTracker* tracker = Vtl15CagConfigurationTracker::instance();
        Vtl15Cpl& presented = *Vtl15CagPresenterLiveMode::instance()->liveMode();
        // An unreadable file or group gives an invalid QColor. It equals none of the valid colours
        // expected here, so the comparison fails and the error cannot pass for a default value.
        auto storedColour = [](const QString& path) {
            QByteArray text;
            Vtl15Cpl stored;
            Vtl15CsxplLiveMode codec(&stored, nullptr);
            if (readFile(text, path) != Status_Ok
                || Vtl15CsxmApplication::readGroup(text, codec) != Status_Ok)
                return QColor();
            return stored.timePlot().user(Wire_L2).color(5);
        };
        // Puts the colour into the presenter and saves it to the user's file, so both start out
        // equal. A failed comparison leaves only the lambda, and the test goes on.
        auto userFileWith = [&](const QColor& colour) {
            Vtl15Cpl settings;
            settings.timePlot().user(Wire_L2).setColor(colour, 5);
            presented.assignUserSettings(settings);
            QCOMPARE(tracker->saveUserSettings(), Status_Ok);
        };
        Vtl15CdfLiveMode* page = m_window->liveModePage();
        QString saved;
        QColor expected;

        if (sequence == "load") {
            userFileWith(other);
            // The colour is first stored in loaded.config, and then the presenter and the user's
            // file go back to the default. After the Load, the other colour can therefore come
            // only from the loaded file.
            QCOMPARE(tracker->saveAs(file("loaded.config")), Status_Ok);
            userFileWith(defaultColour);
            m_links.files[FileDialogType_OpenConfiguration] = file("loaded.config");
            m_window->slotLoad();
            QCOMPARE(presented.timePlot().user(Wire_L2).color(5), other);
            // The page's form, built on its first show, shows the loaded settings too.
            m_window->findChild<QAction*>("actionTB3")->trigger();
            QTRY_VERIFY(page->hasChildObjects());
            QCOMPARE(page->liveMode().timePlot().user(Wire_L2).color(5), other);
            saved = file("loaded.config");
            expected = other;
        } else if (sequence == "factory") {
            userFileWith(other);
            // Refills the pages from the presenter, so that the working copy holds the other
            // colour before Factory. Without it the page could show the default without having
            // been reset.
            m_window->slotUpdate();
            m_links.answer = 1;
            m_window->slotFactory();
            QCOMPARE(presented.timePlot().user(Wire_L2).color(5), defaultColour);
            QCOMPARE(page->liveMode().timePlot().user(Wire_L2).color(5), defaultColour);
            saved = tracker->currentFilePath().isEmpty()
                ? writableUserConfigurationFile("DefaultUser")
                : tracker->currentFilePath();
            expected = defaultColour;
        } else {
            userFileWith(defaultColour);
            m_window->slotUpdate();
            page->liveMode().timePlot().user(Wire_L2).setColor(other, 5);
            m_links.files[FileDialogType_SaveConfiguration] = file("chosen.config");
            m_window->slotSaveAs();
            QCOMPARE(storedColour(file("chosen.config")), other);
            // Showing the window again refills the pages from the presenters. The colour survives
            // only because Save As handed it to the presenter as well as to the file.
            m_window->hide();
            m_window->show();
            QCOMPARE(page->liveMode().timePlot().user(Wire_L2).color(5), other);
            saved = file("chosen.config");
            expected = other;
        }
        // All three sequences end with the same plain Save and the same checks: the file it goes
        // to, the colour found in that file and the colour in the presenter.
        m_window->slotSave();
        QCOMPARE(tracker->currentFilePath().isEmpty() ? writableUserConfigurationFile("DefaultUser")
                                                      : tracker->currentFilePath(),
                 saved);
        QCOMPARE(storedColour(saved), expected);
        QCOMPARE(presented.timePlot().user(Wire_L2).color(5), expected);
        presented.assignUserSettings(Vtl15Cpl());
    }

    // Edits of the data analysis and report pages (an excluded device, a report header text, the
    // CSV separator) reach the presenters and the user file only on Save; Cancel and a
    // configuration change read the working copies back from the presenters.
    void analysisAndReportEditsAreSavedOrDropped_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("save") << "save";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("configuration changed") << "signal";
    }
    void analysisAndReportEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        // References to the presenters' own objects, so the checks further down see what Save puts
        // there without fetching them again.
        Reports::ReportAdditionalData& header =
            *Vtl15CagPresenterReport::instance()->userAdditionalData();
        Reports::ReportsModelSettingsCsv& csv =
            Vtl15CagPresenterExport::instance()->exportModel()->reportSettings();
        // init() leaves the report and CSV settings as an earlier case set them. They are reset
        // here, and slotUpdate() then carries the clean state into the pages before the first
        // edit.
        header = Reports::ReportAdditionalData();
        csv = Reports::ReportsModelSettingsCsv();
        m_window->slotUpdate();

        m_window->findChild<QAction*>("actionTB5")->trigger();
        Vtl15CdfImportExclude* exclude = m_window->importPage()->excludePage();
        QVERIFY(exclude);
        exclude->findChild<QPushButton*>("pushButton_1")->click();
        exclude->editorField(Vtl15CdfImportExclude::EditorPage_Add)->setText("/media/skip");
        exclude->editorAccept(Vtl15CdfImportExclude::EditorPage_Add)->click();
        m_window->findChild<QAction*>("actionTB6")->trigger();
        Vtl15CdfReport* report = m_window->reportPage();
        report->findChild<QLineEdit*>("measurement_places_description")->setText("Hall 3");
        // The CSV settings are on the second sub-page of the report page. The separator type
        // starts at 1, and choosing the tab button makes it 3, which the presenter must not show
        // before Save.
        report->findChild<QStackedWidget*>("stackedWidget")->setCurrentIndex(1);
        report->findChild<QRadioButton*>("radioSeparatorTab")->click();
        QVERIFY(header.place().isEmpty());
        QCOMPARE(int(csv.separatorType()), 1);
        QVERIFY(!committed().importConfig().excludedPaths().contains("/media/skip"));

        if (way == "save") {
            m_window->slotSave();
            QVERIFY(committed().importConfig().excludedPaths().contains("/media/skip"));
            QCOMPARE(header.place(), QString("Hall 3"));
            QCOMPARE(int(csv.separatorType()), 3);
            const QString current = Vtl15CagConfigurationTracker::instance()->currentFilePath();
            const QString path =
                current.isEmpty() ? writableUserConfigurationFile("DefaultUser") : current;
            // The presenter is emptied before the load, so the excluded path found afterwards can
            // come only from the file and not from the Save just made.
            committed() = Vtl15Cpc();
            Vtl15Icc().loadSettingsFile(path);
            QVERIFY(committed().importConfig().excludedPaths().contains("/media/skip"));
            header = Reports::ReportAdditionalData();
            csv = Reports::ReportsModelSettingsCsv();
            return;
        }
        if (way == "cancel")
            m_window->slotCancel();
        else
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        QVERIFY(!m_window->importPage()->importConfig().excludedPaths().contains("/media/skip"));
        QVERIFY(report->reportData()->place().isEmpty());
        QCOMPARE(int(report->csvSettings().separatorType()), 1);
        QVERIFY(!committed().importConfig().excludedPaths().contains("/media/skip"));
        QVERIFY(header.place().isEmpty());
        QCOMPARE(int(csv.separatorType()), 1);
    }

    // Colour edits stay on the colour settings page's sub-pages until Save hands them to the
    // analysis presenter and the user file; Cancel and a configuration change put the
    // presenter's colours back on the sub-pages.
    void colourEditsAreSavedOrDropped_data() { analysisAndReportEditsAreSavedOrDropped_data(); }
    void colourEditsAreSavedOrDropped()
    {
        QFETCH(QString, way);
        Vtl15CpaConfiguration& presented =
            *Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
        // Starts from default colours, since init() does not reset this presenter. The two colours
        // read next are the values that a dropped edit has to return to.
        presented = Vtl15CpaConfiguration();
        const QColor swells = presented.plotEvent().eventStyle01().color();
        const QColor background = presented.plot().backgroundColor();
        const QColor edited(12, 34, 56);
        m_window->slotUpdate();
        m_window->findChild<QAction*>("actionTB4")->trigger();
        Vtl15CdfAnalysis* page = m_window->analysisPage();
        QTRY_VERIFY(page->eventsPage() && page->isVisible());
        // Two sub-pages are edited, events and plot, because each holds its own part of the
        // colours, and Save has to collect them all into one configuration.
        page->eventsPage()->plotEvent().setEventStyle01(Vtl15CpaPlotMeasurePhaseType(edited));
        page->plotPage()->plot().setBackgroundColor(edited);
        QCOMPARE(presented.plotEvent().eventStyle01().color(), swells);

        if (way == "save") {
            const QString current = Vtl15CagConfigurationTracker::instance()->currentFilePath();
            m_window->slotSave();
            QCOMPARE(presented.plotEvent().eventStyle01().color(), edited);
            QCOMPARE(presented.plot().backgroundColor(), edited);
            // Wiping the presenter first makes the load prove that the colours are in the file.
            // The path was read before the Save, when the tracker already named the file to be
            // written.
            presented = Vtl15CpaConfiguration();
            Vtl15Icc().loadSettingsFile(
                current.isEmpty() ? writableUserConfigurationFile("DefaultUser") : current);
            QCOMPARE(presented.plotEvent().eventStyle01().color(), edited);
            QCOMPARE(presented.plot().backgroundColor(), edited);
            presented = Vtl15CpaConfiguration();
            return;
        }
        if (way == "cancel")
            m_window->slotCancel();
        else
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        QCOMPARE(page->eventsPage()->plotEvent().eventStyle01().color(), swells);
        QCOMPARE(page->plotPage()->plot().backgroundColor(), background);
        QCOMPARE(presented.plotEvent().eventStyle01().color(), swells);
    }

    void cancelledFileChoicesDoNothing()
    {
        // files has no entries in this case, so both choices return an empty path. The pending
        // edit is there to show that a cancelled Load does not refill the pages.
        editFullscreen();
        const QString current = Vtl15CagConfigurationTracker::instance()->currentFilePath();
        m_window->slotSaveAs();
        m_window->slotLoad();
        QCOMPARE(m_links.types,
                 (QList<int>{FileDialogType_SaveConfiguration, FileDialogType_OpenConfiguration}));
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->currentFilePath(), current);
        QVERIFY(m_window->editedConfiguration()->display().isFullscreen());
    }

    void loadReplacesTheWorkingCopy()
    {
        // The flag is on in the file and off in the presenter and on the page before the Load, so
        // a ticked box afterwards can come only from the file.
        committed().display().setFullscreen(true);
        QVERIFY(Vtl15CagConfigurationTracker::instance()->saveAs(file("loaded.config"))
                == Status_Ok);
        committed().display().setFullscreen(false);
        m_window->slotUpdate();
        QVERIFY(!fullScreenBox()->isChecked());
        m_links.files[FileDialogType_OpenConfiguration] = file("loaded.config");
        m_window->slotLoad();
        QVERIFY(fullScreenBox()->isChecked());
        QVERIFY(m_window->editedConfiguration()->display().isFullscreen());
    }

    void editsAreLostOnCancelAndReshow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("hide and show") << "reshow";
        QTest::newRow("configuration changed") << "signal";
    }
    void editsAreLostOnCancelAndReshow()
    {
        QFETCH(QString, way);
        editFullscreen();
        if (way == "cancel") {
            m_window->slotCancel();
        } else if (way == "reshow") {
            // Showing the window again starts a new editing session: the pages are filled from the
            // presenters once more, and edits that were never saved are gone.
            m_window->hide();
            m_window->show();
        } else {
            emit Vtl15CagConfigurationTracker::instance()->signalConfigChanged();
        }
        QVERIFY(!fullScreenBox()->isChecked());
        QVERIFY(!m_window->editedConfiguration()->display().isFullscreen());
        QVERIFY(!committed().display().isFullscreen());
    }

    // Choosing a norm in the norm settings tree (or any other change of the norms shown) is no
    // reload: the unsaved edits of the other pages stay until Save or Cancel.
    void aNormChoiceKeepsTheEditsOfThePages()
    {
        editFullscreen();
        // This signal reports only that other norms are shown. It must not be tied to the same
        // refill as signalConfigChanged(), or browsing the norm tree would wipe edits on other
        // pages.
        emit NormTracker::instance()->signalPresentationChanged();
        QVERIFY(fullScreenBox()->isChecked());
        QVERIFY(m_window->editedConfiguration()->display().isFullscreen());
        QVERIFY(!committed().display().isFullscreen());
        // The edit still goes away on Cancel, so it had stayed an unsaved edit and was not
        // committed on the way.
        m_window->slotCancel();
        QVERIFY(!m_window->editedConfiguration()->display().isFullscreen());
    }

    void factoryOnlyWhenAccepted_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fullscreen");
        QTest::newRow("declined") << 0 << true;
        QTest::newRow("accepted") << 1 << false;
    }
    void factoryOnlyWhenAccepted()
    {
        QFETCH(int, answer);
        QFETCH(bool, fullscreen);
        // The flag is turned on because its factory value is off. Answer 0 then leaves it on, and
        // answer 1 turns it off, so the two rows cannot be confused.
        committed().display().setFullscreen(true);
        m_window->slotUpdate();
        m_links.answer = answer;
        m_window->slotFactory();
        // The question has to come exactly once in both rows, also when it is declined.
        QCOMPARE(m_links.questions, QList<int>{Message_FactoryConfiguration});
        QCOMPARE(committed().display().isFullscreen(), fullscreen);
        QCOMPARE(fullScreenBox()->isChecked(), fullscreen);
    }

    void acceptFollowsTheImportCheck()
    {
        auto* save = m_window->findChild<QToolButton*>("toolButton_save");
        auto* saveAs = m_window->findChild<QAction*>("actionSaveAs");
        // Save and Save As are switched together, since both would write settings that the page
        // reports as not acceptable.
        m_window->slotEnabledAccept(false);
        QVERIFY(!save->isEnabled());
        QVERIFY(!saveAs->isEnabled());
        m_window->slotEnabledAccept(true);
        QVERIFY(save->isEnabled());
        QVERIFY(saveAs->isEnabled());
    }

    // The numbers are QLocale country values and the translator's language indexes. A chosen
    // country wins over the system's: 82 with system 172 gives 8, not 5. Country 0 means none
    // chosen, so 0 with system 172 gives 5. When neither decides, the result is 3.
    void countriesGiveTranslatorLanguages_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("language");
        QTest::newRow("China") << 44 << 0 << 14;
        QTest::newRow("Germany") << 82 << 0 << 8;
        QTest::newRow("Hungary") << 98 << 0 << 16;
        QTest::newRow("Macau") << 126 << 0 << 15;
        QTest::newRow("Mexico") << 139 << 0 << 7;
        QTest::newRow("Netherlands") << 151 << 0 << 2;
        QTest::newRow("Poland") << 172 << 0 << 5;
        QTest::newRow("Russia") << 178 << 0 << 9;
        QTest::newRow("Spain") << 197 << 0 << 6;
        QTest::newRow("Turkey") << 217 << 0 << 13;
        QTest::newRow("Ukraine") << 222 << 0 << 12;
        QTest::newRow("United Kingdom") << 224 << 0 << 1;
        QTest::newRow("United States") << 225 << 0 << 0;
        QTest::newRow("France") << 74 << 0 << 3;
        QTest::newRow("chosen before the system") << 82 << 172 << 8;
        QTest::newRow("none chosen, Polish system") << 0 << 172 << 5;
        QTest::newRow("none chosen, unlisted system") << 0 << 74 << 3;
        QTest::newRow("none chosen, no system country") << 0 << 0 << 3;
    }
    void countriesGiveTranslatorLanguages()
    {
        QFETCH(int, country);
        QFETCH(int, system);
        QFETCH(int, language);
        QCOMPARE(Vtl15CwiConfiguration::languageForCountry(country, system), language);
    }

    void saveSwitchesTheLanguage()
    {
        // The country is set on the working copy directly. Save then has two effects to check: the
        // presenter takes the country, and the running translator switches to it without a
        // restart.
        m_window->editedConfiguration()->language().setCountry(QLocale::Germany);
        m_window->slotSave();
        QCOMPARE(committed().language().country(), QLocale::Germany);
        QCOMPARE(Vtl15CagTranslator::instance()->country(), QLocale::Germany);
    }
};

// The test class with Q_OBJECT is defined in this source file, so its generated meta-object code
// has to be included after the class; without that include the program does not link.
VTL_TEST_MAIN(TstVtl15CwiConfiguration)
#include "tst_vtl15cwiconfiguration.moc"
