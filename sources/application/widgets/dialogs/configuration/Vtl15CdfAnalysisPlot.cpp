#include "Vtl15CdfAnalysisPlot.h"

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

// The inner pages in stack order; the widget number of each quantity page is its plot code
// plus one, so the stack order (that of the tree) and the numbers differ.
const char* const kPageNames[Vtl15CdfAnalysisPlot::kStackPageCount] = {
    "page",    "page_3",  "page_2",  "page_4",  "page_5",  "page_6",  "page_7",  "page_8",
    "page_9",  "page_10", "page_11", "page_12", "page_13", "page_14", "page_15", "page_16",
    "page_17", "page_18", "page_19", "page_20", "page_21", "page_22", "page_23", "page_24",
    "page_25", "page_26", "page_27", "page_28", "page_29", "page_30"};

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
        page->setObjectName(QLatin1String(kPageNames[index]));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(page);
    }
    QWidget* graphPage = m_stack->widget(kGraphPage);
    auto* group = new QGroupBox(graphPage);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QGridLayout(group);
    m_table = new QTableWidget(2, 1, group);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    m_table->setVerticalHeaderItem(kBackgroundRow, new QTableWidgetItem);
    m_table->setVerticalHeaderItem(kGridRow, new QTableWidgetItem);
    groupLayout->addWidget(m_table, 0, 0);
    graphPage->layout()->addWidget(group);
    for (int index = 0; index < kStackPageCount; ++index) {
        if (hasEditor(index)) {
            m_stack->setCurrentIndex(index);
            break;
        }
    }
    layout->addWidget(m_stack);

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
}

void Vtl15CdfAnalysisPlot::refresh()
{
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

bool Vtl15CdfAnalysisPlot::hasEditor(int index) const
{
    QWidget* page = m_stack->widget(index);
    return page && page->layout() && page->layout()->count() > 0;
}

void Vtl15CdfAnalysisPlot::slotChangeCurrentStackIndex(int iIndex)
{
    if (hasEditor(iIndex))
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

} // namespace Vtl15
