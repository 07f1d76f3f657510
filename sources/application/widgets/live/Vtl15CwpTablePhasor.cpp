#include "Vtl15CwpTablePhasor.h"

#include "LiveMainsSystems.h"
#include "Vtl15CmlPhasorAsymmetryTable.h"
#include "Vtl15CmlPhasorTable.h"
#include "Vtl15CmlProxyPhasorAsymmetryTable.h"
#include "Vtl15CmlProxyPhasorTable.h"
#include "Vtl15CwgHtmlHeaderView.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kDefaultRowPx = 18;
// The columns from here on hold the wire values; the unit column keeps its width.
constexpr int kFirstFittedColumn = 2;
constexpr uint kTypeCount = 4;

} // namespace

Vtl15CwpTablePhasor::Vtl15CwpTablePhasor(QWidget* parent)
    : Vtl15Iwp(parent)
{
    initialize();
}

Vtl15CwpTablePhasor::~Vtl15CwpTablePhasor() = default;

void Vtl15CwpTablePhasor::bindView(QTableView* view, QAbstractItemModel* proxy)
{
    view->setModel(proxy);
    auto* header = new Vtl15CwgHtmlHeaderView(Qt::Vertical, this);
    header->setDefaultSectionSize(kDefaultRowPx);
    header->setStretchLastSection(true);
    view->setVerticalHeader(header);
    header->setVisible(true);
    header->setSectionsClickable(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

void Vtl15CwpTablePhasor::initialize()
{
    m_ui.setupUi(this);
    m_phaseToPhaseModel = new Vtl15CmlPhasorTable(this);
    m_phaseToPhaseModel->setPhaseToPhase(true);
    m_phaseToPhaseProxy = new Vtl15CmlProxyPhasorTable(this);
    m_phaseToPhaseProxy->setSourceModel(m_phaseToPhaseModel);
    bindView(m_ui.tableView_PhaseToPhase, m_phaseToPhaseProxy);

    m_phaseModel = new Vtl15CmlPhasorTable(this);
    m_phaseModel->setPhaseToPhase(false);
    m_phaseProxy = new Vtl15CmlProxyPhasorTable(this);
    m_phaseProxy->setSourceModel(m_phaseModel);
    bindView(m_ui.tableView_Phase, m_phaseProxy);

    m_asymmetryModel = new Vtl15CmlPhasorAsymmetryTable(this);
    m_asymmetryProxy = new Vtl15CmlProxyPhasorAsymmetryTable(this);
    m_asymmetryProxy->setSourceModel(m_asymmetryModel);
    bindView(m_ui.tableView_Asymmetry, m_asymmetryProxy);
    retranslate();
}

void Vtl15CwpTablePhasor::setTypeColor(const QColor& color, uint type)
{
    if (type >= kTypeCount || !m_phaseToPhaseModel || !m_phaseModel)
        return;
    // Types 0 ... 3 are the phasor models' groups 1 ... 4.
    const auto group = Vtl15CmlPhasorTable::Group(type + 1);
    m_phaseToPhaseModel->setGroupColor(group, color);
    m_phaseModel->setGroupColor(group, color);
    if (group == Vtl15CmlPhasorTable::Group_Type && m_asymmetryModel)
        m_asymmetryModel->setGroupColor(Vtl15CmlPhasorAsymmetryTable::Group_Unbalance, color);
    repaintViews();
}

void Vtl15CwpTablePhasor::setTypeVisibility(bool visible, uint type)
{
    if (type >= kTypeCount || !m_phaseToPhaseProxy || !m_phaseProxy)
        return;
    const auto group = Vtl15CmlPhasorTable::Group(type + 1);
    m_phaseToPhaseProxy->setGroupVisible(group, visible);
    m_phaseProxy->setGroupVisible(group, visible);
}

void Vtl15CwpTablePhasor::setMainsType(uchar mainsType)
{
    if (LiveMainsSystems::isKnownMainsType(mainsType) && m_phaseToPhaseModel && m_phaseModel) {
        const bool available = !LiveMainsSystems::hasPhaseVoltages(mainsType);
        m_ui.tableView_PhaseToPhase->setVisible(available);
        // Called on every live answer: the rows are filtered again only when the system changed.
        if (m_phaseToPhaseModel->hasPhaseToPhaseVoltages() != available
            || m_phaseModel->hasPhaseToPhaseVoltages() != available) {
            m_phaseToPhaseModel->setPhaseToPhaseVoltages(available);
            m_phaseModel->setPhaseToPhaseVoltages(available);
            m_phaseToPhaseProxy->invalidate();
            m_phaseProxy->invalidate();
        }
    }
    if (!m_phaseToPhaseModel)
        return;
    // The header fits its sections to the texts only when its layout changes, not when values
    // change: the columns sized for the first "---" would cut every longer value after it.
    const int columns = m_phaseToPhaseModel->columnCount();
    for (QTableView* view : {m_ui.tableView_PhaseToPhase, m_ui.tableView_Phase}) {
        for (int column = kFirstFittedColumn; column < columns; ++column)
            view->resizeColumnToContents(column);
    }
}

void Vtl15CwpTablePhasor::setCellText(int row, int position, const QString& text)
{
    if (!m_phaseToPhaseModel || !m_phaseModel)
        return;
    m_phaseToPhaseModel->setValue(row, position, text);
    m_phaseModel->setValue(row, position, text);
    repaintViews();
}

void Vtl15CwpTablePhasor::setUnitText(int row, const QString& text)
{
    if (!m_phaseToPhaseModel || !m_phaseModel)
        return;
    m_phaseToPhaseModel->setUnit(row, text);
    m_phaseModel->setUnit(row, text);
    repaintViews();
}

void Vtl15CwpTablePhasor::setTypeRowPicture(int position, const QPixmap& picture)
{
    if (!m_phaseToPhaseModel || !m_phaseModel)
        return;
    m_phaseToPhaseModel->setTypeIcon(position, picture);
    m_phaseModel->setTypeIcon(position, picture);
    repaintViews();
}

void Vtl15CwpTablePhasor::setTypeRowUnitText(const QString& text)
{
    if (!m_phaseToPhaseModel || !m_phaseModel)
        return;
    m_phaseToPhaseModel->setTypeUnit(text);
    m_phaseModel->setTypeUnit(text);
    repaintViews();
}

void Vtl15CwpTablePhasor::setUnbalanceCellText(int column, int row, const QString& text)
{
    if (!m_asymmetryModel)
        return;
    m_asymmetryModel->setValue(column, row, text);
    repaintViews();
}

void Vtl15CwpTablePhasor::setUnbalanceUnitText(int row, const QString& text)
{
    if (!m_asymmetryModel)
        return;
    const bool changed = m_asymmetryModel->index(row, 0).data().toString() != text;
    m_asymmetryModel->setUnit(row, text);
    // A unit that arrives after the table was laid out (wider than a short "Unit" title, as in
    // Russian) gets its column fitted again: the header fits its sections only on a new layout.
    if (changed && m_asymmetryProxy)
        m_asymmetryProxy->invalidate();
    repaintViews();
}

void Vtl15CwpTablePhasor::retranslate()
{
    if (m_asymmetryModel)
        m_asymmetryModel->retranslate();
}

void Vtl15CwpTablePhasor::repaintViews()
{
    // update() is coalesced: a round of writes costs one repaint per view.
    for (QTableView* view :
         {m_ui.tableView_PhaseToPhase, m_ui.tableView_Phase, m_ui.tableView_Asymmetry})
        if (view)
            view->viewport()->update();
}

} // namespace Vtl15
