#include "Vtl15CdfAnalysisPlot.h"

#include "Vtl15CdfAnalysisColorTable.h"
#include "Vtl15CdfAnalysisColorTable1Phase.h"
#include "Vtl15CdfAnalysisColorTable4Phase.h"
#include "Vtl15CdfAnalysisColorTableAsymmetry.h"
#include "Vtl15CdfAnalysisColorTableEnergy.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

using ColorTable = Vtl15CdfAnalysisPlot::ColorTable;

constexpr int kTableMinimumHeightPx = 180;

template <typename Table>
ColorTable makeTable(QWidget* page)
{
    auto* table = new Table(page);
    ColorTable bound;
    bound.widget = table;
    bound.measure = [table]() -> Vtl15CpaPlotMeasure& { return table->measure(); };
    bound.refresh = [table] { table->refresh(); };
    bound.setTitle = [table](const QString& title) { table->setTitle(title); };
    return bound;
}

struct PageRow
{
    const char* page;
    // The plot code whose colours the page's table edits; its widget is "widget_<code + 1>".
    int code;
    // The group-box title; null for cos(φ), the same in every language.
    const char* title;
    ColorTable (*make)(QWidget*);
};

// The quantity pages in stack order, which is the order of the colour settings tree, not that of
// the plot codes: page 1 edits code 2 (voltage crest factor), page 2 code 1 (current).
const PageRow kPages[Vtl15CdfAnalysisPlot::kColorTableCount] = {
    {"page", 0, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_3", 2, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage crest factor"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_2", 1, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_4", 3, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current crest factor"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_5", 4, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Frequency"),
     &makeTable<Vtl15CdfAnalysisColorTable1Phase>},
    {"page_6", 5, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Active power"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_7", 6, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Reactive power"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_8", 7, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Apparent power"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_9", 8, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Distortion power"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_10", 9, nullptr, &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_11", 10, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Power factor"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_12", 11, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "tan(φ)"),
     &makeTable<Vtl15CdfAnalysisColorTable4Phase>},
    {"page_13", 12, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Active energy"),
     &makeTable<Vtl15CdfAnalysisColorTableEnergy>},
    {"page_14", 13, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Reactive energy"),
     &makeTable<Vtl15CdfAnalysisColorTableEnergy>},
    {"page_15", 14, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Apparent energy"),
     &makeTable<Vtl15CdfAnalysisColorTableEnergy>},
    {"page_16", 15, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage harmonics"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_17", 16, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current harmonics"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_18", 17,
     QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot",
                       "Phase angles between voltage and current harmonics"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_19", 18, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Harmonics active power"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_20", 19, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Harmonics reactive power"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_21", 20, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage DC component"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_22", 21, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current DC component"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_23", 22, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "THD U"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_24", 23, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "THD I"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_25", 24, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "K-factor"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_26", 25,
     QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Voltage unbalance and symetrical components"),
     &makeTable<Vtl15CdfAnalysisColorTableAsymmetry>},
    {"page_27", 26,
     QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Current unbalance and symetrical components"),
     &makeTable<Vtl15CdfAnalysisColorTableAsymmetry>},
    {"page_28", 27, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Short term flicker severity Pst"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
    {"page_29", 28, QT_TRANSLATE_NOOP("Vtl15CdfAnalysisPlot", "Long term flicker severity Plt"),
     &makeTable<Vtl15CdfAnalysisColorTable>},
};

const char kGraphPageName[] = "page_30";
const QString kCosPhi = QStringLiteral("cos(φ)");

const char kContext[] = "Vtl15CdfAnalysisPlot";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

Vtl15CdfAnalysisPlot::Vtl15CdfAnalysisPlot(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QString::fromLatin1(kContext));
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_14"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    for (int index = 0; index < kStackPageCount; ++index) {
        auto* page = new QWidget(m_stack);
        page->setObjectName(
            QLatin1String(index < kColorTableCount ? kPages[index].page : kGraphPageName));
        auto* pageLayout = new QVBoxLayout(page);
        // The page layouts are numbered around the form's own "verticalLayout_14".
        const int number = index + 1 < 14 ? index + 1 : index + 2;
        pageLayout->setObjectName(number == 1 ? QStringLiteral("verticalLayout")
                                              : QStringLiteral("verticalLayout_%1").arg(number));
        pageLayout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(page);
        if (index == kGraphPage)
            continue;
        const PageRow& row = kPages[index];
        ColorTable table = row.make(page);
        table.widget->setObjectName(QStringLiteral("widget_%1").arg(row.code + 1));
        table.widget->setMinimumHeight(kTableMinimumHeightPx);
        pageLayout->addWidget(table.widget);
        m_tables[size_t(row.code)] = table;
    }
    QWidget* graphPage = m_stack->widget(kGraphPage);
    auto* group = new QGroupBox(graphPage);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QGridLayout(group);
    groupLayout->setObjectName(QStringLiteral("gridLayout"));
    m_table = new QTableWidget(2, 1, group);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    m_table->setVerticalHeaderItem(kBackgroundRow, new QTableWidgetItem);
    m_table->setVerticalHeaderItem(kGridRow, new QTableWidgetItem);
    groupLayout->addWidget(m_table, 0, 0);
    graphPage->layout()->addWidget(group);
    m_stack->setCurrentIndex(0);
    layout->addWidget(m_stack);

    // In widget order, which is that of the plot codes.
    for (ColorTable& table : m_tables)
        connect(&table.measure(), &Vtl15CpaPlotMeasure::signalDataChanged, this,
                &Vtl15CdfAnalysisPlot::slotDataChanged);
    for (int row : {kBackgroundRow, kGridRow}) {
        auto* selector = new Vtl15CwgColorSelector(m_table);
        m_table->setCellWidget(row, 0, selector);
        connect(selector, &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfAnalysisPlot::slotColorChanged);
    }
    m_table->horizontalHeader()->adjustSize();
    retranslate();
    refresh();
}

