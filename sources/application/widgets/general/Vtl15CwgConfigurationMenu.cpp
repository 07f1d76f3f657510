/*
 * Builds a two-level tree of configurations and their settings pages, and turns clicks and
 * selections into signalItemChanged. Positions tie everything together: the order of the text and
 * icon tables is the order of the tree items, and those indexes are what the signal carries and
 * what the slots take apart again. Copy saves the current configuration to a file shared by the
 * menus of the process, and paste loads that file onto another configuration. A generation counter
 * shared by those menus decides whose copy is the valid one, so every copy, paste and deletion on
 * destruction goes by it.
 */
#include "Vtl15CwgConfigurationMenu.h"

#include "Vtl15Ccs.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IsxpsAnalyzerModels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

// Where a point's item keeps the state its icon shows.
constexpr int kStateRole = Qt::UserRole + 1;
// Item 0 is "General settings" and items 1 to 4 are the configurations; the copy and paste slots
// accept just the range 1 to kTopCount - 1.
constexpr int kTopCount = 5;

// Counts the copies of the process: the copy file holds the latest one, and a menu whose own copy
// was replaced by another menu's no longer offers to paste it.
int g_copyGeneration = 0;

// Indexed by state; the word becomes part of the icon's file name, so a change here needs a
// matching pixmap.
const char* const kStateColours[Vtl15CwgConfigurationMenu::kStateCount] = {"green", "orange",
                                                                           "blue", "red", "gray"};

// Same order as kPageTexts: the index is the page's child position and the entry sent with
// signalItemChanged.
const char* const kPageIcons[Vtl15CwgConfigurationMenu::kPageCount] = {
    ":/pixmaps/modules/configuration/menu/configure_registration_norm_settings.png",
    ":/pixmaps/modules/configuration/menu/configure_registration_voltage_settings.png",
    ":/pixmaps/modules/configuration/menu/configure_registration_currency_settings.png",
    ":/pixmaps/modules/configuration/menu/configure_registration_powerandenergy_settings.png",
    ":/pixmaps/modules/configuration/menu/configure_registration_harmonics_settings.png",
    ":/pixmaps/modules/configuration/menu/configure_registration_interharmonics_settings.png"};

// The macro only marks the strings for extraction; retranslate looks them up at run time, so the
// context written here must equal the one it passes.
const char* const kPageTexts[Vtl15CwgConfigurationMenu::kPageCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Standard"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Current"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Power and energy"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Harmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Interharmonics")};

const char* const kTopTexts[kTopCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "General settings"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Configuration No. 1"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Configuration No. 2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Configuration No. 3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenu", "Configuration No. 4")};

} // namespace

// The order matters: setupUi creates the tree, the items are appended in table order, and only
// then can retranslate find them by position. The tree owns the items.
Vtl15CwgConfigurationMenu::Vtl15CwgConfigurationMenu(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The items are the pages of the point tables above: the form holds only the tree.
    auto* general = new QTreeWidgetItem(m_ui.treeWidget);
    general->setIcon(0,
                     QIcon(QStringLiteral(":/pixmaps/modules/configuration/menu/"
                                          "configure_registration_configure_analyzer.png")));
    for (int point = 1; point < kTopCount; ++point) {
        auto* item = new QTreeWidgetItem(m_ui.treeWidget);
        for (const char* icon : kPageIcons)
            (new QTreeWidgetItem(item))->setIcon(0, QIcon(QString::fromLatin1(icon)));
    }
    retranslate();

    // Both signals lead to one slot, so that keyboard activation counts as well as a click. A
    // double click can therefore announce the same item more than once.
    connect(m_ui.treeWidget, &QTreeWidget::itemClicked, this,
            &Vtl15CwgConfigurationMenu::slotItemActivated);
    connect(m_ui.treeWidget, &QTreeWidget::itemActivated, this,
            &Vtl15CwgConfigurationMenu::slotItemActivated);
    // Qt emits this signal only under the policy Qt::CustomContextMenu, so that policy has to hold
    // for the tree.
    connect(m_ui.treeWidget, &QTreeWidget::customContextMenuRequested, this,
            &Vtl15CwgConfigurationMenu::slotTreeWidgetCustomContextMenuRequested);
}

// Generation 0 means that no menu of this process has completed a copy, so a file found at the
// path belongs to none of them and can go too.
Vtl15CwgConfigurationMenu::~Vtl15CwgConfigurationMenu()
{
    // Another menu's later copy is not this menu's to delete.
    if (ownsCopy() || g_copyGeneration == 0)
        removeCopyFile();
}

