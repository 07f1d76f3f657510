#include "Vtl15CdfReport.h"

#include "ReportAdditionalData.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CdrSettingsCsv.h"

#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

const char* const kIconFolder = ":/pixmaps/dialogs/configuration/generals/";

// The tree rows in stack-page order: text and icon file.
struct ItemRow
{
    const char* text;
    const char* icon;
};

const ItemRow kItems[] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfReport", "Additional report data"),
     "icon_tree_additional_report_data.png"},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CdfReport", "CSV settings"),
     "icon_tree_report_csv_settings.png"},
};

QIcon icon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

QWidget* stackPage(QStackedWidget* stack, const char* name, const char* layoutName)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QGridLayout(page);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    return page;
}

} // namespace

Vtl15CdfReport::Vtl15CdfReport(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_tree->setCurrentItem(m_tree->itemAt(0, 0));
    m_tree->show();
    connect(m_tree, &QTreeWidget::clicked, this, &Vtl15CdfReport::slotItemClicked);
    retranslate();
}

void Vtl15CdfReport::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfReport"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setMaximumWidth(220);
    m_tree->setIconSize(QSize(24, 24));
    QTreeWidgetItem* header = m_tree->headerItem();
    header->setIcon(0, icon("icon_raport_settings.png"));
    header->setFont(0, QFont(QStringLiteral("Liberation Sans"), 11));
    header->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (const ItemRow& row : kItems) {
        auto* item = new QTreeWidgetItem(m_tree);
        item->setIcon(0, icon(row.icon));
    }
    grid->addWidget(m_tree, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    QWidget* dataPage = stackPage(m_stack, "page_1", "gridLayout_4");
    m_data = new Vtl15CdrForm(dataPage);
    m_data->setObjectName(QStringLiteral("widgetData"));
    dataPage->layout()->addWidget(m_data);
    QWidget* csvPage = stackPage(m_stack, "page_2", "gridLayout_5");
    m_csv = new Vtl15CdrSettingsCsv(csvPage);
    m_csv->setObjectName(QStringLiteral("widgetCsv"));
    csvPage->layout()->addWidget(m_csv);
    m_stack->setCurrentIndex(0);
    grid->addWidget(m_stack, 0, 1);
}

void Vtl15CdfReport::reloadFromPresenter()
{
    m_data->setData(*Vtl15CagPresenterReport::instance()->userAdditionalData());
    m_csv->setCsvSettings(Vtl15CagPresenterExport::instance()->exportModel()->reportSettings());
    refresh();
}

void Vtl15CdfReport::refresh()
{
    m_data->updateWidgets();
    m_csv->reloadFromPresenter();
}

void Vtl15CdfReport::retranslate()
{
    if (m_tree == nullptr)
        return;
    const bool sorting = m_tree->isSortingEnabled();
    m_tree->setSortingEnabled(false);
    m_tree->headerItem()->setText(0, tr("Report settings"));
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        m_tree->topLevelItem(row)->setText(0, tr(kItems[row].text));
    m_tree->setSortingEnabled(sorting);
}

Reports::ReportAdditionalData* Vtl15CdfReport::reportData() const
{
    return m_data->data();
}

Reports::ReportsModelSettingsCsv& Vtl15CdfReport::csvSettings() const
{
    return m_csv->csvSettings();
}

void Vtl15CdfReport::slotItemClicked(const QModelIndex& rIndex)
{
    // Only the two top-level rows choose a page; the header item has no index.
    if (rIndex.parent().isValid())
        return;
    if (rIndex.row() >= 0 && rIndex.row() < m_stack->count())
        m_stack->setCurrentIndex(rIndex.row());
}

void Vtl15CdfReport::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    m_stack->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
