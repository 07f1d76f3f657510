// ctest-labels: gui
// ctest-links: vtl_models_catalogue vtl_agents_application vtl_testhttp
// The main window's menus, tool bar and icon sets: every command stands in its menu with its
// text, shortcut and a picture that loads (in both icon sets), no shortcut reaches two enabled
// actions, the language menu's exclusive group and the language chosen at start, the Window
// menu's commands, closing only after the question, and the "On-line update" command against a
// loopback update server (nothing newer, no server, a declined offer, an installer whose digest
// fails).
#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "ModelModules.h"
#include "NewVersionDialog.h"
#include "NewVersionInstallationFailureDialog.h"
#include "NewVersionOffer.h"
#include "QMenuIconSizeProxyStyle.h"
#include "SingleFileDownloader.h"
#include "StartupUpdateCheck.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "UpdateServer.h"
#include "UserFolders.h"
#include "VersionTexts.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpcLanguage.h"
#include "Vtl15CpcUpdates.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QToolBar>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Takes the place of the program's message boxes: each question is noted by its id and answered at
// once with the preset value, so no box opens and waits for a user. Tests read the list afterwards
// to see what was asked.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return answer;
    }
    QList<int> asked;
    // In closingAsksFirst() 0 refuses and 1 confirms. init() does not reset it, so a test that
    // depends on the answer sets it.
    int answer = 0;
};

// Answers every modal dialog that opens while the object lives with the handler; what was shown
// is noted as "<class>: <title>". A download's progress dialog asks nothing and closes when the
// download ends: it is neither answered nor noted, since whether a look every 20 ms finds it
// open depends only on how fast the download was.
class ModalAnswers
{
public:
    // A dialog run with exec() blocks the calling test but keeps an event loop going, and this
    // timer fires in that loop. The object must therefore exist before the call that opens the
    // dialog.
    explicit ModalAnswers(std::function<void(QDialog*)> handler)
        : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last || qobject_cast<QProgressDialog*>(dialog))
                return;
            // Remembered before the handler runs, so a dialog that is still active at the next
            // tick is neither noted nor answered twice.
            m_last = dialog;
            // Title and text are read before the handler, which may close the dialog.
            shown << QString::fromLatin1(dialog->metaObject()->className()) + QStringLiteral(": ")
                    + dialog->windowTitle();
            // Only a Vtl15Cdg or a class derived from it adds a text, while every answered dialog
            // adds to shown; the same index means the same dialog only as long as all of them are
            // of that kind.
            if (auto* message = qobject_cast<Vtl15Cdg*>(dialog))
                texts << message->html();
            m_handler(dialog);
        });
        m_timer.start(20);
    }

    // In the order in which the dialogs were found.
    QStringList shown;
    QStringList texts;

private:
    std::function<void(QDialog*)> m_handler;
    QTimer m_timer;
    // A QPointer turns null when its dialog is destroyed, so a later dialog that happens to get
    // the same address is still treated as new.
    QPointer<QDialog> m_last;
};

using VtlTest::writeFile;

// Returns the object name of the first menu below the menu bar that holds the action directly, or
// an empty string if none does; the rows use the empty string for actions without a menu. The
// search is recursive, so submenus are covered.
QString menuOf(const QMainWindow& window, QAction* action)
{
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        if (menu->actions().contains(action))
            return menu->objectName();
    }
    return QString();
}

} // namespace

