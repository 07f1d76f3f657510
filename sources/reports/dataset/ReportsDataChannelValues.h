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

private:
    std::vector<double> m_values;
    bool m_valid = true;
};

} // namespace Reports
