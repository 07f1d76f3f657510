/*
 * Keeps a tree with one entry per measurement point in step with a time line. setTimeline() stores
 * the model and its shifts, and refresh() assigns the model's lines to points, fills the entries
 * that have a line and hides the others. A click goes the other way, from the shown entry to a
 * line of the model. Begin and end picks in the period lists are passed on as the menu's own
 * signals.
 */
#include "Vtl15CwgTimelineSelectorMenu.h"

#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CwgTimelineSelectorItem.h"

#include <QtCore/QMap>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

Vtl15CwgTimelineSelectorMenu::Vtl15CwgTimelineSelectorMenu(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    // Each point's period list lives in the entry's one child row.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        // The form must supply a top-level entry with a child row at each point's index, as
        // neither is checked here.
        QTreeWidgetItem* top = m_ui.treeWidget->topLevelItem(point.index());
        top->setText(0, QString());
        auto* item = new Vtl15CwgTimelineSelectorItem(m_ui.treeWidget);
        m_ui.treeWidget->setItemWidget(top->child(0), 0, item);
        connect(item, &Vtl15CwgTimelineSelectorItem::signalBeginSelected, this,
                &Vtl15CwgTimelineSelectorMenu::signalBeginSelected);
        connect(item, &Vtl15CwgTimelineSelectorItem::signalEndSelected, this,
                &Vtl15CwgTimelineSelectorMenu::signalEndSelected);
        // refresh() and pointItem() look items up by point index, so all() has to deliver the
        // points in index order.
        m_items.append(item);
    }
    m_ui.treeWidget->expandAll();
    connect(m_ui.treeWidget, &QTreeWidget::itemClicked, this,
            &Vtl15CwgTimelineSelectorMenu::slotPointSelected);
}

Vtl15CwgTimelineSelectorMenu::~Vtl15CwgTimelineSelectorMenu() = default;

void Vtl15CwgTimelineSelectorMenu::retranslate()
{
    if (!m_ui.treeWidget)
        return;
    m_ui.retranslateUi(this);
    // The entries of a recording name its configuration numbers, not the form's.
    if (m_timeline)
        refresh();
}

int Vtl15CwgTimelineSelectorMenu::entriesWidth() const
{
    // The sum of content, both frame sides and the scroll bar: 180 wide with a frame of 1 and a
    // bar of 15 gives 197. isVisibleTo() counts the bar even while the tree is not on screen.
    const QTreeWidget* tree = m_ui.treeWidget;
    const QScrollBar* bar = tree->verticalScrollBar();
    // The tree hides the view's size of a column, which it gives whole.
    return static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0)
        + 2 * tree->frameWidth() + (bar->isVisibleTo(tree) ? bar->sizeHint().width() : 0);
}

Vtl15CwgTimelineSelectorItem* Vtl15CwgTimelineSelectorMenu::pointItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void Vtl15CwgTimelineSelectorMenu::setTimeline(
    const QSharedPointer<Vtl15CmaHistoryProjectionTimeLine>& timeline,
    const QList<qint64>& timeShifts, const QByteArray& pointIndexes)
{
    // All three are stored before refresh(), which reads them together.
    m_timeline = timeline;
    m_timeShifts = timeShifts;
    m_pointIndexes = pointIndexes;
    refresh();
}

qint64 Vtl15CwgTimelineSelectorMenu::timeShiftOf(int pointIndex) const
{
    // With point indexes 2, 0 and shifts 100, 200, point 0 is found at position 1 and gets 200;
    // point 3 is not listed and gets the first shift, 100. The size check covers a shift list
    // shorter than the index list.
    const int at = m_pointIndexes.indexOf(char(pointIndex));
    if (at >= 0 && at < m_timeShifts.size())
        return m_timeShifts.at(at);
    return m_timeShifts.isEmpty() ? 0 : m_timeShifts.first();
}

void Vtl15CwgTimelineSelectorMenu::refresh()
{
    QMap<int, uint> lineOfPoint;
    // Without a time line there are no lines, so the loop below hides every entry.
    const uint lines = m_timeline ? m_timeline->lineCount() : 0;
    for (uint line = 0; line < lines; ++line) {
        Vtl15CmgMeasurementPointNumber point;
        // Inserting again replaces the value, so if two lines name the same point the later one is
        // shown.
        if (m_timeline->pointOfLine(line, point) && point.isValid())
            lineOfPoint.insert(point.index(), line);
    }
    for (int index = 0; index < kPointCount; ++index) {
        QTreeWidgetItem* top = m_ui.treeWidget->topLevelItem(index);
        Vtl15CwgTimelineSelectorItem* item = m_items.value(index);
        if (item) {
            // Emptied before the entry is filled or hidden, so repeated refreshes do not pile up
            // periods.
            item->clearPeriods();
            item->update();
        }
        if (!lineOfPoint.contains(index)) {
            top->setHidden(true);
            continue;
        }
        const uint line = lineOfPoint.value(index);
        top->setText(0, tr("Configuration No. %1").arg(m_timeline->lineConfigurationNumber(line)));
        if (item) {
            item->setTitle(m_timeline->lineName(line));
            const qint64 shift = timeShiftOf(index);
            for (const RecordingPeriod& period : m_timeline->linePeriods(line))
                item->addPeriod(shift, period);
            // The child row takes the list's height only when told its size changed.
            top->child(0)->setSizeHint(0, QSize(item->sizeHint().width(), item->minimumHeight()));
        }
        top->setHidden(false);
    }
    // Lays the rows out at once, with the new heights and hidden entries.
    m_ui.treeWidget->doItemsLayout();
    update();
}

void Vtl15CwgTimelineSelectorMenu::slotPointSelected(QTreeWidgetItem* pItem, int iColumn)
{
    Q_UNUSED(iColumn)
    if (!m_timeline || !pItem)
        return;
    // A click on the child row counts as a click on its entry.
    QTreeWidgetItem* top = pItem->parent() ? pItem->parent() : pItem;
    uint visibleBefore = 0;
    for (int index = 0; index < kPointCount; ++index) {
        QTreeWidgetItem* entry = m_ui.treeWidget->topLevelItem(index);
        if (entry == top) {
            m_timeline->selectLine(visibleBefore);
            return;
        }
        if (!entry->isHidden())
            ++visibleBefore;
    }
}

} // namespace Vtl15
