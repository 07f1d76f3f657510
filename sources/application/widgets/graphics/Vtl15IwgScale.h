#pragma once

#include "Vtl15CwgWidget.h"
#include "ZoomLevelSource.h"

class QAbstractSlider;

namespace Vtl15 {

// The zoom-level control of the analysis views: a level from 0 (the widest view) up to a
// maximum, shown on a slider and changed by buttons, the slider and the wheel; every change made
// through a slot is announced with signalZoomChanged. A scale of one level (or none) is
// disabled and ignores every change. It drives the non-linear scales of the graphs as their
// zoom-level source. GUI thread.
class Vtl15IwgScale : public Vtl15CwgWidget, public ZoomLevelSource
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaximum = 100;

    explicit Vtl15IwgScale(QWidget* parent = nullptr);
    ~Vtl15IwgScale() override;

    // The slider that shows the level.
    virtual QAbstractSlider* slider() const = 0;

    // Enabled for more than one level; the slider runs from 0 to count - 1 (0 for no level) and
    // is put on 0. The level follows the slider only while the scale is enabled.
    void setScaleCount(uint count);
    // Moves the slider; the level and the signal follow through slotSliderScale.
    void setScale(int level);
    int scaleMaximum() const { return m_maximum; }
    int scale() const { return m_level; }
    bool isScaleEnabled() const { return m_enabled; }

    // The level as the slider shows it.
    QObject* zoomNotifier() override { return this; }
    int zoomLevel() const override;

signals:
    void signalZoomChanged(int iScale);

public slots:
    // Signal also when the level already stands at its end.
    void slotIncScale(uint uiStep);
    void slotIncScale();
    void slotDecScale(uint uiStep);
    void slotDecScale();
    // Signals only a real change.
    void slotSliderScale(int iScale);

protected slots:
    void slotMaxScale();
    void slotMinScale();

private:
    void apply(int level);

    int m_maximum = kDefaultMaximum;
    int m_level = 0;
    bool m_enabled = false;
};

} // namespace Vtl15
