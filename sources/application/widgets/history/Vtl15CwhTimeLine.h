#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>

class QMouseEvent;
class QPainter;
class QWidget;

namespace Vtl15 {

class Vtl15CwhHistory;

// The overview strip above a history band: the whole available range of the analysis across its
// width, the band's visible part as an orange strip, and the selected range with its begin
// ("S") and end ("E") handles. Hovering chooses what the left button drags: the nearer end, or
// the whole range when the cursor is about midway inside it. No widget: it paints on the
// viewport given to it and must be installed as that widget's event filter. The band and the
// viewport are not owned. GUI thread only.
class Vtl15CwhTimeLine : public QObject
{
    Q_OBJECT

public:
    enum DragMode {
        DragMode_None = 0,
        DragMode_Begin = 1,
        DragMode_End = 2,
        DragMode_Range = 3
    };

    // Inside the range the whole range is dragged while the two ends are closer to equally far
    // than this share of their sum.
    static constexpr double kMiddleShare = 0.1;

    Vtl15CwhTimeLine(QObject* parent, Vtl15CwhHistory* band);
    ~Vtl15CwhTimeLine() override;

    void setViewport(QWidget* viewport) { m_viewport = viewport; }
    QRect viewportRect() const;
    int dragMode() const { return m_dragMode; }

    // The band's visible range, over this strip's width.
    quint64 bandBegin() const;
    quint64 bandEnd() const;
    // Pixels per nanosecond of the available range; 0 for an empty or inverted range.
    double overviewScale() const;
    int toPixel(double time) const;
    // The available range's begin for every pixel while the range is empty.
    double fromPixel(double x) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Declared for the owning view; the time line itself does not emit it.
    void signalVisibleChanged();
    // The band was double clicked.
    void signalDblClicked();

protected:
    virtual void paint();
    virtual void mouseEvent(QMouseEvent* event);
    virtual void drawOverview(QPainter& painter);

private:
    int m_lastMouseX = 0;
    QWidget* m_viewport = nullptr;
    int m_dragMode = DragMode_None;
    Vtl15CwhHistory* m_band = nullptr;
};

} // namespace Vtl15
