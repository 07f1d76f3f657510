/*
 * Edits the general styles through a table of colour buttons in which the row number is the style
 * position, so no mapping is needed. Colours go from m_plotGeneral to the buttons in refresh() and
 * come back one at a time in slotColorChanged(). After a change to plotGeneral() from outside,
 * refresh() has to be called to show it.
 */
#include "Vtl15CdfAnalysisGeneral.h"

#include "ColourListForm.h"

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
// Also passed as the minimum row height, so the default and the lower limit are the same 40 px.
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
    ColourListSizes sizes;
    sizes.minimumColumnPx = kMinimumColumnPx;
    sizes.columnWidthPx = kColumnWidthPx;
    sizes.minimumRowPx = kRowHeightPx;
    sizes.rowHeightPx = kRowHeightPx;
    sizes.headerWidthPx = kHeaderWidthPx;
    // With the bar switched off, the page relies on having room for its rows, three of 40 px or
    // 120 px together.
    sizes.verticalScrollBar = Qt::ScrollBarAlwaysOff;
    QGridLayout* outer = nullptr;
    m_table = buildColourListForm(this, kRowCount, sizes, &outer);
    // The expanding spacer in grid row 1 takes up spare height on a tall page.
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    for (int row = 0; row < m_table->rowCount(); ++row)
        connect(qobject_cast<Vtl15CwgColorSelector*>(m_table->cellWidget(row, 0)),
                &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfAnalysisGeneral::slotColorChanged);
    m_table->horizontalHeader()->adjustSize();
    // Texts and colours are filled in last, because both methods work on the header items and
    // buttons made above.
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
        // A cell that holds no colour selector is passed over.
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
        // Keeps the row within the style positions, 0 to kRowCount - 1, before it is used as one.
        if (row >= kRowCount) {
            qWarning() << "Unhandled value" << row;
            return;
        }
        // Carries nothing but the chosen colour; the rest of the style is at its defaults.
        Vtl15CpaPlotMeasurePhaseType value;
        value.setColor(selector->color());
        m_plotGeneral.setStyle(row, value);
        return;
    }
}

} // namespace Vtl15
