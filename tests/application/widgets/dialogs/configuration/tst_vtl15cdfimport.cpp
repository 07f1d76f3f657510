// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfImport.h"
#include "Vtl15CdfImportExclude.h"
#include "Vtl15CdfImportTimeSettings.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpiConfig.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;
using Editor = Vtl15CdfImportExclude;

namespace {

// The open configuration window as the sub-pages find it: the page under test, or none.
class PageSource final : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    // While page is null the sub-pages get the same answer as with no window open. Otherwise they
    // work on the page's own copy, so a test sees their edits through m_page->importConfig().
    Vtl15CpiConfig* editedImportConfig() override { return page ? &page->importConfig() : nullptr; }
    Vtl15CdfImport* page = nullptr;
};

// Returns a reference, so init() can overwrite the presenter's configuration in place and the
// tests can compare it with the page's working copy. The pointer is dereferenced unchecked: the
// presenter must already hold a configuration.
Vtl15Cpc& committed()
{
    return *Vtl15CagPresenterConfiguration::instance()->configuration();
}

// What a fresh configuration excludes on this platform.
QStringList floppyDrives()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("A:\\"), QStringLiteral("B:\\")};
#else
    return {};
#endif
}

QStringList tableTexts(QTableWidget* table)
{
    QStringList texts;
    // QTableWidget::item() gives null for a cell that was never filled, so this relies on the page
    // putting an item in column 0 of each row.
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 0)->text();
    return texts;
}

// Whether the icon shows the picture of the resource file.
bool showsPicture(const QIcon& icon, const QString& file)
{
    // QIcon has no equality operator, so both icons are rendered at one common size and their
    // pixels compared. The null check comes first to reject an item that carries no icon.
    const QSize size(24, 24);
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(file).pixmap(size).toImage();
}

void clickRow(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // visualItemRect() is in viewport coordinates, so a row scrolled out of view would give a
    // point outside the viewport and the click would miss it. A child row also needs its parent
    // expanded, or it has no rectangle to aim at.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

} // namespace

// The data analysis page: its working copies from the configuration presenter, the excluded
// devices edited through the add, edit and remove panels, the time display choice, the tree's pages, and
// the sub-pages with no configuration window to work on.
class TstVtl15CdfImport : public QObject
{
    Q_OBJECT

    PageSource m_source;
    // Rebuilt by init() before each test function and each data row, so no page state passes from
    // one to the next.
    std::unique_ptr<Vtl15CdfImport> m_page;
    Editor* exclude() { return m_page->excludePage(); }
    QTableWidget* table() { return exclude()->findChild<QTableWidget*>("tableWidget"); }

