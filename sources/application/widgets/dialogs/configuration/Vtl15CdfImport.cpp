#include "Vtl15CdfImport.h"

#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfCurveANSI.h"
#include "Vtl15CdfCurveCBEMA.h"
#include "Vtl15CdfEnergyCostCalculator.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfImportExclude.h"
#include "Vtl15CdfImportTimeSettings.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IpcTariff.h"

#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

const char* const kIconFolder = ":/pixmaps/dialogs/configuration/generals/";
constexpr int kCbemaPage = 1;
constexpr int kAnsiPage = 2;
constexpr int kTariffsItemRow = 4;
constexpr int kFirstTariffPage = 5;
constexpr int kTariffTypeCount = 3;

// The tree rows: text, icon, stack page, and the row of the parent item (-1 for a top row).
struct ItemRow
{
    const char* text;
    const char* icon;
    int page;
    int parentRow;
};

const ItemRow kItems[] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Excluded devices"),
     "icon_tree_exclude_source_settings.png", 0, -1},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "CBEMA settings"),
     "icon_tree_cbema_chart_settings.png", 1, -1},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "ANSI settings"),
     "icon_tree_ansi_chart_settings.png", 2, -1},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Data analysis time settings"),
     "icon_tree_analysis_time_setup.png", 3, -1},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Energy tariffs settings"),
     "icon_tree_energy_tariffs_settings.png", 4, -1},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Single-zone rate"),
     "icon_tree_single_zone_rate.png", 5, kTariffsItemRow},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Multi-zone rates"),
     "icon_tree_multi_zone_rates.png", 6, kTariffsItemRow},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfImport", "Annual rates"), "icon_tree_annual_rates.png", 7,
     kTariffsItemRow},
};

// Stack page names and the names of their layouts in order.
const char* const kPageNames[Vtl15CdfImport::kStackPageCount] = {
    "page1", "page2", "page3", "page4", "page_5", "page_6", "page_7", "page_8"};
const char* const kPageLayouts[Vtl15CdfImport::kStackPageCount] = {
    "horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_4", "horizontalLayout_5",
    "horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_8", "horizontalLayout_9"};

QIcon icon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

// A tariff page in a scroll area of its stack page: the pages are wider than the window may be,
// and the stack would otherwise squeeze the tree beside it.
template <typename Page>
Page* addScrolledPage(QStackedWidget* stack, int index, const char* name, const char* scrollName)
{
    auto* scroll = new QScrollArea(stack->widget(index));
    scroll->setObjectName(QLatin1String(scrollName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new Page(scroll);
    page->setObjectName(QLatin1String(name));
    scroll->setWidget(page);
    stack->widget(index)->layout()->addWidget(scroll);
    return page;
}

} // namespace

Vtl15CdfImport::Vtl15CdfImport(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfImport::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfImport"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setMaximumWidth(220);
    m_tree->setIconSize(QSize(24, 24));
    QTreeWidgetItem* header = m_tree->headerItem();
    header->setIcon(0, icon("icon_data_analyze_settings.png"));
    header->setFont(0, QFont(QStringLiteral("Liberation Sans"), 11));
    header->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (const ItemRow& row : kItems) {
        QTreeWidgetItem* item = row.parentRow < 0
            ? new QTreeWidgetItem(m_tree)
            : new QTreeWidgetItem(m_tree->topLevelItem(row.parentRow));
        item->setIcon(0, icon(row.icon));
    }
    layout->addWidget(m_tree);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_5"));
    for (int index = 0; index < kStackPageCount; ++index) {
        auto* page = new QWidget(m_stack);
        page->setObjectName(QLatin1String(kPageNames[index]));
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setObjectName(QLatin1String(kPageLayouts[index]));
        pageLayout->setSpacing(0);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(page);
    }
    m_exclude = new Vtl15CdfImportExclude(m_stack->widget(0));
    m_exclude->setObjectName(QStringLiteral("widget_1"));
    m_stack->widget(0)->layout()->addWidget(m_exclude);
    m_cbema = new Vtl15CdfCurveCBEMA(m_stack->widget(kCbemaPage));
    m_cbema->setObjectName(QStringLiteral("widget_2"));
    m_stack->widget(kCbemaPage)->layout()->addWidget(m_cbema);
    m_ansi = new Vtl15CdfCurveANSI(m_stack->widget(kAnsiPage));
    m_ansi->setObjectName(QStringLiteral("widget_3"));
    m_stack->widget(kAnsiPage)->layout()->addWidget(m_ansi);
    m_time = new Vtl15CdfImportTimeSettings(m_stack->widget(3));
    m_time->setObjectName(QStringLiteral("widget_4"));
    m_stack->widget(3)->layout()->addWidget(m_time);
    m_rates = addScrolledPage<Vtl15CdfEnergyCostCalculator>(m_stack, kTariffsItemRow, "widget_5",
                                                            "scrollArea");
    m_singleZone = addScrolledPage<Vtl15CdfEnergyCostCalculatorSingleZone>(
        m_stack, kFirstTariffPage, "widget_6", "scrollArea_2");
    m_multiZone = addScrolledPage<Vtl15CdfEnergyCostCalculatorMultiZone>(
        m_stack, kFirstTariffPage + 1, "widget_7", "scrollArea_3");
    m_annual = addScrolledPage<Vtl15CdfEnergyCostCalculatorAnnual>(m_stack, kFirstTariffPage + 2,
                                                                   "widget_8", "scrollArea_4");
    connect(m_multiZone, &Vtl15CdfEnergyCostCalculatorMultiZone::signalEnableAccept, this,
            &Vtl15CdfImport::signalEnableAccept);
    m_stack->setCurrentIndex(0);
    layout->addWidget(m_stack);
}

void Vtl15CdfImport::reloadFromPresenter()
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    m_importConfig = configuration->importConfig();
    m_curves.curveLimits() = configuration->curves().curveLimits();
    m_tariffs = configuration->tariffs();
    refresh();
}

