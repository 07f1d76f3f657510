/*
 * Stacks period rows below a title frame and relays the begin and end picks of each row as signals
 * of its own, so an owner connects to the item once.
 */
#include "Vtl15CwgTimelineSelectorItem.h"

#include "Vtl15CwgTimelineSelectorDate.h"

namespace Vtl15 {

Vtl15CwgTimelineSelectorItem::Vtl15CwgTimelineSelectorItem(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
}

void Vtl15CwgTimelineSelectorItem::setTitle(const QString& title)
{
    m_ui.label->setText(title);
    m_ui.frame->show();
}

void Vtl15CwgTimelineSelectorItem::addPeriod(qint64 timeShift, const RecordingPeriod& period)
{
    auto* row = new Vtl15CwgTimelineSelectorDate(timeShift, this);
    row->setPeriod(period);
    m_ui.verticalLayout_2->addWidget(row);
    connect(row, &Vtl15CwgTimelineSelectorDate::signalBeginSelected, this,
            &Vtl15CwgTimelineSelectorItem::signalBeginSelected);
    connect(row, &Vtl15CwgTimelineSelectorDate::signalEndSelected, this,
            &Vtl15CwgTimelineSelectorItem::signalEndSelected);
    m_periods.append(row);
    // The title's height is counted even if setTitle was never called: two rows give 32 * 2 + 30 =
    // 94 pixels.
    setMinimumHeight(kRowHeightPx * m_periods.size() + kTitleHeightPx);
}

void Vtl15CwgTimelineSelectorItem::clearPeriods()
{
    for (Vtl15CwgTimelineSelectorDate* row : qAsConst(m_periods)) {
        m_ui.verticalLayout_2->removeWidget(row);
        // The row dies at once, so never call this from a slot that a row's own signal runs.
        delete row;
    }
    m_periods.clear();
    m_ui.main_frame->layout()->update();
}

} // namespace Vtl15
