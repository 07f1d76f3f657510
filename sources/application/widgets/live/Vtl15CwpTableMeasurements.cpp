/*
 * Shows live measurements through a source model and a filtering proxy, and switches to an empty
 * page when no group is visible. Texts, units and colours go to the source model; the modes, the
 * available factors and the visibility of groups go to the proxy. Callers name a group by an index
 * from 0 to 6, which becomes the model's group 1 to 7. Columns are fitted to their contents except
 * where the user has set a width.
 */
#include "Vtl15CwpTableMeasurements.h"

#include "LiveLogging.h"
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CmlProxyMeasurementTable.h"
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CwgHtmlHeaderView.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15LiveModeVariant.h"

#include <QtCore/QDebug>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kGroupCount = 7;
constexpr int kTablePage = 0;
constexpr int kEmptyPage = 1;

// A name's position is its group index: groupName(2) gives "Power". The macro only marks the text
// for translation; tr() in groupName() looks it up at each call, so a new language takes effect
// there.
const char* const kGroupNames[kGroupCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Voltage"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Current"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Power"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Energy"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Factor"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Unbalance"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwpTableMeasurements", "Temperature")};

// The information the live measurements keep for a group; null when none is registered.
QSharedPointer<Vtl15CpcWaveformInfo> groupInfo(int index)
{
    Vtl15CpcWaveformConfiguration* configuration =
        Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance();
    // Without a configuration the result is null too; both callers test for it and pass over the
    // group.
    if (!configuration)
        return {};
    return configuration->waveformInfo(liveModeVariantName(LiveModeVariant_Measurements),
                                       measurementGroupValueType(index));
}

} // namespace

Vtl15CwpTableMeasurements::Vtl15CwpTableMeasurements(QWidget* parent)
    : Vtl15Iwp(parent)
{
    m_ui.setupUi(this);

    m_model = new Vtl15CmlMeasurementTable(this);
    m_proxy = new Vtl15CmlProxyMeasurementTable(this);
    m_proxy->setSourceModel(m_model);
    // The row labels carry subscripts ("U<sub>DC</sub>"); the table view owns the header.
    m_ui.tableView->setVerticalHeader(new Vtl15CwgHtmlHeaderView(Qt::Vertical));
    m_ui.tableView->verticalHeader()->setVisible(true);
    // Sized from the texts on every redraw rather than by the header itself: the model writes
    // its cells without change signals, and a header sizing to contents could not be dragged.
    QHeaderView* columns = m_ui.tableView->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    m_ui.tableView->setModel(m_proxy);
    m_ui.tableView->verticalHeader()->setSectionsClickable(true);
    // resizeSection() raises the same signal as a drag by the user. The flag that
    // fitColumnsToContents() sets tells the two apart.
    connect(columns, &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (!m_fittingColumns)
            m_userSizedColumns.insert(column);
    });
    // A double click on the handle returns the column to automatic fitting. The mark has to go
    // first, or the fit would skip the column.
    connect(columns, &QHeaderView::sectionHandleDoubleClicked, this, [this](int column) {
        m_userSizedColumns.remove(column);
        fitColumnsToContents();
    });
    m_proxy->setPowerMethod(0);
    m_proxy->setThdBase(0);
    m_proxy->setEnergyMode(0);
    for (int index : Vtl15CplMeasurementsUser::allIndexes)
        if (const auto info = groupInfo(index))
            m_ui.modifier->addWaveformInfo(info);
    retranslate();
}

// Row and column are those of the source model, so they do not depend on which rows the proxy
// hides.
void Vtl15CwpTableMeasurements::setCellText(int row, int column, const QString& text)
{
    m_model->setValue(row, column, text);
}

void Vtl15CwpTableMeasurements::setUnitText(int row, const QString& text)
{
    m_model->setUnit(row, text);
}

void Vtl15CwpTableMeasurements::setReactivePowerMethod(int method)
{
    m_proxy->setPowerMethod(method);
}

void Vtl15CwpTableMeasurements::setThdMode(int mode)
{
    m_proxy->setThdBase(mode);
}