void Vtl15CdfImport::refresh()
{
    if (!hasChildObjects())
        return;
    m_exclude->refresh();
    // The working curves may have been replaced in place.
    m_cbema->view()->update();
    m_ansi->view()->update();
    m_time->refresh();
    m_rates->refresh();
    m_singleZone->refresh();
    m_multiZone->refresh();
    m_annual->refresh();
}

void Vtl15CdfImport::retranslate()
{
    if (!hasChildObjects())
        return;
    const bool sorting = m_tree->isSortingEnabled();
    m_tree->setSortingEnabled(false);
    m_tree->headerItem()->setText(0, tr("Data analysis settings"));
    int childRow = 0;
    for (int index = 0; index < int(sizeof kItems / sizeof kItems[0]); ++index) {
        const ItemRow& row = kItems[index];
        QTreeWidgetItem* item = row.parentRow < 0
            ? m_tree->topLevelItem(index)
            : m_tree->topLevelItem(row.parentRow)->child(childRow++);
        item->setText(0, tr(row.text));
    }
    m_tree->setSortingEnabled(sorting);
    m_cbema->bar()->retranslateUi();
    m_ansi->bar()->retranslateUi();
}

int Vtl15CdfImport::currentStackPage() const
{
    return m_stack ? m_stack->currentIndex() : -1;
}

void Vtl15CdfImport::showEvent(QShowEvent* event)
{
    if (!hasChildObjects()) {
        buildForm();
        m_tree->setCurrentItem(m_tree->itemAt(0, 0));
        m_tree->show();
        connect(m_tree, &QTreeWidget::clicked, this, &Vtl15CdfImport::slotItemClicked);
        connect(&m_tariffs, &Vtl15CpcTariffs::signalDataChanged, this, &Vtl15CdfImport::slotUpdate);
        for (int type = 0; type < kTariffTypeCount; ++type) {
            Vtl15IpcTariff& tariff = m_tariffs.tariff(type);
            connect(&tariff, &Vtl15IpcTariff::signalDataChanged, this, &Vtl15CdfImport::slotUpdate);
            connect(&tariff, &Vtl15IpcTariff::signalFailDataChanged, this,
                    &Vtl15CdfImport::slotShowMonit);
        }
        retranslate();
    }
    Vtl15CwgWidget::showEvent(event);
    refresh();
    m_stack->setFocus(Qt::OtherFocusReason);
}

void Vtl15CdfImport::slotItemClicked(const QModelIndex& rIndex)
{
    const QModelIndex parent = rIndex.parent();
    if (!parent.isValid()) {
        if (rIndex.row() >= 0 && rIndex.row() <= kTariffsItemRow)
            m_stack->setCurrentIndex(rIndex.row());
        return;
    }
    if (!parent.parent().isValid() && parent.row() == kTariffsItemRow && rIndex.row() >= 0
        && rIndex.row() < kTariffTypeCount)
        m_stack->setCurrentIndex(kFirstTariffPage + rIndex.row());
}

void Vtl15CdfImport::slotUpdate()
{
    refresh();
}

void Vtl15CdfImport::slotShowMonit()
{
    Vtl15IdgMessages::exec(Message_EmptyTariffName);
}

} // namespace Vtl15
