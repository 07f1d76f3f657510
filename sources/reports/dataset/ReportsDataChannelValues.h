#pragma once

#include <vector>

namespace Reports {

// One number per measure channel for the norm report (the largest current of each current
// channel), NaN until stored.
class ReportsDataChannelValues
{
public:
    ReportsDataChannelValues();

    // Channel 255 warns "Unknown measure channel"; a channel without a slot warns on reading.
    double value(unsigned char channel) const;
    void setValue(double value, unsigned char channel);
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

    // Slot of a measure channel: codes 0-8 slots 0-8, 9-17 slots 10-18, 254 slot 19, 255 and
    // every other code slot 20. The table has twenty entries, so slot 20 lies outside it.
    static int channelIndex(unsigned char channel);
    static int channelIndexCount();

private:
    std::vector<double> m_values;
    bool m_valid = true;
};

} // namespace Reports
