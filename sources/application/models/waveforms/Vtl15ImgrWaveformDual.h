#pragma once

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QPair>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A waveform made of two series shown side by side on one horizontal axis, half A from the left
// edge and half B ending at the right edge, with a gap between them. The gap is either a fixed
// time span or, by default, a fraction (0.02) of the length. The gap settings are plain values;
// changing them emits nothing. GUI thread.
class Vtl15ImgrWaveformDual : public Vtl15ImgrWaveform
{
    Q_OBJECT

public:
    static constexpr float kDefaultGapFactor = 0.02f;

    Vtl15ImgrWaveformDual();
    ~Vtl15ImgrWaveformDual() override;

    Vtl15CmgrSize zoomStep() const override = 0;
    // The horizontal ranges of the two halves in their own time.
    virtual QPair<qint64, qint64> horizontalRangeA() const = 0;
    virtual QPair<qint64, qint64> horizontalRangeB() const = 0;
    // Derives from the graph's matrix one matrix per half; false (outputs untouched) when it
    // cannot.
    virtual bool splitCoordinateMatrix(Vtl15CegrCoordinateMatrix& matrixA,
                                       Vtl15CegrCoordinateMatrix& matrixB,
                                       const Vtl15CegrCoordinateMatrix& source) const = 0;

    Vtl15CmtDateTimeSpan gap() const { return m_gap; }
    void setGap(Vtl15CmtDateTimeSpan gap) { m_gap = gap; }
    float gapFactor() const { return m_gapFactor; }
    void setGapFactor(float factor) { m_gapFactor = factor; }
    bool isGapRelative() const { return m_gapRelative; }
    void setGapRelative(bool relative) { m_gapRelative = relative; }

private:
    Vtl15CmtDateTimeSpan m_gap;
    float m_gapFactor = kDefaultGapFactor;
    bool m_gapRelative = true;
};

} // namespace Vtl15
