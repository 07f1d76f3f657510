// ctest-labels: gui
// ctest-links: vtl_agents_core vtl_models_catalogue
// The point-entry panel and its two configuration menus: one selection at a time, the menus'
// selection and announcement rules, the forwarding by menu index and its warnings, the icons,
// and one point's settings copied onto another through the copy file: a failed copy or paste is
// told and offers no paste, a menu's copy replaced by another menu's is not pasted, the copy file
// is the running program's own, and each context menu goes once it is closed.
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15IasSettingsDocuments.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

namespace {

// Points are counted from 1, and the same number is the index of the point's top-level item in the
// menu tree.
Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// Top-level item 0 is the general settings and the points follow from 1; entry is the index of a
// page below its item. Both must exist, since the lookup is not checked.
QTreeWidgetItem* page(Vtl15CwgConfigurationMenu* menu, int top, int entry)
{
    return menu->treeWidget()->topLevelItem(top)->child(entry);
}

// Every point of the locally edited document of the program's settings presenter on the R35,
// point 1 averaging over code 4 and point 3 over code 5.
Vtl15Cps& preparedLocal()
{
    // This is a reference to the document that the whole program shares, so changes outlast a
    // test. Tests that rely on its values call this function first to set them again.
    Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
    const Vtl15IpsAnalyzerCapabilities* r35 =
        Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R35"));
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        local.measurementPoint(number).general().setAnalyzer(r35);
    // The two codes differ so that a paste from point 1 onto point 3 is seen as a change from 5 to
    // 4, and a refused one as a 5 that stayed.
    local.measurementPoint(point(1)).general().setAveragingTime(4);
    local.measurementPoint(point(3)).general().setAveragingTime(5);
    return local;
}

int averagingOf(const Vtl15Cps& document, int number)
{
    // The cast gives both sides of a QCOMPARE the same type, which the macro requires.
    return int(document.measurementPoint(point(number)).general().averagingCode());
}

// Returns the newest message box below the menu, or null if nothing was told. This works because
// the menu's slots return while their box is still open and do not wait for an answer.
QMessageBox* toldFailure(QWidget* menu)
{
    const QList<QMessageBox*> boxes = menu->findChildren<QMessageBox*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// The entries of the context menu that a right-click on the current item opens.
QStringList contextMenuEntries(Vtl15CwgConfigurationMenu& menu)
{
    const QRect item = menu.treeWidget()->visualItemRect(menu.treeWidget()->currentItem());
    // The request is emitted by hand at the item's centre, so no real right-click or window
    // position is needed.
    emit menu.treeWidget()->customContextMenuRequested(item.center());
    QStringList entries;
    // A closed menu may live on until the event loop deletes it, so the last one found is taken as
    // the one just opened.
    const QList<QMenu*> menus = menu.findChildren<QMenu*>();
    if (menus.isEmpty())
        return entries;
    // A disabled entry is marked " (off)", so one comparison of string lists covers the texts,
    // their order and their state.
    for (const QAction* action : menus.last()->actions())
        entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    menus.last()->close();
    return entries;
}

} // namespace

// The tests share the program's settings document and the single copy file. The functions run
// around each test install the document and remove the file, and the redirected user folders keep
// the file out of the real ones.
class TstVtl15CwgTwix : public QObject
{
    Q_OBJECT

private slots:
    void oneMenuSelectedAtATime();
    void selectItemRules_data();
    void selectItemRules();
    void disablingTheCurrentPageMovesToItsPoint();
    void disabledPageIsNotAnnounced();
    void forwardingByMenuIndex();
    void pointIconsByState();
    void sendButtonsTurnIntoSignals();
    void copiedPointPastesOntoAnother();
    void copyFileIsTheProgramsOwn();
    void failedCopyIsToldAndOffersNoPaste();
    void failedPasteIsTold();
    void anotherMenusCopyIsNotPasted();
    void contextMenuGoesOnceClosed();
    void contextMenuNeedsTheFirstTwoPointsAndAConfiguration_data();
    void contextMenuNeedsTheFirstTwoPointsAndAConfiguration();