// Drives the program's one main window through its own actions and compares the visible result:
// action properties, loaded language, sub-windows, dialogs shown and requests received. Window,
// configuration, scripted messages and the loopback server live for the whole run, so tests put
// back icon set, language, placement and server speed for those that follow. Update tests first
// set what the server offers, then create a ModalAnswers, then trigger the command, and finally
// look at the dialogs and at the requests made since the start of the test.
class TstMainWindowActions : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    ScriptedMessages m_messages;
    VtlTest::TestHttpServer m_server;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    Vtl15CwsMain& window() { return *ui().mainWindow(); }
    QAction* action(const char* name) { return window().action(QString::fromLatin1(name)); }
    Vtl15CpcUpdates& updates()
    {
        return Vtl15CagPresenterConfiguration::instance()->configuration()->updates();
    }
    // Looks the key up in the StartupUpdateCheck context, so a comparison holds in whatever
    // language is loaded; translate() returns the key itself when there is no translation.
    static QString translated(const char* key)
    {
        return QCoreApplication::translate("Vtl::StartupUpdateCheck", key);
    }
    // The title of the message with which the update command reports its result; it comes from the
    // main window's context, not the one used by translated().
    static QString onlineUpdates()
    {
        return QCoreApplication::translate("Vtl15::Vtl15CwsMain", "ONLINE_UPDATES");
    }
    // Publishes the update file in two lines: the version, then the installer's address and its
    // MD5 digest joined by "|". For "4.10.0" that is "4.10.0" and
    // "<root>files/Vantrel-installer.sh|<md5>". The root address has to end with a slash, since
    // "files/" is appended directly.
    void offer(const QString& version, const QByteArray& md5 = "00000000000000000000000000000000")
    {
        m_server.setFile("Vtl_UPDATES",
                         version.toLatin1() + "\n" + m_server.rootUrl().toString().toLatin1()
                             + "files/Vantrel-installer.sh|" + md5 + "\n");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        // Installed before the window is set up, so that a question asked from then on is recorded
        // instead of waiting for a user.
        Vtl15IdgMessages::setInstalled(&m_messages);
        QVERIFY(m_server.start());
        // The address is asked for after the server has started, and given to the update code
        // before any check can run.
        Updates::setUpdateServerUrl(m_server.rootUrl());
        m_server.setFile("files/Vantrel-installer.sh", "#!/bin/sh\nexit 0\n");
        window().setUp();
        // The window stays on screen for the tests below, which read its maximized state and its
        // active sub-window.
        window().show();
    }

    void cleanupTestCase()
    {
        Updates::setUpdateServerUrl(QUrl());
        // m_messages is a member of this object, so the program must not keep the pointer after
        // the run.
        Vtl15IdgMessages::setInstalled(nullptr);
    }

    // Qt Test calls this before every row as well as every function, so the list holds the
    // questions of the present row alone.
    void init() { m_messages.asked.clear(); }

    void commandsStandInTheirMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        // The menu's object name, not its title; empty for an action that stands in no menu.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("onToolBar");
        auto row = [](const char* name, const char* text, const char* shortcut, const char* menu,
                      bool onToolBar) {
            // QTestData stores a const char* as a QString read as UTF-8, which fits the QString
            // columns and keeps the Chinese text whole.
            QTest::newRow(name) << name << text << shortcut << menu << onToolBar;
        };
        row("actionQuickStart", "Startup window", "F2", "menuInstrument", true);
        row("actionNew", "New", "Ctrl+N", "menuNew", true);
        row("actionOpen", "Open", "Ctrl+O", "menuNew", true);
        row("actionSave", "Save", "Ctrl+S", "menuNew", true);
        row("actionSaveAs", "Save as", "Ctrl+Shift+S", "menuNew", false);
        row("actionScreenshot", "Screenshot", "Ctrl+Print", "menuNew", false);
        // Erase shares Ctrl+N with New, which no mode enables at the same time; Ctrl+Q stays
        // with Exit alone.
        row("actionErase", "Erase", "Ctrl+N", "menuNew", false);
        row("actionExit", "Exit", "Ctrl+Q", "menuNew", false);
        row("actionClose", "Close", "", "", false);
        row("actionSettings", "Recording settings", "F5", "menuInstrument", false);
        // Has the same text as actionSettings but stands on the tool bar only, and without a
        // shortcut, so F5 keeps a single owner.
        row("actionToolbarSettings", "Recording settings", "", "", true);
        row("actionAnalyzerSettings", "Analyzer settings", "F4", "menuInstrument", false);
        row("actionLiveMode", "Live mode", "F6", "menuInstrument", true);
        row("actionAnalyze", "Analysis", "F8", "menuInstrument", true);
        row("actionEraseData", "Data removal", "Ctrl+Shift+N", "menuInstrument", false);
        row("actionStartStop", "Control", "F7", "menuInstrument", true);
        row("actionDisconnect", "Disconnect", "F12", "menuInstrument", true);
        row("actionConfiguration", "Program settings", "F9", "menuOptions", true);
        row("actionDatabase", "Analyzer database", "F3", "menuOptions", true);
        row("actionHelp_Index", "Help", "F1", "menuHelp", false);
        row("actionOnlineUpdate", "On-line update", "F10", "menuHelp", false);
        row("actionAbout", "About", "F11", "menuHelp", false);
        row("actionWindowClose", "Close", "Ctrl+W", "menuWindow", false);
        row("actionWindowCloseAll", "Close All", "Ctrl+Shift+W", "menuWindow", false);
        row("actionWindowTile", "Tile", "Ctrl+[", "menuWindow", false);
        row("actionWindowCascade", "Cascade", "Ctrl+]", "menuWindow", false);
        row("actionWindowNext", "Next", "Ctrl+Tab", "menuWindow", false);
        // Qt reports Tab pressed together with Shift as the key Backtab, hence this spelling for
        // the reverse of Ctrl+Tab.
        row("actionWindowPrevious", "Previous", "Ctrl+Shift+Backtab", "menuWindow", false);
        row("actionGerman", "Deutsch", "", "menuLanguage", false);
        row("actionChinese_Simplified", "中文 （简体字）", "", "menuLanguage", false);
        // The action exists with text and icon though no menu shows it; the start language can
        // still check it.
        row("actionFrench", "French", "", "", false);
    }

    void commandsStandInTheirMenus()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, menu);
        QFETCH(bool, onToolBar);
        QAction* command = window().action(name);
        QVERIFY(command);
        QCOMPARE(command->text(), text);
        // Compared as key sequences and not as text; an empty string gives the empty sequence of
        // an action without shortcut.
        QCOMPARE(command->shortcut(), QKeySequence(shortcut));
        QCOMPARE(menuOf(window(), command), menu);
        QToolBar* toolBar = window().findChild<QToolBar*>("MainToolBar");
        QCOMPARE(toolBar->actions().contains(command), onToolBar);
        QVERIFY2(!command->icon().isNull(), qPrintable(name));
    }

    // In every document mode each shortcut reaches one enabled action: Ctrl+N is New's while
    // recording settings are edited and Erase's in live mode.
    void noShortcutReachesTwoEnabledActions_data()
    {
        QTest::addColumn<int>("mode");
        // The object name of the action that owns Ctrl+N in this mode; empty where neither New nor
        // Erase is enabled.
        QTest::addColumn<QString>("ctrlN");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("live mode") << 1 << "actionErase";
        QTest::newRow("recording settings") << 2 << "actionNew";
        QTest::newRow("analysis") << 3 << QString();
        QTest::newRow("other") << 4 << QString();
    }
    void noShortcutReachesTwoEnabledActions()
    {
        QFETCH(int, mode);
        QFETCH(QString, ctrlN);
        // Kept so that the window can return to its own mode after the row.
        const int before = window().documentActionMode();
        window().updateDocumentActions(mode);
        // Maps each shortcut's text to the object name of the enabled action that has it.
        QMap<QString, QString> owners;
        for (QAction* command : window().commandActions()) {
            // Disabled actions are passed over, and this is what lets New and Erase share Ctrl+N:
            // in live mode only Erase gets as far as the map.
            if (command->shortcut().isEmpty() || !command->isEnabled())
                continue;
            const QString keys = command->shortcut().toString();
            // Has to come before the insert, which would replace the first owner and hide the
            // clash.
            QVERIFY2(
                !owners.contains(keys),
                qPrintable(keys + " on " + owners.value(keys) + " and " + command->objectName()));
            owners.insert(keys, command->objectName());
        }
        // value() gives an empty string for a key that is absent, which matches the rows where
        // nobody owns Ctrl+N.
        QCOMPARE(owners.value("Ctrl+N"), ctrlN);
        // Expected in all five modes, so Exit must stay enabled in each of them.
        QCOMPARE(owners.value("Ctrl+Q"), QStringLiteral("actionExit"));
        window().updateDocumentActions(before);
    }

    void bothIconSetsLoad_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<int>("toolBarIcons");
        QTest::addColumn<int>("flagHeight");
        QTest::newRow("standard") << false << 20 << 16;
        QTest::newRow("high definition") << true << 44 << 32;
    }

    void bothIconSetsLoad()
    {
        QFETCH(bool, highDefinition);
        QFETCH(int, toolBarIcons);
        QFETCH(int, flagHeight);
        // Every picture is loaded by its path, so a failure names the missing file rather than an
        // action.
        for (const QString& path : Vtl15CwsMain::iconPaths(highDefinition))
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        window().applyIconSet(highDefinition);
        QToolBar* toolBar = window().findChild<QToolBar*>("MainToolBar");
        QCOMPARE(toolBar->iconSize(), QSize(toolBarIcons, toolBarIcons));
        const QIcon german = action("actionGerman")->icon();
        // With no size available value(0) gives an invalid QSize of height -1, so the comparison
        // fails without reading past the list.
        QCOMPARE(german.availableSizes().value(0).height(), flagHeight);
        for (QAction* command : window().commandActions())
            QVERIFY2(!command->icon().isNull(), qPrintable(command->objectName()));
        // The high-definition menus show their icons at 32 pixels.
        const int menuIcons =
            window().menuBar()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
        // Only the high-definition size is fixed by the program's proxy style; the standard one is
        // left to the platform's style and not compared.
        if (highDefinition)
            QCOMPARE(menuIcons, QMenuIconSizeProxyStyle::kMenuIconSizePx);
        QVERIFY(!window().windowIcon().isNull());
        // Back to the standard set for the tests that follow.
        window().applyIconSet(false);
    }

    void proxyStyleChangesOnlyTheMenuIconSize()
    {
        QMenuIconSizeProxyStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
        // A metric other than the small icon size must come through the proxy unchanged, so it is
        // compared with what the application's style gives.
        QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize),
                 QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize));
    }

    void analyzerSettingsScreenShowsItsPictures()
    {
        Vtl15CwsAnalyzerSettings screen;
        // Asking for a 32 pixel pixmap makes the icon deliver its picture, which says more than
        // the icon not being null.
        for (QAction* page :
             {screen.actionTimeSecurity(), screen.actionClamps(), screen.actionWireless(),
              screen.actionSerial(), screen.actionAdditional(), screen.actionClose()})
            QVERIFY2(!page->icon().pixmap(32).isNull(), qPrintable(page->text()));
    }

    void languageMenuIsOneExclusiveGroup()
    {
        auto* languages = window().findChild<QMenu*>("menuLanguage");
        QStringList names;
        for (QAction* entry : languages->actions())
            names << entry->objectName();
        // The list is compared as a whole, so the order of the entries counts too.
        QCOMPARE(names,
                 (QStringList{"actionPolish", "actionEnglish", "actionEnglish_US", "actionGerman",
                              "actionRussian", "actionUkrainian", "actionTurkish",
                              "actionSpanish_Mexico", "actionChinese_Traditional",
                              "actionChinese_Simplified", "actionDutch"}));
        QActionGroup* group = action("actionGerman")->actionGroup();
        QVERIFY(group && group->isExclusive());
        // Equal to the number of menu entries above, so the group has no member outside the menu.
        QCOMPARE(group->actions().size(), 11);
        // Portuguese has an action but no menu entry, and so it must not belong to the group
        // either.
        QVERIFY(!action("actionPortuguese")->actionGroup());

        action("actionGerman")->trigger();
        QVERIFY(action("actionGerman")->isChecked());
        QCOMPARE(Vtl15CagTranslator::instance()->country(), QLocale::Germany);
        // The checked entry again keeps the group and loads the same language once more.
        action("actionGerman")->trigger();
        QVERIFY(action("actionGerman")->isChecked());
        QCOMPARE(Vtl15CagTranslator::instance()->country(), QLocale::Germany);
        action("actionChinese_Simplified")->trigger();
        QVERIFY(!action("actionGerman")->isChecked());
        // The translator is identified by a country: simplified Chinese stands under Macau, while
        // China belongs to the traditional entry, as the rows of the start language show.
        QCOMPARE(Vtl15CagTranslator::instance()->country(), QLocale::Macau);
        // Ends on British English, so that no other language stays loaded.
        action("actionEnglish")->trigger();
        QCOMPARE(Vtl15CagTranslator::instance()->country(), QLocale::UnitedKingdom);
        // The menu titles follow the language; the native names stay.
        QCOMPARE(action("actionPolish")->text(), QStringLiteral("Polski"));
    }

    void startLanguageFollowsTheCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("checked");
        // The country of the translation that gets loaded. It differs from the stored one where
        // there is no translation for it: France checks actionFrench but loads the United
        // Kingdom's.
        QTest::addColumn<int>("translatorCountry");
        QTest::newRow("Mexico") << int(QLocale::Mexico) << "actionSpanish_Mexico"
                                << int(QLocale::Mexico);
        // Spain loads the Mexican translation, with no menu entry checked.
        QTest::newRow("Spain") << int(QLocale::Spain) << "actionSpanish" << int(QLocale::Mexico);
        QTest::newRow("China") << int(QLocale::China) << "actionChinese_Traditional"
                               << int(QLocale::China);
        QTest::newRow("Macau") << int(QLocale::Macau) << "actionChinese_Simplified"
                               << int(QLocale::Macau);
        // France has no translation of its own: British English is loaded, the locale stays.
        QTest::newRow("France") << int(QLocale::France) << "actionFrench"
                                << int(QLocale::UnitedKingdom);
        QTest::newRow("Italy, not offered")
            << int(QLocale::Italy) << "actionEnglish" << int(QLocale::UnitedKingdom);
        QTest::newRow("Portugal") << int(QLocale::Portugal) << "actionPortuguese"
                                  << int(QLocale::UnitedKingdom);
        QTest::newRow("Brazil") << int(QLocale::Brazil) << "actionPortuguese_Brazil"
                                << int(QLocale::UnitedKingdom);
        // The plain cases, in which the stored country has its own menu entry and its own
        // translation; the action's name serves as row name.
        const QList<QPair<QLocale::Country, const char*>> menu{
            {QLocale::UnitedKingdom, "actionEnglish"},
            {QLocale::UnitedStates, "actionEnglish_US"},
            {QLocale::Poland, "actionPolish"},
            {QLocale::Germany, "actionGerman"},
            {QLocale::RussianFederation, "actionRussian"},
            {QLocale::Ukraine, "actionUkrainian"},
            {QLocale::Turkey, "actionTurkish"},
            {QLocale::Netherlands, "actionDutch"}};
        for (const auto& entry : menu)
            QTest::newRow(entry.second) << int(entry.first) << entry.second << int(entry.first);
        // Nothing stored: the system's locale decides.
        QTest::newRow("nothing stored, a Mexican system")
            << int(QLocale::AnyCountry) << "actionSpanish_Mexico" << int(QLocale::Mexico);
    }

    void startLanguageFollowsTheCountry()
    {
        QFETCH(int, country);
        QFETCH(QString, checked);
        QFETCH(int, translatorCountry);
        Vtl15CpcLanguage& language =
            Vtl15CagPresenterConfiguration::instance()->configuration()->language();
        const QLocale::Country before = language.country();
        // Each row starts from the same language, so the country compared at the end is not one
        // left by the row before.
        Vtl15CagTranslator::instance()->setLanguage(1);
        language.setCountry(QLocale::Country(country));
        // All marks are removed, so that the entry found checked below was checked by
        // selectInitialLanguage().
        for (QAction* entry : window().commandActions())
            entry->setChecked(false);
        // Plays the part of a Mexican system and has to be done before the language is selected.
        if (country == QLocale::AnyCountry)
            QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
        window().selectInitialLanguage();
        // The stored country is restored before the first check, which would leave the function on
        // failure.
        language.setCountry(before);
        QVERIFY(window().action(checked)->isChecked());
        QCOMPARE(int(Vtl15CagTranslator::instance()->country()), translatorCountry);
        const bool inMenu = window().action(checked)->actionGroup() != nullptr;
        const QStringList outside{"actionSpanish", "actionFrench", "actionPortuguese",
                                  "actionPortuguese_Brazil"};
        // The four outside actions can be checked but belong to no group. For France both sides
        // are false, for Germany both are true.
        QCOMPARE(inMenu, !outside.contains(checked));
        Vtl15CagTranslator::instance()->setLanguage(1);
    }

    void windowMenuWalksTheSubWindows()
    {
        QMdiArea* area = window().mdiArea();
        QList<QMdiSubWindow*> windows;
        for (const char* title : {"first", "second", "third"}) {
            // Not deleted here: the sub-window takes over the widget, and the area takes over the
            // sub-window.
            auto* widget = new QWidget;
            widget->setWindowTitle(QString::fromLatin1(title));
            windows << area->addSubWindow(widget);
            windows.last()->show();
        }
        area->setActiveSubWindow(windows.at(2));
        // From the last window, index 2, next wraps round to index 0; previous then wraps back
        // from 0 to 2.
        action("actionWindowNext")->trigger();
        QCOMPARE(area->activeSubWindow(), windows.at(0));
        action("actionWindowPrevious")->trigger();
        QCOMPARE(area->activeSubWindow(), windows.at(2));
        // A click beside every sub-window leaves none active; next then takes the first,
        // previous the last.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent() delivers the press before it returns, so the result can be checked on the
        // next line.
        QApplication::sendEvent(&window(), &press);
        QVERIFY(!area->activeSubWindow());
        action("actionWindowPrevious")->trigger();
        QCOMPARE(area->activeSubWindow(), windows.at(2));
        // The step before left the third window active, so the selection is cleared again to see
        // next begin at the first.
        area->setActiveSubWindow(nullptr);
        action("actionWindowNext")->trigger();
        QCOMPARE(area->activeSubWindow(), windows.at(0));

        QStringList entries;
        // Separators are written as "|", so their places in the menu are compared along with the
        // texts.
        for (QAction* entry : window().windowMenu()->actions())
            entries << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
        QCOMPARE(entries,
                 (QStringList{"Close", "Close All", "|", "Tile", "Cascade", "|", "Next", "Previous",
                              "|", "first", "second", "third"}));
        action("actionWindowClose")->trigger();
        // A closed sub-window may leave the list only in a later turn of the event loop, so the
        // size is polled for.
        QTRY_COMPARE(area->subWindowList().size(), 2);
        action("actionWindowCloseAll")->trigger();
        QTRY_COMPARE(area->subWindowList().size(), 0);
    }

    void closingAsksFirst_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QList<int>>("asked");
        // The answer here would confirm, so the refusal must come from the disabled closing, and
        // the empty list shows that no question was put.
        QTest::newRow("during the start-up") << false << 1 << false << QList<int>();
        QTest::newRow("refused") << true << 0 << false << QList<int>{Message_ExitApplication};
        QTest::newRow("confirmed") << true << 1 << true << QList<int>{Message_ExitApplication};
    }

    void closingAsksFirst()
    {
        QFETCH(bool, enabled);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QList<int>, asked);
        if (!enabled)
            window().disableClosing();
        m_messages.answer = answer;
        // Sent directly instead of calling close(): the verdict can be read from the event, and Qt
        // does not hide the window on acceptance, so later tests still have it.
        QCloseEvent event;
        QApplication::sendEvent(&window(), &event);
        window().enableClosing();
        // An event starts out accepted, so a refusal has to ignore it explicitly.
        QCOMPARE(event.isAccepted(), closes);
        QCOMPARE(m_messages.asked, asked);
    }

    void placementFollowsTheStoredValues_data()
    {
        QTest::addColumn<bool>("fullscreenOption");
        // Empty means that no FullScreen value is written at all, which the first row expects to
        // give a maximized window.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("maximized");
        // Compared only when the window is not maximized. It also steers the set-up: a row that
        // expects the stored rectangle gets it written to the settings.
        QTest::addColumn<QRect>("geometry");
        const QRect stored(30, 40, 900, 600);
        QTest::newRow("nothing stored") << false << "" << true << stored;
        QTest::newRow("Yes") << false << "Yes" << true << stored;
        QTest::newRow("No") << false << "No" << false << stored;
        // The program's fullscreen option wins over the stored "No".
        QTest::newRow("No, but the option") << true << "No" << true << stored;
        QTest::newRow("written as a boolean") << false << "false" << false << stored;
        // Without a stored place the window stands at the top left, 1024 by 768.
        QTest::newRow("No, no place stored") << false << "No" << false << QRect(0, 0, 1024, 768);
    }

    void placementFollowsTheStoredValues()
    {
        QFETCH(bool, fullscreenOption);
        QFETCH(QString, stored);
        QFETCH(bool, maximized);
        QFETCH(QRect, geometry);
        QTemporaryDir folder;
        QSettings settings(folder.filePath("placement.ini"), QSettings::IniFormat);
        if (!stored.isEmpty())
            settings.setValue("FullScreen", stored);
        // The last row expects another rectangle, so it gets no Screen values and shows the
        // default place.
        if (geometry == QRect(30, 40, 900, 600)) {
            settings.setValue("ScreenLeft", 30);
            settings.setValue("ScreenTop", 40);
            settings.setValue("ScreenWidth", 900);
            settings.setValue("ScreenHeight", 600);
        }
        Vtl15CpcDisplay& display =
            Vtl15CagPresenterConfiguration::instance()->configuration()->display();
        display.setFullscreen(fullscreenOption);
        // Leaves a maximized state of the row before, so that the state compared below comes from
        // the restore.
        window().showNormal();
        window().restoreWindowPlacement(settings);
        display.setFullscreen(false);
        QCOMPARE(window().isMaximized(), maximized);
        // A maximized window has the size of its screen, so its geometry says nothing about the
        // stored values.
        if (!maximized) {
            QCOMPARE(window().geometry(), geometry);
            // A second file, so the values read back cannot be those written above for the
            // restore.
            QSettings saved(folder.filePath("saved.ini"), QSettings::IniFormat);
            window().saveWindowPlacement(saved);
            // "No" is written whatever form was read: the row that stored "false" gets "No" back
            // as well.
            QCOMPARE(saved.value("FullScreen").toString(), QStringLiteral("No"));
            QCOMPARE(saved.value("ScreenWidth").toInt(), geometry.width());
            QCOMPARE(saved.value("ScreenTop").toInt(), geometry.top());
        }
        window().showNormal();
    }

    void onlineUpdateTellsTheResult_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("expectedMessage");
        QTest::addColumn<bool>("firmwareOption");
        // Whether a path under FIRMWARE_UPDATES/ is expected among the requests. Without update
        // information it is not, although the option is on.
        QTest::addColumn<bool>("firmwareAsked");
        QTest::newRow("same version")
            << applicationVersion().toString() << "UPDATE_NOT_NEEDED" << true << true;
        QTest::newRow("older version") << "4.7.0"
                                       << "UPDATE_NOT_NEEDED" << true << true;
        QTest::newRow("same version, firmware check off")
            << applicationVersion().toString() << "UPDATE_NOT_NEEDED" << false << false;
        QTest::newRow("no update information") << ""
                                               << "UPDATE_NOT_CONNECTED" << true << false;
    }

    void onlineUpdateTellsTheResult()
    {
        QFETCH(QString, offered);
        QFETCH(QString, expectedMessage);
        QFETCH(bool, firmwareOption);
        QFETCH(bool, firmwareAsked);
        // With the file removed the server has no update information to give, which is to be
        // reported as not connected.
        if (offered.isEmpty())
            m_server.removeFile("Vtl_UPDATES");
        else
            offer(offered);
        updates().setFirmware(firmwareOption);
        // The server's list of requests grows over the run; mid() from this position gives those
        // of the present row.
        const int requestsBefore = m_server.requests().size();
        ModalAnswers answers([](QDialog* dialog) { dialog->accept(); });
        action("actionOnlineUpdate")->trigger();
        // Comparing the whole list also proves that no second dialog was opened.
        QCOMPARE(answers.shown, QStringList{"Vtl15::Vtl15Cdg: " + onlineUpdates()});
        const QString text =
            QCoreApplication::translate("Vtl15::Vtl15CwsMain", qPrintable(expectedMessage));
        QVERIFY2(answers.texts.value(0).contains(text), qPrintable(answers.texts.value(0)));
        bool firmware = false;
        for (const QString& path : m_server.requests().mid(requestsBefore))
            firmware = firmware || path.startsWith("FIRMWARE_UPDATES/");
        QCOMPARE(firmware, firmwareAsked);
    }

    // A newer firmware of a model outside the automatic-download list is registered without a
    // download; one of a listed model is downloaded with its progress over the window.
    void firmwareIsDownloadedForTheChosenModels()
    {
        const QByteArray image(3000, 'r');
        const QByteArray root = m_server.rootUrl().toString().toLatin1();
        // Publishes one firmware version in three files: the list line "model|hardware|version",
        // the model's own file "version|address|digest", and the image. The digest is computed
        // from the image, so the download passes the check.
        auto announce = [&](const QByteArray& version) {
            m_server.setFile("FIRMWARE_UPDATES/" + applicationVersion().toString(),
                             "OQT-R35|HWg|" + version + "\n");
            m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg",
                             version + "|" + root + "files/r35-" + version + ".pqf|"
                                 + Updates::SingleFileDownloader::md5Hex(image) + "\n");
            m_server.setFile("files/r35-" + version + ".pqf", image);
        };
        // Runs the update command and tells whether the download's progress dialog was seen with
        // its title. ModalAnswers skips progress dialogs and they close by themselves, so a poll
        // of its own looks for it every 5 ms while the command runs.
        auto progressShown = [this] {
            bool seen = false;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (auto* progress =
                        window().findChild<QProgressDialog*>("firmwareDownloadProgress"))
                    seen = seen || progress->windowTitle() == translated("DOWNLOADING_FIRMWARE");
            });
            poll.start(5);
            ModalAnswers answers([](QDialog* dialog) { dialog->accept(); });
            action("actionOnlineUpdate")->trigger();
            return seen;
        };
        offer(applicationVersion().toString());
        updates().setFirmware(true);
        // Slows the server, so that the progress dialog stays open long enough for the poll to
        // find it.
        m_server.setTrickle(500, 40);
        // The key has the hardware name in lower case, although the list announces it as "HWg".
        const Updates::Analyzer key(5, "hwg");

        announce("1.70.0");
        QVERIFY(
            Updates::FirmwareUpdateSettings().setAutomaticDownload(Updates::AnalyzerModelSet()));
        QVERIFY(!progressShown());
        // A separate object, loaded after the command has finished, so it shows what was really
        // stored.
        Updates::FirmwareDatabase database;
        database.load();
        QVERIFY(database.contains(key, Vtl15CmgVersion(1, 70, 0)));
        QVERIFY(!database.isDownloaded(key, Vtl15CmgVersion(1, 70, 0)));

        // Newer than the 1.70.0 registered above, so it counts as news again, now with every model
        // chosen for automatic download.
        announce("1.71.0");
        Updates::AnalyzerModelSet all;
        all.setAll(true);
        QVERIFY(Updates::FirmwareUpdateSettings().setAutomaticDownload(all));
        QVERIFY(progressShown());
        // Full speed again for the tests that follow.
        m_server.setTrickle(0, 0);
        // The object still holds the state of the first round until it is loaded again.
        database.load();
        QVERIFY(database.isDownloaded(key, Vtl15CmgVersion(1, 71, 0)));
    }

    // A firmware folder that cannot be made keeps nothing of the check: the user is told.
    void firmwareFolderThatCannotBeMadeIsTold()
    {
        offer(applicationVersion().toString());
        updates().setFirmware(true);
        m_server.setFile("FIRMWARE_UPDATES/" + applicationVersion().toString(),
                         "OQT-R35|HWg|1.80.0\n");
        QString folder = Updates::firmwareDirectory();
        // The directory's name ends with a separator, which is cut off so that the path can also
        // name a plain file.
        folder.chop(1);
        QVERIFY(QDir(folder).removeRecursively());
        // A plain file of the same name keeps the folder from being made.
        QVERIFY(writeFile(folder, "not a folder"));
        ModalAnswers answers([](QDialog* dialog) { dialog->accept(); });
        action("actionOnlineUpdate")->trigger();
        // Removed before the comparisons, so that later checks can make the folder even if this
        // test fails.
        QFile::remove(folder);
        QCOMPARE(answers.shown.size(), 2);
        QVERIFY(answers.texts.at(1).contains(QCoreApplication::translate(
            "Vtl15::Vtl15CwsMain", "Cannot access firmware directory")));
    }

    void declinedOfferIsRememberedWhenAsked_data()
    {
        QTest::addColumn<bool>("dontAskAgain");
        QTest::addColumn<QString>("stored");
        QTest::newRow("don't ask again") << true << "4.10.0";
        // The stored 4.9.0 is not kept: declining without the tick leaves 0.0.0.
        QTest::newRow("ask again") << false << "0.0.0";
    }

    void declinedOfferIsRememberedWhenAsked()
    {
        QFETCH(bool, dontAskAgain);
        QFETCH(QString, stored);
        // 4.10.0 is newer than 4.7.1 (and than 4.9.0): the versions compare as numbers.
        offer("4.10.0");
        // Older than the offered version, so it does not suppress the offer.
        updates().setIgnoredUpdateVersion("4.9.0");
        // The box is set before reject(), so its state is already there when the dialog ends. Any
        // other kind of dialog is left unanswered.
        ModalAnswers answers([dontAskAgain](QDialog* dialog) {
            if (auto* question = qobject_cast<Vtl::NewVersionDialog*>(dialog)) {
                question->findChild<QCheckBox*>()->setChecked(dontAskAgain);
                question->reject();
            }
        });
        // Called directly with the stored version, because the menu command ignores none.
        QCOMPARE(window().checkProgramUpdate(Vtl15CwsMain::ignoredUpdateVersion()),
                 int(Vtl15CwsMain::ProgramUpdate_Skipped));
        QCOMPARE(answers.shown.size(), 1);
        QCOMPARE(updates().ignoredUpdateVersion(), stored);
    }

    void ignoredVersionIsNotOfferedAtStart()
    {
        offer("4.10.0");
        updates().setIgnoredUpdateVersion("4.10.0");
        ModalAnswers answers([](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(window().checkProgramUpdate(Vtl15CwsMain::ignoredUpdateVersion()),
                 int(Vtl15CwsMain::ProgramUpdate_Skipped));
        QVERIFY(answers.shown.isEmpty());
        // The command ignores nothing: the offer is made.
        QCOMPARE(window().checkProgramUpdate(Vtl15CmgVersion()),
                 int(Vtl15CwsMain::ProgramUpdate_Skipped));
        // Both calls return Skipped, the first for the ignored version and the second for the
        // declined offer; only the number of dialogs tells them apart.
        QCOMPARE(answers.shown.size(), 1);
    }

    // The start-up check and the command both ask a slow server, the start-up first: the user
    // is offered the new version once, by the command, and not again by the start-up's answer
    // (which arrives while the command still waits for its own, or after).
    void startUpCheckBesideTheCommandOffersOnce()
    {
        offer("4.10.0");
        updates().setEnabled(true);
        updates().setFirmware(false);
        // No version is ignored, so neither the check nor the command has that reason to stay
        // silent.
        updates().setIgnoredUpdateVersion("0.0.0");
        m_server.setTrickle(8, 30);
        const int requestsBefore = m_server.requests().size();
        startStartupUpdateCheck(&window());
        const QList<Vtl::StartupUpdateCheck*> checks =
            window().findChildren<Vtl::StartupUpdateCheck*>();
        QVERIFY(!checks.isEmpty());
        // Takes the newest check over from the window. Deleting a QObject removes it from its
        // parent, so the window does not delete it a second time.
        std::unique_ptr<Vtl::StartupUpdateCheck> check(checks.last());
        // Waits until the start-up check's request has reached the server, which fixes the order:
        // the command is triggered second.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() > requestsBefore,
                                 VtlTest::kWaitTimeoutMs);
        ModalAnswers answers([](QDialog* dialog) { dialog->reject(); });
        action("actionOnlineUpdate")->trigger();
        m_server.setTrickle(0, 0);
        // The count below is meaningful only once the start-up check has ended and can announce
        // nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(!check->isRunning(), VtlTest::kWaitTimeoutMs);
        // What the check announced last reaches the window.
        QCoreApplication::processEvents();
        QCOMPARE(answers.shown.size(), 1);
        QVERIFY(answers.shown.at(0).startsWith("Vtl::NewVersionDialog"));
        // Both really asked the server, so the single offer is not due to one of them having
        // stayed out.
        QCOMPARE(m_server.requests().mid(requestsBefore).count("Vtl_UPDATES"), 2);
    }

    void installerWithAWrongDigestIsNotStarted()
    {
        // A digest that does not match the small script published in initTestCase().
        offer("4.10.0", "0123456789abcdef0123456789abcdef");
        updates().setFirmware(true);
        const int requestsBefore = m_server.requests().size();
        // Accepts all three dialogs in turn: the offer, the failure and the final message.
        ModalAnswers answers([](QDialog* dialog) { dialog->accept(); });
        action("actionOnlineUpdate")->trigger();
        QCOMPARE(answers.shown.size(), 3);
        QVERIFY(answers.shown.at(0).startsWith("Vtl::NewVersionDialog"));
        QVERIFY(answers.shown.at(1).startsWith("Vtl::NewVersionInstallationFailureDialog"));
        QCOMPARE(answers.shown.at(2), "Vtl15::Vtl15Cdg: " + onlineUpdates());
        QVERIFY(answers.texts.at(2).contains(
            QCoreApplication::translate("Vtl15::Vtl15CwsMain", "UPDATE_FAILED")));
        // The installer was requested, so the failure arose after the download and not before it.
        QVERIFY(m_server.requests().mid(requestsBefore).contains("files/Vantrel-installer.sh"));
        // The firmware option is on, yet a failed program update must not go on to the firmware.
        for (const QString& path : m_server.requests().mid(requestsBefore))
            QVERIFY(!path.startsWith("FIRMWARE_UPDATES/"));
    }
};

// The class uses Q_OBJECT inside a source file, so its meta-object code has to be included here as
// well.
VTL_TEST_MAIN(TstMainWindowActions)

#include "tst_mainwindowactions.moc"
