#pragma once

#include <QtGui/QColor>

namespace Vtl15 {

// The common settings of the graph engine's scale painters: ticks follow a minimum pixel step
// (the default) or a fixed number of steps, and the grid has one colour. GUI thread.
class Vtl15IegrScalePainter
{
public:
    static constexpr int kDefaultStepCount = 10;
    static constexpr int kDefaultStepSizePx = 20;

    Vtl15IegrScalePainter() = default;
    Vtl15IegrScalePainter(const Vtl15IegrScalePainter&) = default;
    Vtl15IegrScalePainter& operator=(const Vtl15IegrScalePainter&) = default;
    virtual ~Vtl15IegrScalePainter();

    // true: ticks at least stepSize pixels apart; false: stepCount steps.
    virtual bool useStepSize() const;
    virtual void setUseStepSize(bool useStepSize);
    virtual int stepCount() const;
    virtual void setStepCount(int stepCount);
    // The minimum distance between ticks, in pixels.
    virtual int stepSize() const;
    virtual void setStepSize(int stepSize);

    const QColor& gridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color) { m_gridColor = color; }

private:
    bool m_useStepSize = true;
    int m_stepCount = kDefaultStepCount;
    int m_stepSize = kDefaultStepSizePx;
    QColor m_gridColor;
};

} // namespace Vtl15
