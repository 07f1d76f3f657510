#include "Vtl15CdfAnalysisGeneral.h"

#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

// The form's texts are translated in the context of its class name.
const char kContext[] = "Vtl15CdfAnalysisGeneral";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

constexpr int kHeaderWidthPx = 300;
constexpr int kMinimumColumnPx = 30;
constexpr int kColumnWidthPx = 130;
constexpr int kRowHeightPx = 40;

// Row r edits the general style of position r.
const char* const kRows[Vtl15CdfAnalysisGeneral::kRowCount] = {
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysisGeneral", "Measurements"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysisGeneral", "Events"),
    QT_TRANSLATE_NOOP("Vtl15CdfAnalysisGeneral", "Waveforms"),
};

} // namespace

Vtl15CdfAnalysisGeneral::Vtl15CdfAnalysisGeneral(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CdfAnalysisGeneral"));
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox_1"));
    auto* inner = new QGridLayout(group);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(kRowCount, 1, group);
    m_table->setObjectName(QStringLiteral("tableColor"));
    m_table->setMinimumSize(40, 18);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setCascadingSectionResizes(false);
    m_table->horizontalHeader()->setMinimumSectionSize(kMinimumColumnPx);
    m_table->horizontalHeader()->setDefaultSectionSize(kColumnWidthPx);
    m_table->verticalHeader()->setMinimumSectionSize(kRowHeightPx);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    for (int row = 0; row < kRowCount; ++row)
        m_table->setVerticalHeaderItem(row, new QTableWidgetItem);
    inner->addWidget(m_table, 0, 0);
    outer->addWidget(group, 0, 0);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto* selector = new Vtl15CwgColorSelector(m_table);
        m_table->setCellWidget(row, 0, selector);
        connect(selector, &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfAnalysisGeneral::slotColorChanged);
    }
    m_table->verticalHeaderItem(0)->setSizeHint(QSize(kHeaderWidthPx, 0));
    m_table->horizontalHeader()->adjustSize();
    retranslate();
    refresh();
}

void Vtl15CdfAnalysisGeneral::retranslate()
{
    findChild<QGroupBox*>(QStringLiteral("groupBox_1"))->setTitle(translated("Colors"));
    m_table->horizontalHeaderItem(0)->setText(translated("Color"));
    for (int row = 0; row < kRowCount; ++row)
        m_table->verticalHeaderItem(row)->setText(translated(kRows[row]));
}

void Vtl15CdfAnalysisGeneral::refresh()
{
    for (int row = 0; row < kRowCount; ++row) {
        if (auto* selector = qobject_cast<Vtl15CwgColorSelector*>(m_table->cellWidget(row, 0)))
            selector->setColor(m_plotGeneral.style(row).color());
    }
}

void Vtl15CdfAnalysisGeneral::slotColorChanged()
{
    auto* selector = qobject_cast<Vtl15CwgColorSelector*>(sender());
    if (!selector)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->cellWidget(row, 0) != selector)
            continue;
        if (row >= kRowCount) {
            qWarning() << "Unhandled value" << row;
            return;
        }
        Vtl15CpaPlotMeasurePhaseType value;
        value.setColor(selector->color());
        m_plotGeneral.setStyle(row, value);
        return;
    }
}

} // namespace Vtl15
