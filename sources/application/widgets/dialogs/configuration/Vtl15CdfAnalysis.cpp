#include "Vtl15CdfAnalysis.h"

#include "AnalysisPlotLineThickness.h"
#include "OptionPagePictures.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisGeneral.h"
#include "Vtl15CdfAnalysisMeasurements.h"
#include "Vtl15CdfAnalysisPlot.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QShowEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

const char kContext[] = "Vtl15CdfAnalysis";
const char kIconFolder[] = ":/pixmaps/dialogs/configuration/generals/";
constexpr int kTreeWidthPx = 220;
constexpr int kTreeIconPx = 24;

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QIcon icon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

struct TopRow
{
    const char* text;
    const char* icon;
};

// The tree's top rows; row b shows inner stack page b.
const TopRow kTopRows[Vtl15CdfAnalysis::kStackPageCount] = {
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Graph colors"),
     "icon_tree_color_settings_waveforms.png"},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "General colors"),
     "icon_tree_color_settings_general.png"},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Measurements colors"),
     "icon_tree_color_settings_measurements.png"},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Events colors"), "icon_tree_color_settings_events.png"},
    {QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Line thickness"),
     "icon_tree_color_settings_waveforms.png"},
};

// The children of "Graph colors"; child e shows page e of the graph colour page. A null text is
// cos(φ), the same in every language.
const char* const kGraphChildren[Vtl15CdfAnalysisPlot::kStackPageCount] = {
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Voltage crest factor"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Current"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Current crest factor"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Frequency"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Active power"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Reactive power"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Apparent power"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Distortion power"),
    nullptr,
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Power factor"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "tan(φ)"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Active energy"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Reactive energy"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Apparent energy"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Voltage harmonics"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Current harmonics"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Phase angles between voltage and current harmonics"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Harmonics active power"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Harmonics reactive power"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Voltage DC component"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Current DC component"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "THD U"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "THD I"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "K-factor"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Voltage unbalance and symetrical components"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Current unbalance and symetrucal components"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Short term flicker severity Pst"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Long term flicker severity Plt"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysis", "Graph"),
};

const QString kCosPhi = QStringLiteral("cos(φ)");

const char* const kPageNames[Vtl15CdfAnalysis::kStackPageCount] = {"page", "page_2", "page_3",
                                                                   "page_4", "page_5"};

Vtl15CpaConfiguration* presenterConfiguration()
{
    return Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
}

} // namespace

Vtl15CdfAnalysis::Vtl15CdfAnalysis(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfAnalysis::buildForm()
{
    registerOptionPagePictures();
    setObjectName(QString::fromLatin1(kContext));
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tree->setMaximumWidth(kTreeWidthPx);
    m_tree->setIconSize(QSize(kTreeIconPx, kTreeIconPx));
    QTreeWidgetItem* header = m_tree->headerItem();
    header->setIcon(0, icon("icon_color_settings.png"));
    header->setFont(0, QFont(QStringLiteral("Liberation Sans"), 11));
    header->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TopRow& row : kTopRows) {
        auto* item = new QTreeWidgetItem(m_tree);
        item->setIcon(0, icon(row.icon));
    }
    for (int child = 0; child < Vtl15CdfAnalysisPlot::kStackPageCount; ++child)
        new QTreeWidgetItem(m_tree->topLevelItem(kGraphColorsRow));
    layout->addWidget(m_tree, 0, 0);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_5"));
    m_stack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_stack->setLineWidth(0);
    for (int index = 0; index < kStackPageCount; ++index) {
        auto* page = new QWidget(m_stack);
        page->setObjectName(QLatin1String(kPageNames[index]));
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setObjectName(index == kLineThicknessRow
                                      ? QStringLiteral("horizontalLayout")
                                      : QStringLiteral("horizontalLayout_%1").arg(index + 2));
        if (index != kLineThicknessRow) {
            pageLayout->setSpacing(0);
            pageLayout->setContentsMargins(0, 0, 0, 0);
        }
        m_stack->addWidget(page);
    }
    m_plot = new Vtl15CdfAnalysisPlot(m_stack->widget(0));
    m_plot->setObjectName(QStringLiteral("analysisPlot"));
    m_stack->widget(0)->layout()->addWidget(m_plot);
    m_general = new Vtl15CdfAnalysisGeneral(m_stack->widget(1));
    m_general->setObjectName(QStringLiteral("analysisGeneral"));
    m_stack->widget(1)->layout()->addWidget(m_general);
    m_measurements = new Vtl15CdfAnalysisMeasurements(m_stack->widget(2));
    m_measurements->setObjectName(QStringLiteral("analysisMeasurements"));
    m_stack->widget(2)->layout()->addWidget(m_measurements);
    m_events = new Vtl15CdfAnalysisEvents(m_stack->widget(3));
    m_events->setObjectName(QStringLiteral("analysisEvents"));
    m_stack->widget(3)->layout()->addWidget(m_events);
    m_lineThickness = new AnalysisPlotLineThickness(m_stack->widget(kLineThicknessRow));
    m_lineThickness->setObjectName(QStringLiteral("analysisPlotLine"));
    static_cast<QBoxLayout*>(m_stack->widget(kLineThicknessRow)->layout())
        ->addWidget(m_lineThickness, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_stack, 0, 1);
    retranslate();

    m_configuration.assign(*presenterConfiguration());
    m_lineThickness->plotLine().setThickness(m_configuration.plotLine().thickness());
    m_lineThickness->updateButtons();
    m_lineThickness->hide();
    m_tree->setCurrentItem(m_tree->itemAt(0, 0));
    m_tree->show();
    m_stack->setCurrentIndex(0);
    connect(m_tree, &QTreeWidget::itemClicked, this, &Vtl15CdfAnalysis::slotItemActivated);
    connect(this, &Vtl15CdfAnalysis::signalChangePageOnAnalysisStack, m_plot,
            &Vtl15CdfAnalysisPlot::slotChangeCurrentStackIndex);
}

