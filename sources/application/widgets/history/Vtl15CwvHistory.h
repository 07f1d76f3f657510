#pragma once

#include <QtCore/QSharedPointer>
#include <QtWidgets/QWidget>

class QScrollBar;

namespace Vtl15 {

class Vtl15CmaHistoryDateInfo;
class Vtl15CpaSelection;
class Vtl15CwhHistory;
class Vtl15CwhTimeBar;
class Vtl15CwhTimeLine;
class Vtl15ImaHistoryProjection;

// The time-line view of an analysis: the history band of a projection (time spans or points)
// over the whole available range of the selection, with the time line above it and the time bar
// below. The band, time line and time bar are owned children that paint on the view's drawing
// widgets; the projection is not owned, the selection and date information are shared. GUI
// thread.
class Vtl15CwvHistory : public QWidget
{
    Q_OBJECT

public:
    // The band of kind 1 draws spans; any other kind draws points.
    static constexpr int kSpanBand = 1;

    explicit Vtl15CwvHistory(QWidget* parent = nullptr, int kind = 0);
    ~Vtl15CwvHistory() override;

    // Gives the band its projection and selection and keeps the date information; the view
    // follows the selection's changes.
    void setAnalysis(Vtl15ImaHistoryProjection* model,
                     const QSharedPointer<Vtl15CpaSelection>& selection,
                     const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo);

    Vtl15CwhHistory* band() const { return m_band; }
    Vtl15CwhTimeLine* timeLine() const { return m_timeLine; }
    Vtl15CwhTimeBar* timeBar() const { return m_timeBar; }
    const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo() const { return m_dateInfo; }

signals:
    // The time line was double clicked.
    void signalDblClicked();

public slots:
    // Fits the band to the available range and repaints the three strips.
    void slotViewPortChanged();

protected slots:
    // Moves the selected range's begin (fromStart) or end to the first or last sample date.
    virtual void slotSampleDate(bool fromStart);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupForm();

    QWidget* m_history = nullptr;
    QWidget* m_timeLineWidget = nullptr;
    QWidget* m_timeBarWidget = nullptr;
    QScrollBar* m_rows = nullptr;
    Vtl15CwhHistory* m_band = nullptr;
    Vtl15CwhTimeLine* m_timeLine = nullptr;
    Vtl15CwhTimeBar* m_timeBar = nullptr;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    QSharedPointer<Vtl15CmaHistoryDateInfo> m_dateInfo;
};

} // namespace Vtl15