void Vtl15CdfAnalysisPlot::retranslate()
{
    findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(translated("Graph"));
    m_table->horizontalHeaderItem(0)->setText(translated("Color"));
    m_table->verticalHeaderItem(kBackgroundRow)->setText(translated("Background"));
    m_table->verticalHeaderItem(kGridRow)->setText(translated("Grid"));
    for (const PageRow& row : kPages)
        m_tables[size_t(row.code)].setTitle(row.title ? translated(row.title) : kCosPhi);
}

void Vtl15CdfAnalysisPlot::refresh()
{
    for (int code = 0; code < kColorTableCount; ++code)
        m_tables[size_t(code)].measure() = m_plot.measure(code);
    for (ColorTable& table : m_tables)
        table.refresh();
    const QList<QPair<int, QColor>> colors = {{kGridRow, m_plot.gridColor()},
                                              {kBackgroundRow, m_plot.backgroundColor()}};
    for (const auto& color : colors) {
        auto* selector = qobject_cast<Vtl15CwgColorSelector*>(m_table->cellWidget(color.first, 0));
        if (!selector)
            continue;
        const bool blocked = selector->blockSignals(true);
        selector->setColor(color.second);
        selector->blockSignals(blocked);
    }
}

int Vtl15CdfAnalysisPlot::currentStackPage() const
{
    return m_stack->currentIndex();
}

QWidget* Vtl15CdfAnalysisPlot::colorTable(int code) const
{
    return code >= 0 && code < kColorTableCount ? m_tables[size_t(code)].widget : nullptr;
}

void Vtl15CdfAnalysisPlot::slotChangeCurrentStackIndex(int iIndex)
{
    if (iIndex >= 0 && iIndex < m_stack->count())
        m_stack->setCurrentIndex(iIndex);
}

void Vtl15CdfAnalysisPlot::slotColorChanged()
{
    auto* selector = qobject_cast<Vtl15CwgColorSelector*>(sender());
    if (!selector)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->cellWidget(row, 0) != selector)
            continue;
        if (row == kBackgroundRow)
            m_plot.setBackgroundColor(selector->color());
        else if (row == kGridRow)
            m_plot.setGridColor(selector->color());
        else
            qWarning() << "Invalid position, Row" << row;
        return;
    }
}

void Vtl15CdfAnalysisPlot::slotDataChanged()
{
    // Whichever table changed, all 29 sets are taken.
    for (int code = 0; code < kColorTableCount; ++code)
        m_plot.setMeasure(code, m_tables[size_t(code)].measure());
}

} // namespace Vtl15
