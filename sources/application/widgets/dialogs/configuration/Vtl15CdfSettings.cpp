#include "Vtl15CdfSettings.h"

#include "HeaderTitleWidth.h"
#include "INormDefinition.h"
#include "Norm.h"
#include "NormEditor.h"
#include "NormItemDefinition.h"
#include "NormTracker.h"
#include "TreeWidth.h"
#include "Vtl15CdfNormDefault.h"
#include "Vtl15CdfSettingsAnalyzer.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15CdfSettings";

// The editors in the order the refresh reloads them.
const int kEditorOrder[] = {Vtl15CdfSettings::Page_Basic, Vtl15CdfSettings::Page_Harmonics,
                            Vtl15CdfSettings::Page_Events, Vtl15CdfSettings::Page_Additional,
                            Vtl15CdfSettings::Page_Interharmonics};

// The object names of the norm editors in their stack pages, by page.
const char* editorName(int page)
{
    switch (page) {
    case Vtl15CdfSettings::Page_Basic: return "widget_50160Base";
    case Vtl15CdfSettings::Page_Harmonics: return "widget_50160Harmonics";
    case Vtl15CdfSettings::Page_Events: return "widget_50160Events";
    case Vtl15CdfSettings::Page_Additional: return "widget_50160Additional";
    case Vtl15CdfSettings::Page_Interharmonics: return "widget_50160Interharmonics";
    default: return nullptr;
    }
}

// The editor page of a norm's tab, by the tab's row: a norm that evaluates both unbalances has
// the interharmonics tab third, the others go from harmonics straight to events.
int tabPage(int tabRow, bool bothUnbalances)
{
    switch (tabRow) {
    case 0: return Vtl15CdfSettings::Page_Basic;
    case 1: return Vtl15CdfSettings::Page_Harmonics;
    case 2:
        return bothUnbalances ? Vtl15CdfSettings::Page_Interharmonics
                              : Vtl15CdfSettings::Page_Events;
    case 3:
        return bothUnbalances ? Vtl15CdfSettings::Page_Events : Vtl15CdfSettings::Page_Additional;
    case 4: return Vtl15CdfSettings::Page_Additional;
    default: return -1;
    }
}

const Norms::INormDefinition* definitionOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<const Norms::INormDefinition*>(index.internalPointer())
                           : nullptr;
}

} // namespace

