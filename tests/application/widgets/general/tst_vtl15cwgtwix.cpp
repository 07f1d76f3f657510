// ctest-labels: gui
// ctest-links: vtl_agents_core vtl_models_catalogue
// The point-entry panel and its two configuration menus: one selection at a time, the menus'
// selection and announcement rules, the forwarding by menu index and its warnings, the icons,
// and one point's settings copied onto another through the copy file.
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

#include <QtCore/QFile>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

namespace {

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

QTreeWidgetItem* page(Vtl15CwgConfigurationMenu* menu, int top, int entry)
{
    return menu->treeWidget()->topLevelItem(top)->child(entry);
}

} // namespace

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

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstVtl15CwgTwix::oneMenuSelectedAtATime()
{
    Vtl15CwgTwix twix;
    QSignalSpy local(&twix, &Vtl15CwgTwix::signalLocalSelected);
    QSignalSpy remote(&twix, &Vtl15CwgTwix::signalRemoteSelected);
    twix.selectLocalFirstPoint();
    QCOMPARE(local.size(), 1);
    QCOMPARE(local.at(0), (QVariantList{1, -1}));
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->isSelected());
    QCOMPARE(twix.localMenu()->treeWidget()->currentItem(),
             twix.localMenu()->treeWidget()->topLevelItem(1));
    QCOMPARE(twix.currentLocalPoint().number(), 1);

    twix.remoteMenu()->selectItem(2, 3);
    QCOMPARE(remote.size(), 1);
    QCOMPARE(remote.at(0), (QVariantList{2, 3}));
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
    menu.treeWidget()->setCurrentItem(page(&menu, 2, 4));
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenu::signalItemChanged);
    menu.setEntryEnabled(point(2), 1, false);
    QCOMPARE(changed.size(), 0);
    menu.setEntryEnabled(point(2), 4, false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QVariantList{2, -1}));
    QCOMPARE(menu.currentEntry(), qMakePair(2, -1));
}

void TstVtl15CwgTwix::disabledPageIsNotAnnounced()
{
    Vtl15CwgConfigurationMenu menu;
    menu.setEntryEnabled(point(1), 2, false);
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenu::signalItemChanged);
    menu.slotItemActivated(page(&menu, 1, 2), 0);
    QCOMPARE(changed.size(), 0);
    menu.slotItemActivated(page(&menu, 1, 3), 0);
    QCOMPARE(changed.at(0), (QVariantList{1, 3}));
}

void TstVtl15CwgTwix::forwardingByMenuIndex()
{
    Vtl15CwgTwix twix;
    twix.setPointHidden(Vtl15CwgTwix::kRemoteMenu, point(3), true);
    QVERIFY(twix.isPointHidden(Vtl15CwgTwix::kRemoteMenu, point(3)));
    QVERIFY(!twix.isPointHidden(Vtl15CwgTwix::kLocalMenu, point(3)));
    twix.setPointDisabled(Vtl15CwgTwix::kLocalMenu, point(2), true);
    QVERIFY(!(twix.localMenu()->treeWidget()->topLevelItem(2)->flags() & Qt::ItemIsEnabled));

    // An unknown menu changes nothing (setPointDisabled without a warning).
    twix.localMenu()->treeWidget()->expandAll();
    QTest::ignoreMessage(QtWarningMsg, "invalid argument: 2");
    twix.collapseAll(2);
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->isExpanded());
    twix.setPointDisabled(5, point(1), true);
    QVERIFY(twix.localMenu()->treeWidget()->topLevelItem(1)->flags() & Qt::ItemIsEnabled);
}

void TstVtl15CwgTwix::pointIconsByState()
{
    QCOMPARE(Vtl15CwgConfigurationMenu::pointIconFile(1, 0),
             QStringLiteral(":/pixmaps/modules/configuration/menu/"
                            "configure_registration_point_green_1.png"));
    QCOMPARE(Vtl15CwgConfigurationMenu::pointIconFile(4, 3),
             QStringLiteral(":/pixmaps/modules/configuration/menu/"
                            "configure_registration_point_red_4.png"));
    Vtl15CwgTwix twix;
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
    QVERIFY(!sendSelected->isEnabled());
    QSignalSpy all(&twix, &Vtl15CwgTwix::signalSendAll);
    QSignalSpy received(&twix, &Vtl15CwgTwix::signalReceive);
    sendAll->click();
    receive->click();
    QCOMPARE(all.size(), 1);
    QCOMPARE(received.size(), 1);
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
    QVERIFY(installProgramModels(false));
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
    menu.selectItem(1, -1);
    menu.slotCopySelected();
    QVERIFY(QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    menu.selectItem(3, -1);
    menu.slotPasteSelected();
    QCOMPARE(int(local.measurementPoint(point(3)).general().averagingCode()), 4);
    menu.clearCopyBuffer();
    QVERIFY(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
}

QTEST_MAIN(TstVtl15CwgTwix)
#include "tst_vtl15cwgtwix.moc"
