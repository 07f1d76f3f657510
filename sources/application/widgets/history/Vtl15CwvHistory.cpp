#include "Vtl15CwvHistory.h"

#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeBar.h"
#include "Vtl15CwhTimeLine.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Lines of the band are stacked one below the other.
constexpr int kLineStacking = 1;
constexpr int kTimeLineHeightPx = 40;
constexpr int kTimeBarHeightPx = 30;

QWidget* drawingWidget(QWidget* parent, const char* frameName, const char* layoutName,
                       const char* name, QGridLayout* grid, int row)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(frame);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(frame);
    widget->setObjectName(QString::fromLatin1(name));
    layout->addWidget(widget);
    grid->addWidget(frame, row, 1);
    return widget;
}

} // namespace

Vtl15CwvHistory::Vtl15CwvHistory(QWidget* parent, int kind)
    : QWidget(parent)
{
    setupForm();
    if (kind == kSpanBand)
        m_band = new Vtl15CwhHistorySpan(kLineStacking, this, m_rows);
    else
        m_band = new Vtl15CwhHistoryPoints(kLineStacking, this, m_rows);
    m_band->setViewport(m_history);
    m_timeLine = new Vtl15CwhTimeLine(this, m_band);
    m_timeLine->setViewport(m_timeLineWidget);
    m_timeBar = new Vtl15CwhTimeBar(this, m_band);
    m_timeBar->setViewport(m_timeBarWidget);
    m_history->installEventFilter(m_band);
    m_timeLineWidget->installEventFilter(m_timeLine);
    m_timeBarWidget->installEventFilter(m_timeBar);
    m_history->setMouseTracking(true);
    m_timeLineWidget->setMouseTracking(true);

    connect(m_timeLine, &Vtl15CwhTimeLine::signalVisibleChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged);
    connect(m_band, &Vtl15CwhHistory::signalVisibleChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged);
    connect(m_band, &Vtl15CwhHistory::signalViewPortChanged, this,
            &Vtl15CwvHistory::slotViewPortChanged, Qt::QueuedConnection);
    connect(m_timeLine, &Vtl15CwhTimeLine::signalDblClicked, this,
            &Vtl15CwvHistory::signalDblClicked);
    slotViewPortChanged();
}

Vtl15CwvHistory::~Vtl15CwvHistory() = default;

void Vtl15CwvHistory::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwvHistory"));
    resize(992, 642);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_timeLineWidget =
        drawingWidget(this, "TimeLineContainer", "verticalLayout_3", "TimeLine", grid, 1);
    m_timeLineWidget->setFixedHeight(kTimeLineHeightPx);
    m_history = drawingWidget(this, "HistoryContainer", "verticalLayout_2", "History", grid, 3);
    m_history->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_timeBarWidget = drawingWidget(this, "TimeBarContainer", "verticalLayout", "TimeBar", grid, 4);
    m_timeBarWidget->setMinimumHeight(kTimeBarHeightPx);
    m_timeBarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_rows = new QScrollBar(Qt::Vertical, this);
    m_rows->setObjectName(QStringLiteral("verticalScrollBar_RowsBar"));
    grid->addWidget(m_rows, 1, 2, 5, 1);
}

void Vtl15CwvHistory::setAnalysis(Vtl15ImaHistoryProjection* model,
                                  const QSharedPointer<Vtl15CpaSelection>& selection,
                                  const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo)
{
    if (m_selection)
        disconnect(m_selection.data(), nullptr, this, nullptr);
    m_selection = selection;
    m_dateInfo = dateInfo;
    m_band->setProjection(model, selection);
    if (m_selection)
        connect(m_selection.data(), &Vtl15CpaSelection::signalSelectionChanged, this,
                &Vtl15CwvHistory::slotViewPortChanged);
    slotViewPortChanged();
}

void Vtl15CwvHistory::slotViewPortChanged()
{
    if (m_selection && m_selection->isValid() && m_history->width() > 0) {
        const Vtl15CmtDateTimeRange& available = m_selection->availableRange();
        const double length =
            double(available.end().nanoseconds()) - double(available.begin().nanoseconds());
        m_band->setView(double(available.begin().nanoseconds()), m_history->width() / length);
    }
    m_history->update();
    m_timeBarWidget->update();
    m_timeLineWidget->update();
}

void Vtl15CwvHistory::slotSampleDate(bool fromStart)
{
    if (!m_dateInfo || !m_selection)
        return;
    const Vtl15CmtDateTime first = m_dateInfo->begin();
    const Vtl15CmtDateTime last = m_dateInfo->end();
    if (fromStart) {
        if (m_selection->selectedFrom() < first)
            m_selection->setSelectedFrom(first);
        return;
    }
    const qint64 span = m_selection->span();
    if (m_selection->selectedTo() > last
        && qint64(last.nanoseconds()) - span > qint64(first.nanoseconds()))
        m_selection->setSelectedTo(last);
}

void Vtl15CwvHistory::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    slotViewPortChanged();
}

} // namespace Vtl15
