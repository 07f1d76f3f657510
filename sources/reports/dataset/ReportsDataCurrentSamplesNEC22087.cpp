/*
 * Finds the highest current a channel holds through twelve consecutive samples, by sliding a
 * window over each stored series and keeping the largest window minimum.
 */
#include "ReportsDataCurrentSamplesNEC22087.h"

#include <algorithm>

namespace Reports {

void ReportsDataCurrentSamplesNEC22087::setSamples(unsigned char channel,
                                                   const QVector<double>& samples)
{
    m_samples.insert(channel, samples);
}

bool ReportsDataCurrentSamplesNEC22087::hasEnoughSamples() const
{
    // Without this test an empty map would skip the loop and count as enough.
    if (m_samples.isEmpty())
        return false;
    for (const QVector<double>& samples : m_samples) {
        if (samples.size() < kSustainedSamples)
            return false;
    }
    return true;
}

double ReportsDataCurrentSamplesNEC22087::maximumSustainedCurrent() const
{
    if (!hasEnoughSamples())
        return std::numeric_limits<double>::quiet_NaN();
    double sustained = std::numeric_limits<double>::min();
    for (const QVector<double>& samples : m_samples) {
        // A series of 14 samples gives the starts 0, 1 and 2.
        for (int start = 0; start + kSustainedSamples <= samples.size(); ++start) {
            const auto run = samples.cbegin() + start;
            sustained = std::max(sustained, *std::min_element(run, run + kSustainedSamples));
        }
    }
    return sustained;
}

} // namespace Reports
