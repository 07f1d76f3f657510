// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney
// The norm editor as the user reaches it from the main window: in the program options, on the
// recording defaults and norms page, the harmonics editor of a micro-installations norm shows its
// current tab, and there the user picks the current harmonics' week interval and finds the
// odd-order limits table editable.
#include "INormDefinition.h"
#include "NormItemDefinition.h"
#include "NormTracker.h"
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

using namespace Vtl15;

namespace {

const QString kMicroNorm = QStringLiteral("microinstallations_50kW.xml");
constexpr int kCurrentTab = 1;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// The item of the norm file below the countries of the catalogue tree; invalid when absent.
QModelIndex normItem(const QAbstractItemModel* model, const QModelIndex& parent,
                     const QString& file)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const auto* definition =
            static_cast<const Norms::INormDefinition*>(index.internalPointer());
        if (definition && definition->kind() == Norms::INormDefinition::Kind_Item
            && static_cast<const Norms::NormItemDefinition*>(definition)->file() == file)
            return index;
        const QModelIndex below = normItem(model, index, file);
        if (below.isValid())
            return below;
    }
    return {};
}

// Clicks the entry once it is laid out in the tree's viewport.
bool clickEntry(QTreeView* tree, const QModelIndex& entry)
{
    tree->scrollTo(entry);
    if (!QTest::qWaitFor(
            [tree, entry] {
                const QRect rect = tree->visualRect(entry);
                return rect.isValid() && tree->viewport()->rect().contains(rect.center());
            },
            VtlTest::kWaitTimeoutMs))
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(entry).center());
    return true;
}

} // namespace

class TstUserJobNormEditor : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobNormEditor(VtlTest::JourneyProgram&) { }

private slots:
    void microInstallationsCurrentLimitsEdited()
    {
        ui()->mainWindow()->action(QStringLiteral("actionConfiguration"))->trigger();
        Vtl15CwiConfiguration* window = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(ui()->configScreen()
                                     && (window = ui()->configScreen()->configuration())
                                     && window->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        QAction* norms = window->findChild<QAction*>(QStringLiteral("actionTB2"));
        QVERIFY(norms && norms->isEnabled());
        norms->trigger();
        Vtl15CdfSettings* page = window->settingsPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->treeView() && page->treeView()->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        QTreeView* tree = page->treeView();

        // The norm's entry, opened, and its editor tab that shows the harmonics editor.
        const QModelIndex item = normItem(tree->model(), QModelIndex(), kMicroNorm);
        QVERIFY(item.isValid());
        for (QModelIndex above = item.parent(); above.isValid(); above = above.parent())
            tree->expand(above);
        tree->expand(item);
        bool shown = false;
        for (int row = 0; row < tree->model()->rowCount(item) && !shown; ++row) {
            QVERIFY(clickEntry(tree, tree->model()->index(row, 0, item)));
            shown = page->stackedWidget()->currentIndex() == Vtl15CdfSettings::Page_Harmonics;
        }
        QVERIFY(shown);
        QCOMPARE(NormTracker::instance()->currentItem()->file(), kMicroNorm);
        auto* editor = qobject_cast<Vtl15CwvStandardHarmonics*>(
            page->editor(Vtl15CdfSettings::Page_Harmonics));
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), VtlTest::kWaitTimeoutMs);

        // The current tab, clicked: it opens, and what it holds takes the user's input.
        QTabWidget* tabs = editor->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(kCurrentTab).center());
        QCOMPARE(tabs->currentIndex(), kCurrentTab);
        auto* week = editor->findChild<QRadioButton*>(
            QStringLiteral("radioButtonCurrentHarmonicsTimeIntervalWeek"));
        QVERIFY(week && week->isVisible());
        QVERIFY(!week->isChecked());
        QTest::mouseClick(week, Qt::LeftButton, {}, QPoint(4, week->height() / 2));
        QVERIFY(week->isChecked());
        auto* odd = editor->findChild<QTableWidget*>(QStringLiteral("tableLimitsOddHarmonics"));
        QVERIFY(odd && odd->isVisible() && odd->isEnabled());

        window->findChild<QToolButton*>(QStringLiteral("toolButton_cancel"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);
    }
};

VTL_JOURNEY_MAIN(TstUserJobNormEditor)
#include "tst_userjobnormeditor.moc"
