#pragma once

#include <QtWidgets/QWidget>

namespace Vtl15 {

// A plain drawing area that paints nothing itself: its user installs an event filter that draws
// on it. It can be told to refuse its events, so that it neither repaints nor takes input while
// the filter's drawing is not to be touched. GUI thread.
class Vtl15CwgCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgCanvas(QWidget* parent = nullptr);
    ~Vtl15CwgCanvas() override = default;

    bool eventsIgnored() const { return m_eventsIgnored; }
    void setEventsIgnored(bool ignored);

protected:
    // While events are ignored every event is refused unhandled (event filters still see it
    // first), except a deferred deletion, which would otherwise keep the canvas alive for good.
    bool event(QEvent* event) override;

private:
    bool m_eventsIgnored = false;
};

} // namespace Vtl15