void Vtl15CwpTableMeasurements::setEnergyMode(int mode)
{
    m_proxy->setEnergyMode(mode);
}

void Vtl15CwpTableMeasurements::setTidAvailable(bool available)
{
    m_proxy->setTidVisible(available);
}

void Vtl15CwpTableMeasurements::setKFactorAvailable(bool available)
{
    m_proxy->setKFactorVisible(available);
}

void Vtl15CwpTableMeasurements::setFourQuadrantMode(bool fourQuadrant)
{
    m_proxy->setFourQuadrant(fourQuadrant);
}

void Vtl15CwpTableMeasurements::setGroupVisibility(bool visible, uint index)
{
    // Checked ahead of groupType(), which answers a bad index with 0 and so names none of the
    // groups 1 to 7.
    if (index >= uint(kGroupCount)) {
        qWarning() << "invalid index:" << index;
        return;
    }
    m_proxy->setGroupVisible(Vtl15CmlMeasurementTable::Group(groupType(index)), visible);
    // Looked up after this group's change, so that hiding the last visible group brings the empty
    // page.
    bool anyVisible = false;
    for (int group : Vtl15CplMeasurementsUser::allIndexes) {
        if (m_proxy->isGroupVisible(Vtl15CmlMeasurementTable::Group(groupType(uint(group))))) {
            anyVisible = true;
            break;
        }
    }
    // Called on every live answer: the page changes only when it must.
    const int page = anyVisible ? kTablePage : kEmptyPage;
    if (m_ui.stackedWidget && m_ui.stackedWidget->currentIndex() != page)
        m_ui.stackedWidget->setCurrentIndex(page);
    // Emitted on each call with a valid index, even when the visibility was already the same.
    emit signalVisibility(visible, index);
}

QString Vtl15CwpTableMeasurements::groupName(uint index) const
{
    if (index >= uint(kGroupCount)) {
        qCDebug(lcWidgetsLive) << "index not supported:" << index;
        return QString();
    }
    return tr(kGroupNames[index]);
}

uint Vtl15CwpTableMeasurements::groupType(uint index)
{
    if (index >= uint(kGroupCount)) {
        qCDebug(lcWidgetsLive) << "index not supported:" << index;
        return 0;
    }
    return index + 1;
}

void Vtl15CwpTableMeasurements::setGroupColor(const QColor& color, uint index)
{
    if (index >= uint(kGroupCount)) {
        qWarning() << "invalid index:" << index;
        return;
    }
    // The same shift as in groupType(), index 0 being group 1; the two must stay in step.
    m_model->setGroupColor(Vtl15CmlMeasurementTable::Group(index + 1), color);
}

void Vtl15CwpTableMeasurements::fitColumnsToContents()
{
    QHeaderView* columns = m_ui.tableView->horizontalHeader();
    // QTableView keeps its override of the public size hint protected; it is reached as the
    // item view's.
    const QAbstractItemView* cells = m_ui.tableView;
    // Restores the flag on leaving the function, so that later drags are recorded again.
    const QScopedValueRollback<bool> fitting(m_fittingColumns, true);
    for (int column = 0; column < columns->count(); ++column) {
        if (m_userSizedColumns.contains(column))
            continue;
        // Only the rows the filter shows count: a hidden group's texts take no room.
        const int width = qMax(cells->sizeHintForColumn(column), columns->sectionSizeHint(column));
        // The wider of cells and header counts: 62 and 80 give 80. An unchanged width is left
        // alone, which saves a resize on each redraw.
        if (width > 0 && width != columns->sectionSize(column))
            columns->resizeSection(column, width);
    }
}

void Vtl15CwpTableMeasurements::retranslate()
{
    // The names are renewed before the modifier updates its texts, so that it finds those of the
    // present language.
    for (int index : Vtl15CplMeasurementsUser::allIndexes)
        if (const auto info = groupInfo(index))
            info->setName(groupName(uint(index)));
    if (m_ui.modifier)
        m_ui.modifier->updateTexts();
    m_model->retranslate();
}

} // namespace Vtl15
