/*
 * Shows the settings of an opened recording as a small tree: one item for the recording and one
 * configuration with its pages. The constructor builds the items once; after that, retranslate
 * renews their texts and slotUpdateMenu enables the pages according to the recording's current
 * measurement point. Both finish by fitting the widget's width to the entries, as does each show
 * event. Clicks and activations on enabled items leave as signalItemChanged with the top-level
 * index and the page index, or -1 for a top-level item.
 */
#include "Vtl15CwgConfigurationMenuAnalysis.h"

#include "TreeWidth.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15IasSettingsDocuments.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

// Shared with the configuration menu because pageIconFile indexes that menu's icons. Raising the
// count without adding texts below would leave null pointers at the end of kPageTexts.
constexpr int kPageCount = Vtl15CwgConfigurationMenu::kPageCount;
// The settings document of the recording opened for analysis.
constexpr int kRecordingSettingsSource = 2;
// The position that follows from the constructor, which appends the recording item first and the
// configuration second.
constexpr int kConfigurationItem = 1;
constexpr int kStandardPage = 0;
// The menu's width where its entries need less.
constexpr int kNarrowestWidthPx = 200;

// The index is the page number for the texts, the icons, setEntryEnabled and the signal alike.
const char* const kPageTexts[kPageCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Standard"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Current"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Power and energy"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Harmonics"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgConfigurationMenuAnalysis", "Interharmonics")};

} // namespace

Vtl15CwgConfigurationMenuAnalysis::Vtl15CwgConfigurationMenuAnalysis(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The header and the items, the pages of the configuration menu, stay in code.
    m_ui.treeWidget->headerItem()->setIcon(
        0,
        QIcon(QStringLiteral(
            ":/pixmaps/modules/configuration/defaults/configure_registration_analyzer.png")));
    auto* recording = new QTreeWidgetItem(m_ui.treeWidget);
    recording->setIcon(0,
                       QIcon(QStringLiteral(":/pixmaps/modules/configuration/menu/"
                                            "configure_registration_configure_analyzer.png")));
    auto* configuration = new QTreeWidgetItem(m_ui.treeWidget);
    configuration->setIcon(0,
                           QIcon(QStringLiteral(":/pixmaps/modules/configuration/defaults/"
                                                "icon_registration_point_name_0.png")));
    for (int page = 0; page < kPageCount; ++page)
        (new QTreeWidgetItem(configuration))
            ->setIcon(0, QIcon(Vtl15CwgConfigurationMenu::pageIconFile(page)));
    // Needs both top-level items in place, as retranslate uses them without a null check.
    retranslate();

    connect(m_ui.treeWidget, &QTreeWidget::itemClicked, this,
            &Vtl15CwgConfigurationMenuAnalysis::slotItemActivated);
    connect(m_ui.treeWidget, &QTreeWidget::itemActivated, this,
            &Vtl15CwgConfigurationMenuAnalysis::slotItemActivated);
}

void Vtl15CwgConfigurationMenuAnalysis::retranslate()
{
    m_ui.treeWidget->headerItem()->setText(0, tr("Analyzer"));
    m_ui.treeWidget->topLevelItem(0)->setText(0, tr("Recording settings"));
    QTreeWidgetItem* configuration = m_ui.treeWidget->topLevelItem(kConfigurationItem);
    configuration->setText(0, tr("Configuration"));
    for (int page = 0; page < configuration->childCount(); ++page)
        configuration->child(page)->setText(0, tr(kPageTexts[page]));
    // Another language changes the length of the texts, so the old width no longer fits.
    fitToEntries();
}

void Vtl15CwgConfigurationMenuAnalysis::showEvent(QShowEvent* event)
{
    // Font and style may have changed since the last measurement, so the width is taken again on
    // each show.
    Vtl15CwgWidget::showEvent(event);
    fitToEntries();
}

void Vtl15CwgConfigurationMenuAnalysis::fitToEntries()
{
    // Every entry whole in the language shown, with the tree's frame and the scroll bar it shows
    // when the panel is low; the page beside the menu scrolls what no longer fits beside it.
    QTreeWidget* tree = m_ui.treeWidget;
    // With a widest entry of 150, a frame of 1 and a scroll bar of 17 this is 150 + 2 + 17 = 169,
    // and the width may lie between 169 and 200. An entry of 240 needs 259, and both limits become
    // 259.
    const int needed = widestShownEntry(*tree) + 2 * tree->frameWidth()
        + tree->verticalScrollBar()->sizeHint().width();
    setMinimumWidth(needed);
    // qMax keeps the maximum from falling below the minimum just set.
    setMaximumWidth(qMax(needed, kNarrowestWidthPx));
}

// Changes only the enabled bit and leaves selection and current item alone. An entry without a
// page is ignored.
void Vtl15CwgConfigurationMenuAnalysis::setEntryEnabled(int entry, bool enabled)
{
    QTreeWidgetItem* configuration = m_ui.treeWidget->topLevelItem(kConfigurationItem);
    QTreeWidgetItem* page = configuration ? configuration->child(entry) : nullptr;
    if (!page)
        return;
    Qt::ItemFlags flags = page->flags();
    flags.setFlag(Qt::ItemIsEnabled, enabled);
    page->setFlags(flags);
}

// The third page gives (1, 2), the recording item (0, -1); a disabled item gives nothing.
void Vtl15CwgConfigurationMenuAnalysis::slotItemActivated(QTreeWidgetItem* pItem, int iColumn)
{
    Q_UNUSED(iColumn)
    if (!pItem || !pItem->flags().testFlag(Qt::ItemIsEnabled))
        return;
    if (QTreeWidgetItem* parentItem = pItem->parent())
        emit signalItemChanged(m_ui.treeWidget->indexOfTopLevelItem(parentItem),
                               parentItem->indexOfChild(pItem));
    else
        emit signalItemChanged(m_ui.treeWidget->indexOfTopLevelItem(pItem), -1);
}

// Without installed documents the tree is still expanded and its selection cleared, but the pages
// keep their previous enabled state.
void Vtl15CwgConfigurationMenuAnalysis::slotUpdateMenu()
{
    m_ui.treeWidget->clearSelection();
    m_ui.treeWidget->expandAll();
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    if (!documents)
        return;
    const Vtl15CpsMeasurementPoint& point =
        documents->settings(kRecordingSettingsSource).currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    // The "Standard" page needs three things at once: its menu flag, isEn50160 and a norm name.
    // With the first two set but an empty name it stays disabled.
    setEntryEnabled(kStandardPage,
                    point.menu().isItemEnabled(kStandardPage) && general.isEn50160()
                        && !general.normName().isEmpty());
    // The remaining pages follow their menu flag alone.
    for (int page = kStandardPage + 1; page < kPageCount; ++page)
        setEntryEnabled(page, point.menu().isItemEnabled(page));
    fitToEntries();
}

} // namespace Vtl15
