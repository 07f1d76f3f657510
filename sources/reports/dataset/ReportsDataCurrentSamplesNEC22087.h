#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QVector>

#include <limits>
#include <optional>

namespace Reports {

// The NEC 220.87 load study of a norm report: the recorded currents of each current channel,
// the circuit rating and the current of the device to be added, the time chart image, and the
// highest current held for twelve consecutive samples.
class ReportsDataCurrentSamplesNEC22087
{
public:
    // Consecutive samples a sustained current must hold.
    static constexpr int kSustainedSamples = 12;

    ReportsDataCurrentSamplesNEC22087() = default;
    virtual ~ReportsDataCurrentSamplesNEC22087() = default;

    bool enoughSamples() const { return m_enoughSamples; }
    void setEnoughSamples(bool enough) { m_enoughSamples = enough; }
    // Samples of a measure channel in time order; replaces the channel's earlier samples.
    void setSamples(unsigned char channel, const QVector<double>& samples);
    // Some channel is stored and every channel has at least twelve samples.
    bool hasEnoughSamples() const;
    // The largest minimum of twelve consecutive samples over every channel, at least the
    // smallest positive normal double; NaN without enough samples.
    double maximumSustainedCurrent() const;
    double deviceCurrent() const { return m_deviceCurrent; }
    void setDeviceCurrent(double amperes) { m_deviceCurrent = amperes; }
    double circuitRating() const { return m_circuitRating; }
    void setCircuitRating(double amperes) { m_circuitRating = amperes; }
    QByteArray timeChartImage() const { return m_timeChartImage; }
    void setTimeChartImage(const QByteArray& image) { m_timeChartImage = image; }
    // The averaging code of the samples; none until the evaluation stores them.
    std::optional<unsigned char> averaging() const { return m_averaging; }
    void setAveraging(unsigned char averaging) { m_averaging = averaging; }

private:
    bool m_enoughSamples = false;
    QMap<unsigned char, QVector<double>> m_samples;
    double m_deviceCurrent = std::numeric_limits<double>::quiet_NaN();
    double m_circuitRating = std::numeric_limits<double>::quiet_NaN();
    QByteArray m_timeChartImage;
    std::optional<unsigned char> m_averaging;
};

} // namespace Reports
