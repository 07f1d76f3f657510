// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The norm settings page: a click on a catalogue entry shows its page (the default recording
// settings, the two default-norm choices, the editor of a norm's tab by the norm's tab layout)
// and makes a clicked norm the norm tracker's current one; moving with the keys changes nothing.
// The editors its owner's factory makes stand in their pages and show the current norm.
#include "EditedConfigurationSource.h"
#include "INormDefinition.h"
#include "ModelModules.h"
#include "Norm.h"
#include "NormEditor.h"
#include "NormItemDefinition.h"
#include "NormTracker.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CdfSettings.h"
#include "Vtl15CdfSettingsAnalyzer.h"
#include "Vtl15Cpc.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeView>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

class ConfigurationSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return configuration; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }

    Vtl15Cpc* configuration = nullptr;
};

const Norms::INormDefinition* definitionOf(const QModelIndex& index)
{
    return static_cast<const Norms::INormDefinition*>(index.internalPointer());
}

// The first index of the catalogue, depth first, that the test accepts; invalid when none does.
QModelIndex findIndex(const QAbstractItemModel* model,
                      const std::function<bool(const QModelIndex&)>& accept,
                      const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (accept(index))
            return index;
        const QModelIndex below = findIndex(model, accept, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// The norm item of a norm with or without both unbalance checks (five or four editor tabs).
QModelIndex normItem(const QAbstractItemModel* model, bool bothUnbalances)
{
    NormTracker* tracker = NormTracker::instance();
    return findIndex(model, [&](const QModelIndex& index) {
        const Norms::INormDefinition* definition = definitionOf(index);
        if (!definition || definition->kind() != Norms::INormDefinition::Kind_Item)
            return false;
        const auto* item = static_cast<const Norms::NormItemDefinition*>(definition);
        const int tabs = model->rowCount(index);
        return tracker->normProperties(item->file()).evaluatesBothUnbalances() == bothUnbalances
            && tabs == (bothUnbalances ? 5 : 4);
    });
}

// An editor that notes what the page asks of it.
class RecordingEditor final : public QWidget, public NormEditor
{
public:
    RecordingEditor(int page, QStringList& calls, QWidget* parent)
        : QWidget(parent)
        , m_page(page)
        , m_calls(calls)
    {
    }
    void reload(const Norm& norm) override
    {
        m_calls << QStringLiteral("reload %1").arg(m_page);
        shown = &norm;
    }
    void showNormTitle(const QString& normFile, const Norm& norm) override
    {
        m_calls << QStringLiteral("title %1 %2").arg(m_page).arg(normFile);
        shown = &norm;
    }
    const Norm* shown = nullptr;

private:
    int m_page;
    QStringList& m_calls;
};

} // namespace

class TstVtl15CdfSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    ConfigurationSource m_source;
    std::unique_ptr<Vtl15Cpc> m_configuration;
    std::unique_ptr<Vtl15CdfSettings> m_page;

    QAbstractItemModel* model() const { return m_page->treeView()->model(); }
    int shownPage() const { return m_page->stackedWidget()->currentIndex(); }
    void showPage()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        QVERIFY(m_folder.isValid());
        NormTracker::instance()->initialise(m_folder.path());
    }

    void init()
    {
        m_configuration = std::make_unique<Vtl15Cpc>();
        m_source.configuration = m_configuration.get();
        EditedConfigurationSource::setInstalled(&m_source);
        m_page = std::make_unique<Vtl15CdfSettings>();
    }

    void cleanup()
    {
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
        m_configuration.reset();
    }

    void formIsBuiltOnTheFirstShow()
    {
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.get(), &change);
        m_page->refresh();
        QVERIFY(!m_page->hasChildObjects());
        QVERIFY(!m_page->editorPage(Vtl15CdfSettings::Page_Basic));
        showPage();
        QCOMPARE(m_page->objectName(), QString("Vtl15CdfSettings"));
        QCOMPARE(model(), NormTracker::instance()->catalogueModel());
        QCOMPARE(m_page->stackedWidget()->count(), Vtl15CdfSettings::kPageCount);
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_AnalyzerSettings));
        QCOMPARE(m_page->treeView()->currentIndex(), model()->index(0, 0));
        QCOMPARE(m_page->settingsAnalyzer()->objectName(), QString("settingsAnalyzer"));
        QCOMPARE(m_page->normStatsPage()->objectName(), QString("widget_4"));
        QCOMPARE(m_page->normDefaultPage()->objectName(), QString("widget_5"));
        QCOMPARE(m_page->editorPage(Vtl15CdfSettings::Page_Interharmonics)->objectName(),
                 QString("page_Interharmonics"));
        QVERIFY(!m_page->editorPage(Vtl15CdfSettings::Page_NormDefault));
        // The group box of the analyzer settings page carries the page's title; the default
        // standard page keeps its own.
        const auto* analyzerGroup = m_page->stackedWidget()
                                        ->widget(Vtl15CdfSettings::Page_AnalyzerSettings)
                                        ->findChild<QGroupBox*>(QStringLiteral("groupBox"));
        QVERIFY(analyzerGroup);
        QCOMPARE(analyzerGroup->title(), QString("Recording default settings"));
        const auto* normDefaultGroup =
            m_page->normDefaultPage()->findChild<QGroupBox*>(QStringLiteral("groupBox"));
        QVERIFY(normDefaultGroup);
        QCOMPARE(normDefaultGroup->title(), QString("Default standard selection"));
        // The refresh of the first show gave every model a settings entry.
        QVERIFY(m_configuration->settingsDefault().pathItemCount() > 0);
        QObject* built = m_page->stackedWidget();
        m_page->hide();
        m_page->show();
        QCOMPARE(m_page->stackedWidget(), built);
    }

    void mainOptionsAndCountryDefault()
    {
        showPage();
        m_page->slotChangePage(model()->index(1, 0));
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_NormStats));
        m_page->slotChangePage(model()->index(0, 0));
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_AnalyzerSettings));
        const QModelIndex countryDefault = findIndex(model(), [](const QModelIndex& index) {
            return definitionOf(index)
                && definitionOf(index)->kind() == Norms::INormDefinition::Kind_CountryDefault;
        });
        QVERIFY(countryDefault.isValid());
        m_page->slotChangePage(countryDefault);
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_NormDefault));
    }

    // The editor page of each tab of a norm, by its tab layout.
    void tabsShowTheirEditor_data()
    {
        QTest::addColumn<bool>("bothUnbalances");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("four tabs")
            << false
            << QList<int>{Vtl15CdfSettings::Page_Basic, Vtl15CdfSettings::Page_Harmonics,
                          Vtl15CdfSettings::Page_Events, Vtl15CdfSettings::Page_Additional};
        QTest::newRow("five tabs")
            << true
            << QList<int>{Vtl15CdfSettings::Page_Basic, Vtl15CdfSettings::Page_Harmonics,
                          Vtl15CdfSettings::Page_Interharmonics, Vtl15CdfSettings::Page_Events,
                          Vtl15CdfSettings::Page_Additional};
    }
    void tabsShowTheirEditor()
    {
        QFETCH(bool, bothUnbalances);
        QFETCH(QList<int>, pages);
        showPage();
        const QModelIndex item = normItem(model(), bothUnbalances);
        QVERIFY(item.isValid());
        const auto* norm = static_cast<const Norms::NormItemDefinition*>(definitionOf(item));
        NormTracker* tracker = NormTracker::instance();
        for (int tab = 0; tab < pages.size(); ++tab) {
            tracker->setCurrentItem(nullptr);
            m_page->slotChangePage(model()->index(tab, 0, item));
            QCOMPARE(shownPage(), pages.at(tab));
            QCOMPARE(tracker->currentItem(), norm);
        }
    }

    // Every tab under every norm of the catalogue shows the editor its name says, whatever the
    // norm's layout (one, two, four or five tabs).
    void everyTabShowsTheEditorOfItsName()
    {
        showPage();
        const QMap<QString, int> pageOfTab = {
            {QStringLiteral("Basic"), Vtl15CdfSettings::Page_Basic},
            {QStringLiteral("Harmonics"), Vtl15CdfSettings::Page_Harmonics},
            {QStringLiteral("Interharmonics"), Vtl15CdfSettings::Page_Interharmonics},
            {QStringLiteral("Events"), Vtl15CdfSettings::Page_Events},
            {QStringLiteral("Additional"), Vtl15CdfSettings::Page_Additional}};
        int tabs = 0;
        QStringList wrong;
        findIndex(model(), [&](const QModelIndex& index) {
            const Norms::INormDefinition* definition = definitionOf(index);
            if (!definition || definition->kind() != Norms::INormDefinition::Kind_Item)
                return false;
            for (int row = 0; row < model()->rowCount(index); ++row) {
                const QModelIndex tab = model()->index(row, 0, index);
                const QString name = tab.data(Qt::DisplayRole).toString();
                m_page->slotChangePage(model()->index(0, 0));
                m_page->slotChangePage(tab);
                const auto* item = static_cast<const Norms::NormItemDefinition*>(definition);
                if (shownPage() != pageOfTab.value(name, -1))
                    wrong << QStringLiteral("%1 %2: page %3")
                                 .arg(item->file(), name)
                                 .arg(shownPage());
                ++tabs;
            }
            return false;
        });
        QVERIFY(tabs > 0);
        QCOMPARE(wrong, QStringList());
    }

    // A click on a norm makes it current and keeps the page shown.
    void aNormBecomesCurrent()
    {
        showPage();
        m_page->slotChangePage(model()->index(1, 0));
        const QModelIndex item = normItem(model(), false);
        QVERIFY(item.isValid());
        QSignalSpy presented(NormTracker::instance(), SIGNAL(signalPresentationChanged()));
        m_page->slotChangePage(item);
        QCOMPARE(NormTracker::instance()->currentItem(), definitionOf(item));
        QCOMPARE(presented.count(), 1);
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_NormStats));
        m_page->slotChangePage(QModelIndex());
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_NormStats));
    }

    // Each editor page holds its editor under its name; every refresh gives each the tracker's
    // editable copy of the current norm, in the page order, the norm's title before the norm.
    void editorsShowTheCurrentNorm()
    {
        QStringList calls;
        m_page->setEditorFactory([&calls](int page, QWidget* parent) -> QWidget* {
            return page == Vtl15CdfSettings::Page_Events ? nullptr
                                                         : new RecordingEditor(page, calls, parent);
        });
        NormTracker* tracker = NormTracker::instance();
        tracker->setCurrentItem(nullptr);
        showPage();
        const QList<QPair<int, QString>> names = {
            {Vtl15CdfSettings::Page_Basic, "widget_50160Base"},
            {Vtl15CdfSettings::Page_Harmonics, "widget_50160Harmonics"},
            {Vtl15CdfSettings::Page_Additional, "widget_50160Additional"},
            {Vtl15CdfSettings::Page_Interharmonics, "widget_50160Interharmonics"}};
        for (const auto& name : names) {
            QWidget* editor = m_page->editor(name.first);
            QVERIFY(editor);
            QCOMPARE(editor->objectName(), name.second);
            QCOMPARE(editor->parentWidget(), m_page->editorPage(name.first));
        }
        QVERIFY(!m_page->editor(Vtl15CdfSettings::Page_Events));
        QVERIFY(calls.isEmpty());

        const QModelIndex item = normItem(model(), true);
        QVERIFY(item.isValid());
        m_page->slotChangePage(item);
        const QString file =
            static_cast<const Norms::NormItemDefinition*>(definitionOf(item))->file();
        QStringList expected;
        for (int page : {2, 3, 5, 7})
            expected << QStringLiteral("title %1 %2").arg(page).arg(file)
                     << QStringLiteral("reload %1").arg(page);
        QCOMPARE(calls, expected);
        for (const auto& name : names)
            QCOMPARE(static_cast<RecordingEditor*>(m_page->editor(name.first))->shown,
                     &tracker->currentNormProperties());
    }

    void keysMoveNothing()
    {
        showPage();
        QTreeView* tree = m_page->treeView();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentIndex(), model()->index(1, 0));
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_AnalyzerSettings));
        const QRect second = tree->visualRect(model()->index(1, 0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(shownPage(), int(Vtl15CdfSettings::Page_NormStats));
    }

    // Every entry of the tree reads whole, the longest norm names among them ("EN 50160 extra
    // high voltage (Poland)"), within the tree's greatest width: the tree grows to its widest
    // entry where that width allows, and an entry longer than the tree is elided and gives its
    // whole name as its tooltip. No part of an entry is scrolled out of view: the tree does not
    // scroll sideways.
    void entriesShowTheirWholeNames()
    {
        showPage();
        QTreeView* tree = m_page->treeView();
        tree->expandAll();
        QVERIFY(tree->width() <= 275);
        QTRY_COMPARE(tree->horizontalScrollBar()->maximum(), 0);
        const int right = tree->viewport()->width();
        QStringList cut;
        bool elided = false;
        std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
            for (int row = 0; row < model()->rowCount(parent); ++row) {
                const QModelIndex entry = model()->index(row, 0, parent);
                const QString name = entry.data().toString();
                const int needs = tree->fontMetrics().horizontalAdvance(name);
                // The entry's cell, within the tree's visible width, holds its icon and its text.
                const QRect cell = tree->visualRect(entry);
                const int has =
                    qMin(cell.right() + 1, right) - cell.left() - tree->iconSize().width();
                const bool tipped =
                    cell.right() < right && entry.data(Qt::ToolTipRole).toString() == name;
                if (needs > has && !tipped)
                    cut << QStringLiteral("%1: needs %2 px, has %3").arg(name).arg(needs).arg(has);
                elided = elided || needs > has;
                visit(entry);
            }
        };
        visit(QModelIndex());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // An entry is elided only when the tree has taken all the width it may.
        if (elided)
            QCOMPARE(tree->width(), tree->maximumWidth());
    }
};

QTEST_MAIN(TstVtl15CdfSettings)
#include "tst_vtl15cdfsettings.moc"