    // Qt Test recognises these three by name, wherever they are declared: the first runs once
    // before all tests, the other two around every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

private:
    // As a member it exists before the first test and until after the last, so each copy file path
    // lies inside the temporary folder.
    VtlTest::TemporaryUserFolders m_folders;
};

void TstVtl15CwgTwix::oneMenuSelectedAtATime()
{
    Vtl15CwgTwix twix;
    QSignalSpy local(&twix, &Vtl15CwgTwix::signalLocalSelected);
    QSignalSpy remote(&twix, &Vtl15CwgTwix::signalRemoteSelected);
    twix.selectLocalFirstPoint();
    QCOMPARE(local.size(), 1);
    // The pair is the index of the top-level item and of the page below it; -1 stands for the item
    // itself without a page.
    QCOMPARE(local.at(0), (QVariantList{1, -1}));
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->isSelected());
    QCOMPARE(twix.localMenu()->treeWidget()->currentItem(),
             twix.localMenu()->treeWidget()->topLevelItem(1));
    QCOMPARE(twix.currentLocalPoint().number(), 1);

    twix.remoteMenu()->selectItem(2, 3);
    QCOMPARE(remote.size(), 1);
    QCOMPARE(remote.at(0), (QVariantList{2, 3}));
    // Selecting in the remote menu has to clear the local selection silently: a local announcement
    // here would make the owner switch back.
    QCOMPARE(local.size(), 1);
    QVERIFY(twix.localMenu()->treeWidget()->selectedItems().isEmpty());
}

void TstVtl15CwgTwix::selectItemRules_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("becomesCurrent");
    QTest::newRow("a point item") << 3 << -1 << true << true;
    // A page is announced, but the item that was current before stays current, so the entry
    // reported and the current entry can differ.
    QTest::newRow("a page keeps the current item") << 2 << 3 << true << false;
    QTest::newRow("no such item") << 7 << -1 << false << false;
    QTest::newRow("no such page") << 2 << 9 << false << false;
}

void TstVtl15CwgTwix::selectItemRules()
{
    QFETCH(int, top);
    QFETCH(int, entry);
    QFETCH(bool, announced);
    QFETCH(bool, becomesCurrent);
    Vtl15CwgConfigurationMenu menu;
    // Starting on the general settings makes an unchanged current entry recognisable as (0, -1).
    menu.selectItem(0, -1);
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenu::signalItemChanged);
    menu.selectItem(top, entry);
    QCOMPARE(changed.size(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(changed.at(0), (QVariantList{top, entry}));
    QCOMPARE(menu.currentEntry(), becomesCurrent ? qMakePair(top, -1) : qMakePair(0, -1));
}

void TstVtl15CwgTwix::disablingTheCurrentPageMovesToItsPoint()
{
    Vtl15CwgConfigurationMenu menu;
    // The page is made current through the tree, because selectItem would select it without doing
    // so.
    menu.treeWidget()->setCurrentItem(page(&menu, 2, 4));
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenu::signalItemChanged);
    // Disabling a page that is not current must not move anything, so no signal is expected yet.
    menu.setEntryEnabled(point(2), 1, false);
    QCOMPARE(changed.size(), 0);
    menu.setEntryEnabled(point(2), 4, false);
    // The current page cannot stay current once disabled. The menu goes up to the page's point and
    // says so once, so that the owner can leave the page.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QVariantList{2, -1}));
    QCOMPARE(menu.currentEntry(), qMakePair(2, -1));
}

void TstVtl15CwgTwix::disabledPageIsNotAnnounced()
{
    Vtl15CwgConfigurationMenu menu;
    menu.setEntryEnabled(point(1), 2, false);
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenu::signalItemChanged);
    // The slot is called directly, past the tree, which means the menu itself has to check whether
    // the page is enabled.
    menu.slotItemActivated(page(&menu, 1, 2), 0);
    QCOMPARE(changed.size(), 0);
    // An enabled page beside it is announced, which shows that the silence before came from the
    // disabling.
    menu.slotItemActivated(page(&menu, 1, 3), 0);
    QCOMPARE(changed.at(0), (QVariantList{1, 3}));
}

void TstVtl15CwgTwix::forwardingByMenuIndex()
{
    Vtl15CwgTwix twix;
    // The same point is asked for in both menus to show that the index picks one menu only.
    twix.setPointHidden(Vtl15CwgTwix::kRemoteMenu, point(3), true);
    QVERIFY(twix.isPointHidden(Vtl15CwgTwix::kRemoteMenu, point(3)));
    QVERIFY(!twix.isPointHidden(Vtl15CwgTwix::kLocalMenu, point(3)));
    twix.setPointDisabled(Vtl15CwgTwix::kLocalMenu, point(2), true);
    QVERIFY(!(twix.localMenu()->treeWidget()->topLevelItem(2)->flags() & Qt::ItemIsEnabled));

    // An unknown menu changes nothing (setPointDisabled without a warning).
    twix.localMenu()->treeWidget()->expandAll();
    // The expected warning has to be registered before the call; the test fails if it never comes.
    QTest::ignoreMessage(QtWarningMsg, "invalid argument: 2");
    twix.collapseAll(2);
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->isExpanded());
    twix.setPointDisabled(5, point(1), true);
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->flags() & Qt::ItemIsEnabled);
}

