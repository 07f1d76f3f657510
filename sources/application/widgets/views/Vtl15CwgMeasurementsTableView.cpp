/*
 * Shows measurements in a table whose model, selection model and oscillogram column are exchanged
 * together by setTableModel(). The row and column queries read from the model when it is an
 * aggregate table model and return default values otherwise. selectedBlock() works only with the
 * selection model that setTableModel() installs.
 */
#include "Vtl15CwgMeasurementsTableView.h"

#include "Vtl15CagTableHeaderStyleFactory.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwgColumnsWidthProvider.h"
#include "Vtl15CwgHeaderView.h"
#include "Vtl15IagStyle.h"

#include <QtCore/QEvent>

#include <algorithm>

namespace Vtl15 {

Vtl15CwgMeasurementsTableView::Vtl15CwgMeasurementsTableView(QWidget* parent)
    : Vtl15CwgSelfSizedColumnsTableView(Vtl15CwgColumnsWidthProvider::kPolicyTextLength, parent)
    , m_delegate(new Vtl15CwdOscillogramsDelegate(this))
{
    // Calling the handler directly runs the language handling once during construction, without
    // waiting for the event loop.
    QEvent languageChange(QEvent::LanguageChange);
    changeEvent(&languageChange);

    auto* header = new Vtl15CwgHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(header);
    header->setVisible(true);
    // A plain QHeaderView does not react to clicks by default, unlike the header QTableView builds
    // for itself, so this is switched on by hand.
    header->setSectionsClickable(true);
    // Without a style the header keeps its own section look. The style object lives only for this
    // statement; its text is what is handed over.
    if (const std::unique_ptr<Vtl15IagStyle> style = Vtl15CagTableHeaderStyleFactory().create())
        header->setSectionTemplate(style->text());

    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setAlternatingRowColors(true);

    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setStretchLastSection(false);
    verticalHeader()->setHighlightSections(true);
    header->setContextMenuPolicy(Qt::NoContextMenu);
    verticalHeader()->setContextMenuPolicy(Qt::NoContextMenu);
}

Vtl15CwgMeasurementsTableView::~Vtl15CwgMeasurementsTableView() = default;

void Vtl15CwgMeasurementsTableView::setTableModel(QAbstractItemModel* model, bool oscillograms)
{
    // The view leaves the selection models it replaces to us.
    QItemSelectionModel* previous = selectionModel();
    setModel(model);
    // Setting the model already shown can leave the selection model as it was; the comparison
    // keeps the one in use from being deleted.
    if (previous && previous != selectionModel())
        previous->deleteLater();
    if (!model)
        return;
    QItemSelectionModel* created = selectionModel();
    // This must follow setModel(), which installs a standard selection model of its own, and must
    // be built on the same model, since a view rejects a selection model that belongs to another
    // one.
    setSelectionModel(new Vtl15CmaMeasurementsItemSelectionModel(model, this));
    if (created)
        created->deleteLater();
    const int columns = model->columnCount();
    if (columns <= 0)
        return;
    // Without this the former last column would keep drawing pictures. Going from 6 to 9 columns
    // frees column 5 before column 8 gets the same delegate object.
    if (m_oscillogramColumn >= 0)
        setItemDelegateForColumn(m_oscillogramColumn, nullptr);
    if (oscillograms) {
        m_oscillogramColumn = columns - 1;
        setItemDelegateForColumn(m_oscillogramColumn, m_delegate);
    } else {
        m_oscillogramColumn = -1;
    }
}

Vtl15CmstAggregateQTableModel* Vtl15CwgMeasurementsTableView::aggregateModel() const
{
    // Null without a model or with one of another type; the callers turn that into their default
    // results.
    return qobject_cast<Vtl15CmstAggregateQTableModel*>(model());
}

Vtl15CwgMeasurementsTableView::ColumnValueType
Vtl15CwgMeasurementsTableView::valueTypeAt(int column) const
{
    if (const Vtl15CmstAggregateQTableModel* aggregate = aggregateModel())
        return aggregate->valueTypeOfColumn(column);
    return ColumnValueType(Vtl15CmgValueType(), kNoAveraging);
}

Vtl15CmtDateTime Vtl15CwgMeasurementsTableView::timeAt(int row) const
{
    if (const Vtl15CmstAggregateQTableModel* aggregate = aggregateModel())
        return aggregate->rowDateTime(row);
    return Vtl15CmtDateTime();
}

Vtl15CmtDateTimeRange Vtl15CwgMeasurementsTableView::timeRangeAt(int row) const
{
    if (const Vtl15CmstAggregateQTableModel* aggregate = aggregateModel()) {
        const Vtl15CmtDateTime begin = aggregate->rowDateTime(row);
        // The end is the row's start plus its duration: a row starting at 10:00 that lasts 10
        // minutes gives 10:00 to 10:10.
        return Vtl15CmtDateTimeRange(begin, begin + aggregate->rowDuration(row));
    }
    return Vtl15CmtDateTimeRange();
}

QPair<QModelIndex, QModelIndex> Vtl15CwgMeasurementsTableView::selectedBlock(int column) const
{
    // The cast gives null until setTableModel() has installed its selection model, and the result
    // is then a pair of invalid indexes.
    const auto* selection = qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(selectionModel());
    if (!selection)
        return {};
    QList<QPair<QModelIndex, QModelIndex>> ranges;
    for (const QItemSelectionRange& range : selection->columnSelection(column)) {
        if (range.isValid())
            ranges.append({range.topLeft(), range.bottomRight()});
    }
    if (ranges.isEmpty())
        return {};
    // Sorting by top row lets one pass join the neighbours. Rows 5-6, 2-4 and 9-10 become 2-4,
    // 5-6, 9-10; 5 follows 4, so the block grows to 2-6, and 9 does not follow 6, so it ends
    // there.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const auto& a, const auto& b) { return a.first.row() < b.first.row(); });
    QPair<QModelIndex, QModelIndex> block = ranges.first();
    for (int i = 1; i < ranges.size(); ++i) {
        const auto& range = ranges.at(i);
        if (range.second.row() == block.first.row() - 1)
            block.first = range.first;
        else if (range.first.row() == block.second.row() + 1)
            block.second = range.second;
    }
    return block;
}

void Vtl15CwgMeasurementsTableView::slotUpdate()
{
    update();
}

// The empty body keeps the base view's handling, which repaints the changed cells, from running.
void Vtl15CwgMeasurementsTableView::selectionChanged(const QItemSelection&, const QItemSelection&)
{
}

} // namespace Vtl15