    // Selects a row and runs one editor with a text.
    void edit(Editor::EditorPage page, int row, const QString& text)
    {
        // A row of -1 leaves the selection alone, which suits the add editor because it needs no
        // selected row.
        if (row >= 0)
            table()->setCurrentCell(row, 0);
        // Indexed by EditorPage, where 0 is add, 1 is edit and 2 is remove. The button numbers do
        // not follow that order: edit opens with pushButton_3 and remove with pushButton_2.
        const char* buttons[] = {"pushButton_1", "pushButton_3", "pushButton_2"};
        exclude()->findChild<QPushButton*>(buttons[page])->click();
        // The table is locked while a panel is open and released when it closes, so the selected
        // row cannot change under an open editor. A failing QVERIFY returns from this helper
        // alone; the calling test still runs on.
        QVERIFY(!table()->isEnabled());
        if (page != Editor::EditorPage_Remove)
            exclude()->editorField(page)->setText(text);
        // A panel takes no empty path: its OK stays disabled, and the user cancels.
        if (page != Editor::EditorPage_Remove && text.isEmpty()) {
            QVERIFY(!exclude()->editorAccept(page)->isEnabled());
            exclude()->editorReject(page)->click();
        } else {
            // Remove also ends here although its data rows pass an empty text, because the text
            // plays no part in a removal.
            exclude()->editorAccept(page)->click();
        }
        QVERIFY(table()->isEnabled());
    }

private slots:
    void init()
    {
        // The presenter is shared by all the tests and reloadTakesThePresentersGroups changes its
        // configuration, so it is reset before the page reads it. The source is given the page
        // before the reload, so that sub-pages filling themselves find the new working copy.
        committed() = Vtl15Cpc();
        EditedConfigurationSource::setInstalled(&m_source);
        m_page.reset(new Vtl15CdfImport);
        m_source.page = m_page.get();
        m_page->reloadFromPresenter();
        m_page->resize(900, 600);
        m_page->show();
        // The tests click with real mouse positions, which need a window that is laid out and on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup()
    {
        // The pointer is cleared before the page is destroyed, so the source cannot hand out a
        // dangling configuration. The source stays installed until the page is gone, and answers
        // null meanwhile.
        m_source.page = nullptr;
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
    }

    // A fresh configuration offers only devices of this platform: the floppy drives where there
    // are drive letters, nothing elsewhere.
    void freshConfiguration()
    {
        QCOMPARE(tableTexts(table()), floppyDrives());
        QVERIFY(m_page->findChild<QRadioButton*>("set_local_import_time")->isChecked());
        // With no row selected there is nothing to remove, so the remove button starts disabled.
        QVERIFY(!exclude()->findChild<QPushButton*>("pushButton_2")->isEnabled());
        // Two entries are added so that row 1 exists even where the default list is empty. With
        // drive letters row 1 is B:\, elsewhere it is /media/b.
        m_page->importConfig().addExcludedPath(QStringLiteral("/media/a"));
        m_page->importConfig().addExcludedPath(QStringLiteral("/media/b"));
        // The entries went straight into the configuration, so the table has to be told to read it
        // again.
        exclude()->refresh();
        table()->setCurrentCell(1, 0);
        QVERIFY(exclude()->findChild<QPushButton*>("pushButton_2")->isEnabled());
    }

    // The editor column holds an EditorPage value and row is the selected row, or -1 for none.
    // Result is expected both in the working copy and in the table.
    void excludedDevices_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("add") << QStringList{"A:\\"} << 0 << -1 << "/media/card"
                             << QStringList{"A:\\", "/media/card"};
        // Adding skips a path that is already listed, so the list keeps one entry.
        QTest::newRow("add a listed path")
            << QStringList{"A:\\"} << 0 << -1 << "A:\\" << QStringList{"A:\\"};
        QTest::newRow("add differs in case")
            << QStringList{"A:\\"} << 0 << -1 << "a:\\" << QStringList{"A:\\", "a:\\"};
        QTest::newRow("add nothing") << QStringList{"A:\\"} << 0 << -1 << "" << QStringList{"A:\\"};
        // Removal goes by text and not by row: row 2 is selected, yet the X in row 0 goes as well
        // and Y alone remains.
        QTest::newRow("remove every equal entry")
            << QStringList{"X", "Y", "X"} << 2 << 2 << "" << QStringList{"Y"};
        // Unlike adding, editing does not look for duplicates: Y in row 1 becomes a second X.
        QTest::newRow("edit to a listed text")
            << QStringList{"X", "Y"} << 1 << 1 << "X" << QStringList{"X", "X"};
        // An edit also finds its entry by text. Row 2 is selected, but the first X, in row 0,
        // becomes Z and the selected one stays.
        QTest::newRow("edit the first equal entry")
            << QStringList{"X", "Y", "X"} << 1 << 2 << "Z" << QStringList{"Z", "Y", "X"};
    }

