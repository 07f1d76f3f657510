#pragma once

namespace Reports {

// The power factor of a whole recording in a norm report, with the norm's threshold.
class ReportsDataPowerFactor
{
public:
    ReportsDataPowerFactor() = default;
    virtual ~ReportsDataPowerFactor() = default;

    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    double threshold() const { return m_threshold; }
    void setThreshold(double threshold) { m_threshold = threshold; }
    bool hasThreshold() const { return m_hasThreshold; }
    void setHasThreshold(bool hasThreshold) { m_hasThreshold = hasThreshold; }
    // The value is not below the threshold.
    bool isCompliant() const { return !(m_value < m_threshold); }

private:
    bool m_hasThreshold = false;
    double m_threshold = 0.0;
    double m_value = 0.0;
};

} // namespace Reports
