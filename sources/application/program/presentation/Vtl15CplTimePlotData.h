#pragma once

#include "Vtl15CplTimePlotSampleSet.h"
#include "Vtl15Ipg.h"

#include <QtCore/QDateTime>
#include <QtCore/QVector>

namespace Vtl15 {

// The live time-plot history of one wire: voltage and current samples, each stamped with the time
// it was appended. The history is kept until cleared, up to kMaximumSampleCount samples (24 hours
// of 400 ms polls); beyond that the oldest samples are dropped, so that a live session left
// running does not grow without bound.
class Vtl15CplTimePlotData : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kMaximumSampleCount = 216000;

    explicit Vtl15CplTimePlotData(QObject* parent = nullptr);
    Vtl15CplTimePlotData(const Vtl15CplTimePlotData& other);
    ~Vtl15CplTimePlotData() override = default;

    // Copies the history without a signal.
    Vtl15CplTimePlotData& operator=(const Vtl15CplTimePlotData& other);

    // Empties the history; signalDataChanged().
    void clear();

    // Appends the sample stamped with the current date-time, or with the given stamp;
    // signalDataChanged().
    void append(const Vtl15CplTimePlotSampleSet& sample);
    void append(float voltage, float current);
    void append(const Vtl15CplTimePlotSampleSet& sample, const QDateTime& stamp);

    int count() const { return m_voltageSamples.size(); }
    const QVector<float>& voltageSamples() const { return m_voltageSamples; }
    const QVector<float>& currentSamples() const { return m_currentSamples; }
    const QVector<QDateTime>& timeStamps() const { return m_timeStamps; }

private:
    QVector<float> m_voltageSamples;
    QVector<float> m_currentSamples;
    QVector<QDateTime> m_timeStamps;
};

} // namespace Vtl15
