#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CesNonLinearScale.h"
#include "ui_Vtl15CwvHistory.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <memory>

namespace Vtl15 {

class Vtl15CmaHistoryDateInfo;
class Vtl15CpaSelection;
class Vtl15CwhHistory;
class Vtl15CwhTimeBar;
class Vtl15CwhTimeLine;
class Vtl15ImaHistoryProjection;

// The time-line view at the top of an analysis: the history band (spans or points) with its time
// line above and time bar below, a zoom scale whose levels run from the whole available range
// in the band's width down to 1000 ns a pixel, a 64-bit time scroll bar and the range editor of
// the analysis selection. Owns its band, time line and time bar; the selection, the projection
// and the date information are shared with the analysis window. GUI thread.
class Vtl15CwvHistory : public QWidget
{
    Q_OBJECT

public:
    // The band of kind 1 draws spans; any other kind draws points.
    static constexpr int kSpanBand = 1;
    // The finest zoom level, in nanoseconds a pixel.
    static constexpr qint64 kFinestZoomNsPerPixel = 1000;

    explicit Vtl15CwvHistory(QWidget* parent = nullptr, int kind = 0);
    ~Vtl15CwvHistory() override;

    // Binds the band to the model and the selection, the range editor to the selection, and
    // follows every change of the selection.
    void setAnalysis(Vtl15ImaHistoryProjection* model,
                     const QSharedPointer<Vtl15CpaSelection>& selection,
                     const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo);
    // The analysis context's recording periods, whose probe types the tool tip names.
    void setMarkedEntries(const RecordingPeriods& entries);
    void setClampsType(uchar clampsType);
    // Scrolls the lines so that the row shows and centres the band on the time.
    void showLinkHint(qint64 time, uint row);

    Vtl15CwhHistory* band() const { return m_band.get(); }
    Vtl15CwhTimeLine* timeLine() const { return m_timeLine.get(); }
    Vtl15CwhTimeBar* timeBar() const { return m_timeBar.get(); }
    const Ui_Vtl15CwvHistory& form() const { return m_form; }
    const Vtl15CesNonLinearScale& zoomScale() const { return m_zoomScale; }
    const QSharedPointer<Vtl15CmaHistoryDateInfo>& dateInfo() const { return m_dateInfo; }

signals:
    // The time line was double clicked.
    void signalDblClicked();

public slots:
    void sliderValueChanged(qlonglong sllPos);
    // Zooms to the level's nanoseconds a pixel about the middle of the band.
    void slotZoomChanged(qlonglong iZoom);
    // One level in (bDir true) or out, keeping the time under the pointer's x in place.
    void slotZoomChangeBy(bool bDir, double dMousePos);
    // Rebuilds the zoom levels from the available range and the band's width.
    void slotScaleUpdate();
    // Re-applies the zoom to the band and puts the range editor and the scroll bar in step.
    void slotViewPortChanged();

protected slots:
    // The widest level and no automatic span.
    void slotResetViews();
    // Keeps an automatic span inside the sampled data: before it is applied (fromStart) the begin
    // moves up to the first sample, after it the end back to the last.
    virtual void slotSampleDate(bool fromStart);

private:
    qint64 currentZoom() const;

    Ui_Vtl15CwvHistory m_form{};
    std::unique_ptr<Vtl15CwhHistory> m_band;
    std::unique_ptr<Vtl15CwhTimeLine> m_timeLine;
    std::unique_ptr<Vtl15CwhTimeBar> m_timeBar;
    Vtl15CesNonLinearScale m_zoomScale;
    QSharedPointer<Vtl15CmaHistoryDateInfo> m_dateInfo;
    QSharedPointer<Vtl15CpaSelection> m_selection;
};

} // namespace Vtl15