void TstVtl15CwgTwix::pointIconsByState()
{
    // The first argument is the point, which ends the file name, and the second is the state,
    // which picks the colour: (1, 0) is green for point 1 and (4, 3) is red for point 4.
    QCOMPARE(Vtl15CwgConfigurationMenu::pointIconFile(1, 0),
             QStringLiteral(":/pixmaps/modules/configuration/menu/"
                            "configure_registration_point_green_1.png"));
    QCOMPARE(Vtl15CwgConfigurationMenu::pointIconFile(4, 3),
             QStringLiteral(":/pixmaps/modules/configuration/menu/"
                            "configure_registration_point_red_4.png"));
    Vtl15CwgTwix twix;
    // The warning names the argument that was refused: here the state 7, in the second case the
    // menu 3.
    QTest::ignoreMessage(QtWarningMsg, "invalid argument: 7");
    twix.setPointIcon(Vtl15CwgTwix::kLocalMenu, point(2), 7);
    QTest::ignoreMessage(QtWarningMsg, "invalid argument: 3");
    twix.setPointIcon(3, point(2), 1);
}

void TstVtl15CwgTwix::sendButtonsTurnIntoSignals()
{
    Vtl15CwgTwix twix;
    auto* sendSelected = twix.findChild<QToolButton*>(QStringLiteral("toolButton_sendSelected"));
    auto* sendAll = twix.findChild<QToolButton*>(QStringLiteral("toolButton_sendAll"));
    auto* receive = twix.findChild<QToolButton*>(QStringLiteral("toolButton_receive"));
    QVERIFY(sendSelected && sendAll && receive);
    // Nothing is selected in a new panel, so there is nothing that this button could send.
    QVERIFY(!sendSelected->isEnabled());
    QSignalSpy all(&twix, &Vtl15CwgTwix::signalSendAll);
    QSignalSpy received(&twix, &Vtl15CwgTwix::signalReceive);
    sendAll->click();
    receive->click();
    QCOMPARE(all.size(), 1);
    QCOMPARE(received.size(), 1);
    // Only what needs the remote side goes off; the local tree stays usable.
    twix.setRemoteEnabled(false);
    QVERIFY(!sendAll->isEnabled() && !receive->isEnabled());
    QVERIFY(!twix.remoteMenu()->treeWidget()->isEnabled());
    QVERIFY(twix.localMenu()->treeWidget()->isEnabled());
    // Each shortcut on one button: Alt+S sends all, the selected configuration has none.
    QCOMPARE(sendAll->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    QVERIFY(sendSelected->shortcut().isEmpty());
}

void TstVtl15CwgTwix::copiedPointPastesOntoAnother()
{
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
    Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
    const Vtl15IpsAnalyzerCapabilities* r35 =
        Vtl15CmgModelCatalogue::instance().analyzerByName(QStringLiteral("OQT-R35"));
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        local.measurementPoint(number).general().setAnalyzer(r35);
    local.measurementPoint(point(1)).general().setAveragingTime(4);
    local.measurementPoint(point(3)).general().setAveragingTime(5);

    Vtl15CwgConfigurationMenu menu;
    // Copy and paste act on the selection, so each is preceded by choosing its point.
    menu.selectItem(1, -1);
    menu.slotCopySelected();
    QVERIFY(QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    menu.selectItem(3, -1);
    menu.slotPasteSelected();
    // Point 3 had code 5 and now has the 4 of point 1, in the program's document itself and not in
    // a copy of it.
    QCOMPARE(int(local.measurementPoint(point(3)).general().averagingCode()), 4);
    menu.clearCopyBuffer();
    // Clearing removes the file as well, not just the menu's memory of it.
    QVERIFY(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
}

void TstVtl15CwgTwix::initTestCase()
{
    // The catalogue needs its models before an analyzer can be found by name. If this fails, Qt
    // Test runs none of the tests.
    QVERIFY(installProgramModels(false));
}

void TstVtl15CwgTwix::init()
{
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
}

void TstVtl15CwgTwix::cleanup()
{
    // This also runs after a failed test, so a document or copy left by one test cannot reach the
    // next.
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    QFileInfo copy(Vtl15CwgConfigurationMenu::copyFilePath());
    // Some tests put a folder in the file's place, and a folder cannot be removed as a file. When
    // neither is there, the remove below just returns false.
    if (copy.isDir())
        QDir(copy.absoluteFilePath()).removeRecursively();
    QFile::remove(copy.absoluteFilePath());
}

void TstVtl15CwgTwix::copyFileIsTheProgramsOwn()
{
    const QString path = Vtl15CwgConfigurationMenu::copyFilePath();
    QVERIFY(path.startsWith(m_folders.path()));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("pointSettingsCopy.tmp"));
    // Another running program has another process number, so another file.
    QCOMPARE(QFileInfo(path).dir().dirName(), QString::number(QCoreApplication::applicationPid()));
    {
        Vtl15CwgConfigurationMenu menu;
        menu.selectItem(1, -1);
        menu.slotCopySelected();
        QVERIFY(QFile::exists(path));
    }
    // Leaving the block destroys the menu, which has to take its copy file and then the folder
    // made for it along.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

void TstVtl15CwgTwix::failedCopyIsToldAndOffersNoPaste()
{
    Vtl15Cps& local = preparedLocal();
    // A folder where the file should go: nothing can be written there.
    QVERIFY(QDir().mkpath(Vtl15CwgConfigurationMenu::copyFilePath()));
    Vtl15CwgConfigurationMenu menu;
    menu.show();
    menu.selectItem(1, -1);
    // Only the start of the warning is fixed, as the rest depends on the reason for the failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to copy point settings:"));
    menu.slotCopySelected();
    QMessageBox* told = toldFailure(&menu);
    QVERIFY(told);
    QVERIFY(told->text().contains(QStringLiteral("Configuration No. 1")));
    told->close();
    // A failed copy must leave the menu without a copy, or a later paste would be offered with
    // nothing behind it.
    QVERIFY(!menu.hasCopy());
    QCOMPARE(contextMenuEntries(menu), QStringList({"Copy", "Paste (off)"}));
    menu.selectItem(3, -1);
    // The slot is called although the entry is off, so it has to refuse by itself; point 3 keeps
    // its 5.
    menu.slotPasteSelected();
    QCOMPARE(averagingOf(local, 3), 5);
}

void TstVtl15CwgTwix::failedPasteIsTold()
{
    Vtl15Cps& local = preparedLocal();
    Vtl15CwgConfigurationMenu menu;
    menu.show();
    menu.selectItem(1, -1);
    menu.slotCopySelected();
    QVERIFY(menu.hasCopy());
    QVERIFY(!toldFailure(&menu));
    // The copy became unreadable between the copy and the paste.
    const QString path = Vtl15CwgConfigurationMenu::copyFilePath();
    // The file goes first, as no folder can be made under a name still in use. The menu still
    // believes that it has a copy, so the paste is really attempted.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    menu.selectItem(3, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to paste point settings:"));
    menu.slotPasteSelected();
    QMessageBox* told = toldFailure(&menu);
    QVERIFY(told);
    // The message names the point that was to be changed, 3, not the copied point 1.
    QVERIFY(told->text().contains(QStringLiteral("Configuration No. 3")));
    QCOMPARE(averagingOf(local, 3), 5);
}

void TstVtl15CwgTwix::anotherMenusCopyIsNotPasted()
{
    Vtl15Cps& local = preparedLocal();
    Vtl15CwgConfigurationMenu first;
    first.show();
    first.selectItem(1, -1);
    first.slotCopySelected();
    {
        Vtl15CwgConfigurationMenu second;
        second.show();
        second.selectItem(3, -1);
        // Both menus write to the same path, so this replaces the copy of the first menu.
        second.slotCopySelected();
        QVERIFY(second.hasCopy());
        // The first menu would paste point 3's settings under the name of point 1.
        QVERIFY(!first.hasCopy());
        QCOMPARE(contextMenuEntries(first), QStringList({"Copy", "Paste (off)"}));
        // Point 2 is not given an averaging code by the preparation, so its present value is noted
        // instead of assuming one.
        const int before = averagingOf(local, 2);
        first.selectItem(2, -1);
        first.slotPasteSelected();
        QCOMPARE(averagingOf(local, 2), before);
        // The paste entry names the copied point, here 3, so the user can see where the settings
        // come from.
        QCOMPARE(contextMenuEntries(second), QStringList({"Copy", "Paste (Configuration No. 3)"}));
    }
    // The second menu took its own copy with it.
    QVERIFY(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    // With the second menu gone, the first can copy again and become the owner of the file.
    first.selectItem(1, -1);
    first.slotCopySelected();
    {
        // A menu that copied nothing leaves the other's copy alone.
        Vtl15CwgConfigurationMenu idle;
    }
    QVERIFY(QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    first.selectItem(4, -1);
    first.slotPasteSelected();
    // Point 4 receives the 4 of point 1, so the copy survived the idle menu's end and can still be
    // read.
    QCOMPARE(averagingOf(local, 4), 4);
}

void TstVtl15CwgTwix::contextMenuGoesOnceClosed()
{
    preparedLocal();
    Vtl15CwgConfigurationMenu menu;
    // The item needs a visible rectangle, because its centre is where the context menu is
    // requested.
    menu.resize(310, 400);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.selectItem(1, -1);
    const QRect item = menu.treeWidget()->visualItemRect(menu.treeWidget()->currentItem());
    // Round 0 closes the menu with Escape and the other two by choosing an entry. A menu left over
    // from one round would make the count in the next one 2.
    for (int round = 0; round < 3; ++round) {
        emit menu.treeWidget()->customContextMenuRequested(item.center());
        QCOMPARE(menu.findChildren<QMenu*>().size(), 1);
        QMenu* context = menu.findChildren<QMenu*>().first();
        QTRY_VERIFY(context->isVisible());
        if (round == 0) {
            QTest::keyClick(context, Qt::Key_Escape);
        } else {
            // "Copy", the first entry.
            context->setActiveAction(context->actions().first());
            QTest::keyClick(context, Qt::Key_Return);
        }
        // The deletion may wait for the event loop, so the check is repeated until the count is
        // zero or the time runs out.
        QTRY_COMPARE(menu.findChildren<QMenu*>().size(), 0);
    }
    // The rounds that chose the first entry also had to carry it out, although their menu was on
    // its way to deletion.
    QVERIFY(menu.hasCopy());
}

void TstVtl15CwgTwix::contextMenuNeedsTheFirstTwoPointsAndAConfiguration_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("entry");
    // 0 hides nothing; other values are the number of the point to hide.
    QTest::addColumn<int>("hiddenPoint");
    QTest::addColumn<QStringList>("entries");
    // Nothing has been copied in a new menu, so paste is listed but off.
    const QStringList offered{"Copy", "Paste (off)"};
    QTest::newRow("a configuration") << 3 << -1 << 0 << offered;
    QTest::newRow("the last configuration") << 4 << -1 << 0 << offered;
    QTest::newRow("general settings") << 0 << -1 << 0 << QStringList();
    QTest::newRow("a page") << 2 << 1 << 0 << QStringList();
    // The context menu depends on points 1 and 2 being visible, whichever configuration is
    // selected; hiding point 4 below changes nothing.
    QTest::newRow("Configuration No. 1 hidden") << 3 << -1 << 1 << QStringList();
    QTest::newRow("Configuration No. 2 hidden") << 3 << -1 << 2 << QStringList();
    QTest::newRow("Configuration No. 4 hidden") << 3 << -1 << 4 << offered;
}

void TstVtl15CwgTwix::contextMenuNeedsTheFirstTwoPointsAndAConfiguration()
{
    QFETCH(int, top);
    QFETCH(int, entry);
    QFETCH(int, hiddenPoint);
    QFETCH(QStringList, entries);
    Vtl15CwgConfigurationMenu menu;
    menu.resize(310, 400);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    if (hiddenPoint > 0)
        menu.setPointHidden(point(hiddenPoint), true);
    // A page is selected without becoming current: its point's item stays the current one.
    menu.selectItem(top, -1);
    if (entry >= 0)
        menu.selectItem(top, entry);
    // For the page row the request is made at the point's item, which is still current, yet no
    // menu may open: what counts is the selected page.
    QCOMPARE(contextMenuEntries(menu), entries);
}

QTEST_MAIN(TstVtl15CwgTwix)
#include "tst_vtl15cwgtwix.moc"