    void excludedDevices()
    {
        QFETCH(QStringList, start);
        QFETCH(int, editor);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QStringList, result);
        Vtl15CpiConfig& config = m_page->importConfig();
        // Drops the platform's default drives, so that start is the whole list on every system.
        config.clearExcludedPaths();
        for (const QString& path : start) {
            // A repeated entry can only come from an edit: add a stand-in and rename it.
            config.addExcludedPath(QStringLiteral("stand-in"));
            config.replaceExcludedPath(QStringLiteral("stand-in"), path);
        }
        exclude()->refresh();
        QCOMPARE(tableTexts(table()), start);
        edit(Editor::EditorPage(editor), row, text);
        QCOMPARE(config.excludedPaths(), result);
        QCOMPARE(tableTexts(table()), result);
        // Nothing reaches the program configuration before the window commits.
        QCOMPARE(committed().importConfig().excludedPaths(), floppyDrives());
    }

    void rejectedEditorChangesNothing()
    {
        exclude()->findChild<QPushButton*>("pushButton_1")->click();
        exclude()->editorField(Editor::EditorPage_Add)->setText("/media/x");
        // The field holds a valid path at this point, so an unchanged table shows that cancelling
        // discarded it.
        exclude()->editorReject(Editor::EditorPage_Add)->click();
        QCOMPARE(tableTexts(table()), floppyDrives());
        QVERIFY(!exclude()->findChild<QStackedWidget*>("stackedWidget")->isVisible());
        // The add editor keeps its text for the next time.
        exclude()->findChild<QPushButton*>("pushButton_1")->click();
        QCOMPARE(exclude()->editorField(Editor::EditorPage_Add)->text(), QString("/media/x"));
    }

    // Top rows 0 to 4 open the page of the same number, and the children of row 4 follow from page
    // 5: child 1 opens page 6.
    void treeChoosesThePage_data()
    {
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("childRow");
        QTest::addColumn<int>("page");
        QTest::newRow("excluded devices") << 0 << -1 << 0;
        QTest::newRow("CBEMA") << 1 << -1 << 1;
        QTest::newRow("ANSI") << 2 << -1 << 2;
        QTest::newRow("time settings") << 3 << -1 << 3;
        QTest::newRow("energy tariffs") << 4 << -1 << 4;
        QTest::newRow("single-zone") << 4 << 0 << 5;
        QTest::newRow("multi-zone") << 4 << 1 << 6;
        QTest::newRow("annual") << 4 << 2 << 7;
    }

    void treeChoosesThePage()
    {
        QFETCH(int, topRow);
        QFETCH(int, childRow);
        QFETCH(int, page);
        auto* tree = m_page->findChild<QTreeWidget*>("treeWidget");
        // The rate rows are children and cannot be clicked while their parent is collapsed.
        tree->expandAll();
        QTreeWidgetItem* item = tree->topLevelItem(topRow);
        if (childRow >= 0)
            item = item->child(childRow);
        // Moves to the CBEMA page first, so that a page already showing cannot pass for the result
        // of the second click. For excluded devices this makes the stack go from 1 back to 0.
        clickRow(tree, tree->topLevelItem(1));
        clickRow(tree, item);
        QCOMPARE(m_page->currentStackPage(), page);
    }

    // The header (top row -1) and the rows of the tree with their texts and pictures, which
    // the form test does not see.
    void treeEntries_data()
    {
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("childRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::newRow("header") << -1 << -1 << "Data analysis settings"
                                << "icon_data_analyze_settings.png";
        QTest::newRow("excluded devices") << 0 << -1 << "Excluded devices"
                                          << "icon_tree_exclude_source_settings.png";
        QTest::newRow("CBEMA") << 1 << -1 << "CBEMA settings"
                               << "icon_tree_cbema_chart_settings.png";
        QTest::newRow("ANSI") << 2 << -1 << "ANSI settings"
                              << "icon_tree_ansi_chart_settings.png";
        QTest::newRow("time") << 3 << -1 << "Data analysis time settings"
                              << "icon_tree_analysis_time_setup.png";
        QTest::newRow("tariffs") << 4 << -1 << "Energy tariffs settings"
                                 << "icon_tree_energy_tariffs_settings.png";
        QTest::newRow("single-zone") << 4 << 0 << "Single-zone rate"
                                     << "icon_tree_single_zone_rate.png";
        QTest::newRow("multi-zone") << 4 << 1 << "Multi-zone rates"
                                    << "icon_tree_multi_zone_rates.png";
        QTest::newRow("annual") << 4 << 2 << "Annual rates"
                                << "icon_tree_annual_rates.png";
    }
    void treeEntries()
    {
        QFETCH(int, topRow);
        QFETCH(int, childRow);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        auto* tree = m_page->findChild<QTreeWidget*>("treeWidget");
        // Fixes the size of the tree, since an extra entry would match none of the data rows and
        // go unnoticed.
        QCOMPARE(tree->topLevelItemCount(), 5);
        QCOMPARE(tree->topLevelItem(4)->childCount(), 3);
        QTreeWidgetItem* item = topRow < 0 ? tree->headerItem() : tree->topLevelItem(topRow);
        if (childRow >= 0)
            item = item->child(childRow);
        QCOMPARE(item->text(0), text);
        QVERIFY(showsPicture(
            item->icon(0), QStringLiteral(":/pixmaps/dialogs/configuration/generals/") + picture));
        if (topRow < 0) {
            QCOMPARE(item->font(0).family(), QString("Liberation Sans"));
            QCOMPARE(item->font(0).pointSize(), 11);
            QCOMPARE(item->textAlignment(0), int(Qt::AlignLeft | Qt::AlignVCenter));
        } else {
            // The tariffs row alone has children. A child of it has topRow 4 too, but its childRow
            // is not negative, so 0 is expected there.
            QCOMPARE(item->childCount(), topRow == 4 && childRow < 0 ? 3 : 0);
        }
    }

    void timeDisplay()
    {
        auto* local = m_page->findChild<QRadioButton*>("set_local_import_time");
        auto* utc = m_page->findChild<QRadioButton*>("set_utc_import_time");
        utc->click();
        QCOMPARE(m_page->importConfig().timeZone(), 0);
        local->click();
        // Local is stored as 1 and UTC as 0. Ending on 1 here means the 0 expected below must come
        // from the refresh.
        QCOMPARE(m_page->importConfig().timeZone(), 1);
        // A stored value other than 0 and 1 checks neither button and is rewritten at once.
        m_page->importConfig().setTimeZone(7);
        m_page->refresh();
        QVERIFY(!local->isChecked() && !utc->isChecked());
        QCOMPARE(m_page->importConfig().timeZone(), 0);
    }

    void withoutConfigurationWindow()
    {
        auto* utc = m_page->findChild<QRadioButton*>("set_utc_import_time");
        // Starts at local, so a UTC click that still reached the working copy would turn this into
        // 0.
        QCOMPARE(m_page->importConfig().timeZone(), 1);
        m_source.page = nullptr;
        utc->click();
        QCOMPARE(m_page->importConfig().timeZone(), 1);
        // With no configuration to read, the refresh leaves the buttons as the user set them
        // instead of going back to local.
        m_page->timePage()->refresh();
        QVERIFY(utc->isChecked());
        // The device list falls back to a private copy with the defaults.
        exclude()->refresh();
        QCOMPARE(tableTexts(table()), floppyDrives());
        // The added path must survive in the private copy and show in the table, while the page's
        // own list stays at the defaults.
        edit(Editor::EditorPage_Add, -1, "/media/y");
        QCOMPARE(tableTexts(table()), floppyDrives() << QStringLiteral("/media/y"));
        QCOMPARE(m_page->importConfig().excludedPaths(), floppyDrives());
    }

    void reloadTakesThePresentersGroups()
    {
        // Both groups are changed behind the page's back after init() loaded it, so the new path
        // and UTC can reach the widgets through the reload alone.
        committed().importConfig().addExcludedPath("/mnt/skip");
        committed().importConfig().setTimeZone(0);
        m_page->reloadFromPresenter();
        QCOMPARE(tableTexts(table()), floppyDrives() << QStringLiteral("/mnt/skip"));
        QVERIFY(m_page->findChild<QRadioButton*>("set_utc_import_time")->isChecked());
    }
};

VTL_TEST_MAIN(TstVtl15CdfImport)
#include "tst_vtl15cdfimport.moc"