// Only composes the path and creates nothing. Process 4711 gets "4711/pointSettingsCopy.tmp" below
// the configuration location.
QString Vtl15CwgConfigurationMenu::copyFilePath()
{
    // A folder of this process's own: a second running program neither reads nor deletes the
    // points this one copied.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QString::number(QCoreApplication::applicationPid())
                  + QStringLiteral("/pointSettingsCopy.tmp"));
}

// rmdir removes only an empty folder, so one that still holds another file stays.
void Vtl15CwgConfigurationMenu::removeCopyFile()
{
    const QString path = copyFilePath();
    if (QFile::exists(path))
        QFile::remove(path);
    // The process's folder goes with its last file.
    QDir().rmdir(QFileInfo(path).absolutePath());
}

// With two menus: A copies and holds generation 1, then B copies and the shared counter becomes 2,
// so A's 1 no longer matches and A stops offering its paste. m_hasCopy is needed as well, because
// before any copy both numbers are 0 and would match.
bool Vtl15CwgConfigurationMenu::ownsCopy() const
{
    return m_hasCopy && m_copyGeneration == g_copyGeneration;
}

bool Vtl15CwgConfigurationMenu::hasCopy() const
{
    return ownsCopy();
}

void Vtl15CwgConfigurationMenu::reportFailure(const QString& text)
{
    // Not modal: the menu's slots return at once, whoever called them.
    auto* box =
        new QMessageBox(QMessageBox::Warning, tr("Configuration"), text, QMessageBox::Ok, this);
    // Nobody keeps a pointer to the box: it deletes itself on closing, or goes with this menu, its
    // parent.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The page is clamped to the table: 9 gives the icon of page 5, -1 that of page 0.
QString Vtl15CwgConfigurationMenu::pageIconFile(int page)
{
    return QString::fromLatin1(kPageIcons[qBound(0, page, kPageCount - 1)]);
}

// The state is clamped, the number is not. Number 2 in state 3 gives
// "configure_registration_point_red_2.png".
QString Vtl15CwgConfigurationMenu::pointIconFile(int number, int state)
{
    return QStringLiteral(
               ":/pixmaps/modules/configuration/menu/configure_registration_point_%1_%2.png")
        .arg(QString::fromLatin1(kStateColours[qBound(0, state, kStateCount - 1)]))
        .arg(number);
}

void Vtl15CwgConfigurationMenu::retranslate()
{
    // m_ui is value-initialised, so the pointer is null until setupUi has run.
    if (!m_ui.treeWidget)
        return;
    // The texts are assigned by position; with sorting on, a new text could move its item in the
    // middle of the loop and the next index would hit the wrong one.
    const bool sorting = m_ui.treeWidget->isSortingEnabled();
    m_ui.treeWidget->setSortingEnabled(false);
    for (int top = 0; top < kTopCount && top < m_ui.treeWidget->topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = m_ui.treeWidget->topLevelItem(top);
        item->setText(
            0, QCoreApplication::translate("Vtl15::Vtl15CwgConfigurationMenu", kTopTexts[top]));
        for (int page = 0; page < item->childCount() && page < kPageCount; ++page)
            item->child(page)->setText(
                0,
                QCoreApplication::translate("Vtl15::Vtl15CwgConfigurationMenu", kPageTexts[page]));
    }
    m_ui.treeWidget->setSortingEnabled(sorting);
    // The title is the caller's, kept by setHeader; until that is called it is empty.
    m_ui.treeWidget->headerItem()->setText(0, m_headerTitle);
}

// "Voltage" under Configuration No. 2 gives (2, 1), the configuration itself (2, -1). No current
// item gives the same pair as "General settings", so callers cannot tell these two apart.
QPair<int, int> Vtl15CwgConfigurationMenu::currentEntry() const
{
    QTreeWidgetItem* item = m_ui.treeWidget->currentItem();
    if (!item)
        return {0, -1};
    if (QTreeWidgetItem* parent = item->parent())
        return {m_ui.treeWidget->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    return {m_ui.treeWidget->indexOfTopLevelItem(item), -1};
}

// A page counts as its configuration: any entry of Configuration No. 3 gives 3 - 1 = 2. "General
// settings" and a missing current item both pass -1 to the constructor.
Vtl15CmgMeasurementPointNumber Vtl15CwgConfigurationMenu::currentPoint() const
{
    return Vtl15CmgMeasurementPointNumber(currentEntry().first - 1);
}

void Vtl15CwgConfigurationMenu::setHeader(const QString& text, const QIcon& icon)
{
    // Remembered because retranslate writes the header text again.
    m_headerTitle = text;
    m_ui.treeWidget->headerItem()->setText(0, text);
    m_ui.treeWidget->headerItem()->setIcon(0, icon);
}

QString Vtl15CwgConfigurationMenu::headerText() const
{
    return m_ui.treeWidget->headerItem()->text(0);
}

void Vtl15CwgConfigurationMenu::setTreeEnabled(bool enabled)
{
    m_ui.treeWidget->setEnabled(enabled);
}

// Qt leaves the current item as it is, so currentEntry still reports it afterwards.
void Vtl15CwgConfigurationMenu::clearSelection()
{
    m_ui.treeWidget->clearSelection();
}

void Vtl15CwgConfigurationMenu::collapseAll()
{
    m_ui.treeWidget->collapseAll();
}

// Also emits when called by code, and does not check whether the item is enabled, unlike
// slotItemActivated. An index without an item leaves the selection cleared and emits nothing.
void Vtl15CwgConfigurationMenu::selectItem(int top, int entry)
{
    m_ui.treeWidget->clearSelection();
    QTreeWidgetItem* item = m_ui.treeWidget->topLevelItem(top);
    if (!item)
        return;
    if (entry == -1) {
        item->setSelected(true);
        m_ui.treeWidget->setCurrentItem(item);
    } else {
        QTreeWidgetItem* page = item->child(entry);
        if (!page)
            return;
        // A page is only selected here; the current item, and with it currentEntry, does not
        // follow.
        page->setSelected(true);
    }
    emit signalItemChanged(top, entry);
}

// Null when the tree has no such item, so callers test the result. The + 1 skips "General
// settings": index 2 is Configuration No. 3.
QTreeWidgetItem*
Vtl15CwgConfigurationMenu::pointItem(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_ui.treeWidget->topLevelItem(point.index() + 1);
}

void Vtl15CwgConfigurationMenu::setPointIcon(const Vtl15CmgMeasurementPointNumber& point, int state)
{
    if (state >= kStateCount) {
        qWarning() << "invalid argument:" << state;
        state = kStateCount - 1;
    }
    if (QTreeWidgetItem* item = pointItem(point)) {
        item->setIcon(0, QIcon(pointIconFile(point.index() + 1, state)));
        // Kept beside the icon, since a state cannot be read back from a QIcon.
        item->setData(0, kStateRole, state);
    }
}

int Vtl15CwgConfigurationMenu::pointIconState(const Vtl15CmgMeasurementPointNumber& point) const
{
    const QTreeWidgetItem* item = pointItem(point);
    const QVariant state = item ? item->data(0, kStateRole) : QVariant();
    return state.isValid() ? state.toInt() : -1;
}

// Qt passes the disabled state on to the pages. Enabling the point again leaves those pages
// disabled that setEntryEnabled had switched off itself.
void Vtl15CwgConfigurationMenu::setPointDisabled(const Vtl15CmgMeasurementPointNumber& point,
                                                 bool disabled)
{
    if (QTreeWidgetItem* item = pointItem(point))
        item->setFlags(disabled ? item->flags() & ~Qt::ItemIsEnabled
                                : item->flags() | Qt::ItemIsEnabled);
}

void Vtl15CwgConfigurationMenu::setEntryEnabled(const Vtl15CmgMeasurementPointNumber& point,
                                                int entry, bool enabled)
{
    QTreeWidgetItem* item = pointItem(point);
    QTreeWidgetItem* page = item ? item->child(entry) : nullptr;
    if (!page)
        return;
    // Under a disabled point an enabled page stays disabled until the point is enabled as well.
    page->setFlags(enabled ? page->flags() | Qt::ItemIsEnabled
                           : page->flags() & ~Qt::ItemIsEnabled);
    // Moves off a page that can no longer be used: for point index 1 this selects Configuration
    // No. 2 and announces (2, -1), so listeners leave the page too.
    if (!enabled && m_ui.treeWidget->currentItem() == page)
        selectItem(point.index() + 1, -1);
}

void Vtl15CwgConfigurationMenu::setPointHidden(const Vtl15CmgMeasurementPointNumber& point,
                                               bool hidden)
{
    if (QTreeWidgetItem* item = pointItem(point))
        item->setHidden(hidden);
}

bool Vtl15CwgConfigurationMenu::isPointHidden(const Vtl15CmgMeasurementPointNumber& point) const
{
    const QTreeWidgetItem* item = pointItem(point);
    return item && item->isHidden();
}

void Vtl15CwgConfigurationMenu::clearCopyBuffer()
{
    removeCopyFile();
    // Without this flag ownsCopy is false whatever the generations are, so these need no reset.
    m_hasCopy = false;
    m_copiedItem = -1;
}

// Disabled items are ignored, so a listener hears only of entries the user may open.
void Vtl15CwgConfigurationMenu::slotItemActivated(QTreeWidgetItem* pItem, int iColumn)
{
    Q_UNUSED(iColumn)
    if (!pItem || !(pItem->flags() & Qt::ItemIsEnabled))
        return;
    if (QTreeWidgetItem* parent = pItem->parent())
        emit signalItemChanged(m_ui.treeWidget->indexOfTopLevelItem(parent),
                               parent->indexOfChild(pItem));
    else
        emit signalItemChanged(m_ui.treeWidget->indexOfTopLevelItem(pItem), -1);
}

void Vtl15CwgConfigurationMenu::slotTreeWidgetCustomContextMenuRequested(const QPoint& position)
{
    // The menu needs the first two configurations visible and a selected item with children; pages
    // and "General settings" have none and get no menu.
    const QList<QTreeWidgetItem*> selected = m_ui.treeWidget->selectedItems();
    if (m_ui.treeWidget->topLevelItemCount() < 2 || isPointHidden(Vtl15CmgMeasurementPointNumber(0))
        || isPointHidden(Vtl15CmgMeasurementPointNumber(1)) || selected.isEmpty()
        || selected.first()->childCount() == 0)
        return;
    // Each request makes its own menu; it deletes itself once it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Copy"), this, &Vtl15CwgConfigurationMenu::slotCopySelected);
    if (ownsCopy()) {
        // The copied top-level index is also the number in the configuration's title, so it needs
        // no conversion.
        menu->addAction(tr("Paste (Configuration No. %1)").arg(m_copiedItem), this,
                        &Vtl15CwgConfigurationMenu::slotPasteSelected);
    } else {
        menu->addAction(tr("Paste"))->setEnabled(false);
    }
    // The position is in viewport coordinates, as item views report it. popup returns at once, so
    // the slots run later and read the tree's state at that time.
    menu->popup(m_ui.treeWidget->viewport()->mapToGlobal(position));
}

void Vtl15CwgConfigurationMenu::slotCopySelected()
{
    const int item = currentEntry().first;
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    // Stays in place when there are no documents or the item is no configuration, so these cases
    // take the same failure path as a failed save.
    Status status = Status_NotSet;
    if (documents && item >= 1 && item < kTopCount) {
        Vtl15Ccs controller(*documents, Vtl15IsxpsAnalyzerModels::installed());
        status = controller.save(Vtl15CmgMeasurementPointNumber(item - 1), copyFilePath());
    }
    // A copy that was not written offers no paste: the file may hold nothing or another
    // menu's point.
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to copy point settings:" << copyFilePath()
                             << statusToString(status);
        reportFailure(tr("The settings of Configuration No. %1 could not be copied.").arg(item));
        return;
    }
    // Recorded only after a successful save. Raising the shared counter is what ends the claim of
    // any other menu.
    m_hasCopy = true;
    m_copiedItem = item;
    m_copyGeneration = ++g_copyGeneration;
}

void Vtl15CwgConfigurationMenu::slotPasteSelected()
{
    const int item = currentEntry().first;
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    // Checked again because the copy may have been replaced or its file removed since the context
    // menu opened. These cases return silently; only a failed load is reported.
    if (!documents || !ownsCopy() || !QFile::exists(copyFilePath()) || item < 1
        || item >= kTopCount)
        return;
    Vtl15Ccs controller(*documents, Vtl15IsxpsAnalyzerModels::installed());
    // The copy state is not touched, so one copy can be pasted onto several configurations.
    const Status status = controller.load(Vtl15CmgMeasurementPointNumber(item - 1), copyFilePath());
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to paste point settings:" << copyFilePath()
                             << statusToString(status);
        reportFailure(
            tr("The copied settings could not be pasted onto Configuration No. %1.").arg(item));
    }
}

} // namespace Vtl15
