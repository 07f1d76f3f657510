#pragma once

#include "Vtl15CesNonLinearScale.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmtDateTimeRange.h"
#include "ui_Vtl15CwvEventsHistory.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <memory>

class QSlider;

namespace Vtl15 {

class Vtl15CpaSelection;
class Vtl15CwhHistory;
class Vtl15CwhTimeBar;
class Vtl15CwhTimeLine;

// The thin band under a time plot that shows where recorded events lie in the plot's time range:
// one unstacked line of event marks, zoomed by the wheel through a non-linear scale whose levels
// run from the whole range in the band's width down to 1000 ns a pixel. A click on a mark selects
// the events of its line over the mark's range at the event source, which then names the event
// type at the band's left edge. The band keeps a time selection of its own (the plot's visible
// range), so the analysis selection it is given only lends its time shift. Owns its history
// band, time line and time bar; the event source is not owned and held weakly. GUI thread.
//
// Owners (the plot viewport) use setEventSource() to bind it and setTimeRange() to follow the
// plot; both are also invokable by name for an owner that holds it as a plain QWidget.
class Vtl15CwvEventsHistory : public QWidget
{
    Q_OBJECT

public:
    // The band of kind 1 draws spans; any other kind draws points.
    static constexpr int kSpanBand = 1;
    // The finest zoom level, in nanoseconds a pixel.
    static constexpr qint64 kFinestZoomNsPerPixel = 1000;

    explicit Vtl15CwvEventsHistory(QWidget* parent = nullptr, int kind = 0);
    ~Vtl15CwvEventsHistory() override;

    // Binds the band to an events projection (Vtl15ImaHistoryProjectionEvents; another history
    // projection is drawn but takes no clicks, any other object is drawn as nothing). The
    // selection lends its time shift to the band's own selection; null keeps the shift.
    Q_INVOKABLE void setEventSource(QObject* source,
                                    const QSharedPointer<Vtl15::Vtl15CpaSelection>& selection);
    // The band shows this range (available and selected range of its own selection).
    Q_INVOKABLE void setTimeRange(const Vtl15::Vtl15CmtDateTimeRange& range);

    virtual void retranslateUi();

    QObject* eventSource() const { return m_eventSource.data(); }
    Vtl15CwhHistory* band() const { return m_band.get(); }
    Vtl15CwhTimeLine* timeLine() const { return m_timeLine.get(); }
    Vtl15CwhTimeBar* timeBar() const { return m_timeBar.get(); }
    const Ui_Vtl15CwvEventsHistory& form() const { return m_form; }
    const Vtl15CesNonLinearScale& zoomScale() const { return m_zoomScale; }
    const Vtl15CpaSelection* selection() const { return m_selection.data(); }

    // The zoom levels for a range length over a viewport width, widest first (see
    // slotScaleUpdate).
    static QVector<qint64> zoomLevels(quint64 rangeNs, quint64 widthPx);

public slots:
    void slotZoomChanged(qint64 iZoom);
    void slotZoomChangeBy(bool bDir, double dMousePos);
    void slotScaleUpdate();
    void slotViewPortChanged();
    void slotResetViews();
    void slotChangeLineDescription(QSet<Vtl15::Vtl15CmgValueMacroType> macroTypes,
                                   Vtl15::Vtl15CmtDateTimeRange dateTimeRange);

private:
    void adoptSelection(const QSharedPointer<Vtl15CpaSelection>& selection);
    qint64 currentZoom() const;

    std::unique_ptr<Vtl15CwhHistory> m_band;
    std::unique_ptr<Vtl15CwhTimeLine> m_timeLine;
    std::unique_ptr<Vtl15CwhTimeBar> m_timeBar;
    QPointer<QObject> m_eventSource;
    Ui_Vtl15CwvEventsHistory m_form{};
    Vtl15CesNonLinearScale m_zoomScale;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    QSlider* m_lineSlider = nullptr;
    QMetaObject::Connection m_descriptionConnection;
};

} // namespace Vtl15