Vtl15CdfSettings::Vtl15CdfSettings(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfSettings::buildForm()
{
    NormTracker* tracker = NormTracker::instance();
    tracker->retranslate();
    m_ui.setupUi(this);
    // The page takes its own name on its first show, whatever its owner named it.
    setObjectName(QString::fromLatin1(kContext));
    if (m_editorFactory) {
        for (int page : kEditorOrder) {
            QWidget* holder = m_ui.stackedWidget->widget(page);
            QWidget* editor = m_editorFactory(page, holder);
            if (!editor)
                continue;
            editor->setObjectName(QString::fromLatin1(editorName(page)));
            holder->layout()->addWidget(editor);
        }
    }
    retranslate();

    m_ui.treeView->setModel(tracker->catalogueModel());
    // The column fills the tree and the tree never scrolls sideways: the tree grows to its
    // widest entry within its greatest width, and an entry longer than that is elided and gives
    // its whole name as its tooltip.
    m_treeFormWidth = m_ui.treeView->minimumWidth();
    m_ui.treeView->header()->setStretchLastSection(false);
    m_ui.treeView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ui.treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui.treeView->setTextElideMode(Qt::ElideRight);
    fitTreeToEntries();
    connect(m_ui.treeView, &QTreeView::expanded, this, &Vtl15CdfSettings::fitTreeToEntries);
    connect(m_ui.treeView, &QTreeView::collapsed, this, &Vtl15CdfSettings::fitTreeToEntries);
    connect(m_ui.treeView->model(), &QAbstractItemModel::modelReset, this,
            &Vtl15CdfSettings::fitTreeToEntries);
    m_ui.treeView->setCurrentIndex(m_ui.treeView->indexAt(QPoint(0, 0)));
    m_ui.treeView->show();
    // Only a click changes the page; moving the current entry with the keys does not.
    connect(m_ui.treeView, &QTreeView::clicked, this, &Vtl15CdfSettings::slotChangePage);
    connect(tracker, &NormTracker::signalPresentationChanged, this,
            &Vtl15CdfSettings::slotPresentationChanged);
}

void Vtl15CdfSettings::retranslate()
{
    if (!hasChildObjects())
        return;
    NormTracker::instance()->retranslate();
    setWindowTitle(QString());
    m_ui.groupBox->setTitle(
        QCoreApplication::translate("Vtl15CdfSettings", "Recording default settings"));
    refresh();
    fitTreeToEntries();
}

void Vtl15CdfSettings::fitTreeToEntries()
{
    QTreeView* tree = m_ui.treeView;
    if (!tree || !tree->model())
        return;
    // The title and every entry shown, with the tree's frame and the scroll bar it shows when
    // the page is low.
    const int frames = 2 * tree->frameWidth();
    const int title = headerTitleWidth(tree->header(), 0, 0) + frames;
    const int entries =
        widestShownEntry(*tree) + frames + tree->verticalScrollBar()->sizeHint().width();
    const int needed = qMax(m_treeFormWidth, qMax(title, entries));
    tree->setMinimumWidth(qMin(needed, tree->maximumWidth()));
}

QWidget* Vtl15CdfSettings::editorPage(int page) const
{
    if (!m_ui.stackedWidget || page < Page_Basic || page >= kPageCount || page == Page_NormDefault)
        return nullptr;
    return m_ui.stackedWidget->widget(page);
}

QWidget* Vtl15CdfSettings::editor(int page) const
{
    const QWidget* holder = editorPage(page);
    return holder ? holder->findChild<QWidget*>(QString::fromLatin1(editorName(page)),
                                                Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void Vtl15CdfSettings::refresh()
{
    if (!hasChildObjects() || !m_ui.settingsAnalyzer)
        return;
    m_ui.settingsAnalyzer->refresh();
    NormTracker* tracker = NormTracker::instance();
    // Without a current norm (fewer than two countries) the editors keep what they show.
    if (tracker->currentItem()) {
        Norm& edited = tracker->currentNormProperties();
        const QString file = tracker->currentItem()->file();
        for (int page : kEditorOrder) {
            if (auto* normEditor = dynamic_cast<NormEditor*>(editor(page))) {
                normEditor->showNormTitle(file, edited);
                normEditor->reload(edited);
            }
        }
    }
    m_ui.widget_4->refresh();
    m_ui.widget_5->refresh();
}

void Vtl15CdfSettings::slotChangePage(const QModelIndex& index)
{
    if (!hasChildObjects())
        return;
    const Norms::INormDefinition* definition = definitionOf(index);
    if (!definition)
        return;
    NormTracker* tracker = NormTracker::instance();
    switch (definition->kind()) {
    case Norms::INormDefinition::Kind_MainOption:
        if (index.row() == 0)
            m_ui.stackedWidget->setCurrentIndex(Page_AnalyzerSettings);
        else if (index.row() == 1)
            m_ui.stackedWidget->setCurrentIndex(Page_NormStats);
        return;
    case Norms::INormDefinition::Kind_CountryDefault:
        m_ui.stackedWidget->setCurrentIndex(Page_NormDefault);
        return;
    case Norms::INormDefinition::Kind_Item:
        // The norm becomes the current one; the page shown stays.
        tracker->setCurrentItem(static_cast<const Norms::NormItemDefinition*>(definition));
        return;
    default: break;
    }
    const Norms::INormDefinition* above = definitionOf(index.parent());
    const auto* item = above && above->kind() == Norms::INormDefinition::Kind_Item
        ? static_cast<const Norms::NormItemDefinition*>(above)
        : nullptr;
    if (definition->kind() != Norms::INormDefinition::Kind_TabRef) {
        if (item)
            tracker->setCurrentItem(item);
        return;
    }
    if (!item)
        return;
    const bool both = tracker->normProperties(item->file()).evaluatesBothUnbalances();
    const int page = tabPage(index.row(), both);
    if (page >= 0)
        m_ui.stackedWidget->setCurrentIndex(page);
    tracker->setCurrentItem(item);
}

void Vtl15CdfSettings::slotPresentationChanged()
{
    refresh();
}

void Vtl15CdfSettings::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects())
        buildForm();
    refresh();
    m_ui.stackedWidget->setFocus(Qt::OtherFocusReason);
    m_ui.settingsAnalyzer->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
