#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "Vtl15SmgrDot.h"

#include <functional>

namespace Vtl15 {

// One channel of the live waveforms plot: the samples of the newest waveform period(s) (x
// date-times in nanoseconds, in time order). Asked for the whole range in one bucket (the graph's
// value bounds), it answers a band symmetric around 0 that follows a new peak at once and shrinks
// only when the peak has stayed below 80 % of the held one for more than 3 s, so that the value
// axis does not jump with every period. GUI thread.
class Vtl15CmstLiveModeWaveformsPlotModel final : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    // Wall-clock milliseconds since the epoch, for the held peak's age; the system clock unless a
    // test sets another.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kPeakHoldMs = 3000;
    static constexpr double kPeakShrinkRatio = 0.8;

    explicit Vtl15CmstLiveModeWaveformsPlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                                 QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // (x of the first sample, x of the last); (0, 0) without samples.
    QPair<qint64, qint64> horizontalRange() const override;
    qint64 resolution() const override;
    // One sample per bucket with its lowest and highest value; for a count of 1 the held band.
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned count) override;

    // Replaces the samples (an empty vector too); the held peak stays.
    void setData(const QVector<Vtl15SmgrDot>& dots);
    void clear();

    const QVector<Vtl15SmgrDot>& dots() const { return m_dots; }
    double heldPeak() const { return m_heldPeak; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    Vtl15CmgValueTypeWithUnit m_valueType;
    QVector<Vtl15SmgrDot> m_dots;
    double m_heldPeak = 0.0;
    qint64 m_heldSinceMs = 0;
    qint64 m_resolution = 0;
    Clock m_clock;
};

} // namespace Vtl15