void Vtl15CdfAnalysis::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects()) {
        buildForm();
        refresh();
    }
    m_plot->setFocus(Qt::OtherFocusReason);
}

void Vtl15CdfAnalysis::retranslate()
{
    if (!hasChildObjects())
        return;
    m_tree->headerItem()->setText(0, translated("Color settings"));
    for (int row = 0; row < kStackPageCount; ++row)
        m_tree->topLevelItem(row)->setText(0, translated(kTopRows[row].text));
    QTreeWidgetItem* graph = m_tree->topLevelItem(kGraphColorsRow);
    for (int child = 0; child < graph->childCount(); ++child)
        graph->child(child)->setText(
            0, kGraphChildren[child] ? translated(kGraphChildren[child]) : kCosPhi);
}

void Vtl15CdfAnalysis::refresh()
{
    if (!hasChildObjects())
        return;
    // The sub-pages get fresh copies: edits not yet stored are dropped here.
    m_plot->plot() = m_configuration.plot();
    m_general->plotGeneral().assign(m_configuration.plotGeneral());
    m_measurements->plotMeasurement().assign(m_configuration.plotMeasurement());
    m_events->plotEvent().assign(m_configuration.plotEvent());
    m_lineThickness->plotLine().setThickness(m_configuration.plotLine().thickness());
    m_plot->refresh();
    m_general->refresh();
    m_measurements->tableView()->viewport()->update();
    m_events->refresh();
    m_lineThickness->updateButtons();
    m_lineThickness->update();
}

void Vtl15CdfAnalysis::reloadFromPresenter()
{
    m_configuration.assign(*presenterConfiguration());
    refresh();
}

void Vtl15CdfAnalysis::storeToPresenter()
{
    if (!hasChildObjects())
        return;
    m_configuration.plot() = m_plot->plot();
    m_configuration.plotGeneral().assign(m_general->plotGeneral());
    m_configuration.plotMeasurement().assign(m_measurements->plotMeasurement());
    m_configuration.plotEvent().assign(m_events->plotEvent());
    m_configuration.plotLine().setThickness(m_lineThickness->plotLine().thickness());
    presenterConfiguration()->assign(m_configuration);
}

int Vtl15CdfAnalysis::currentStackPage() const
{
    return m_stack ? m_stack->currentIndex() : -1;
}

void Vtl15CdfAnalysis::slotItemActivated(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int top = m_tree->indexOfTopLevelItem(item);
    if (top >= 0 && top < m_stack->count()) {
        m_stack->setCurrentIndex(top);
        m_lineThickness->setVisible(top == kLineThicknessRow);
    }
    QTreeWidgetItem* graph = m_tree->topLevelItem(kGraphColorsRow);
    const int child = item->parent() == graph ? graph->indexOfChild(item) : -1;
    if (child >= 0 && child < graph->childCount()) {
        m_stack->setCurrentIndex(kGraphColorsRow);
        emit signalChangePageOnAnalysisStack(child);
    }
}

} // namespace Vtl15
