#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ImsR35.h"

class QDebug;

namespace Vtl15 {

// One addressed measurement point of an R35-family analyzer: which point (0-based index) and its
// recording configuration. The record the point telegrams, layouts and frames read and write.
class Vtl15CmsR35MeasurementPoint : public Vtl15ImsR35
{
public:
    Vtl15CmsR35MeasurementPoint() = default;
    Vtl15CmsR35MeasurementPoint(const Vtl15CmsR35MeasurementPoint&) = default;
    Vtl15CmsR35MeasurementPoint(Vtl15CmsR35MeasurementPoint&&) = default;
    Vtl15CmsR35MeasurementPoint& operator=(const Vtl15CmsR35MeasurementPoint&) = default;
    Vtl15CmsR35MeasurementPoint& operator=(Vtl15CmsR35MeasurementPoint&&) = default;
    ~Vtl15CmsR35MeasurementPoint() override;

    virtual OqtMeterRecordingConfiguration& pointConfiguration();
    const OqtMeterRecordingConfiguration& pointConfiguration() const { return m_configuration; }
    virtual void setPointConfiguration(const OqtMeterRecordingConfiguration& configuration);

    const Vtl15CmgMeasurementPointNumber& pointNumber() const { return m_pointNumber; }
    // Copies index, number and name.
    void setPointNumber(const Vtl15CmgMeasurementPointNumber& number);

    // Equal point indexes (number and name are not compared) and equal configurations.
    friend bool operator==(const Vtl15CmsR35MeasurementPoint& a,
                           const Vtl15CmsR35MeasurementPoint& b)
    {
        return a.m_pointNumber.index() == b.m_pointNumber.index()
            && a.m_configuration == b.m_configuration;
    }
    friend bool operator!=(const Vtl15CmsR35MeasurementPoint& a,
                           const Vtl15CmsR35MeasurementPoint& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmgMeasurementPointNumber m_pointNumber;
    OqtMeterRecordingConfiguration m_configuration;
};

// "[Vtl15::Vtl15CmsR35MeasurementPoint]", the 0-based point index and the configuration.
QDebug operator<<(QDebug debug, const Vtl15CmsR35MeasurementPoint& point);

} // namespace Vtl15
