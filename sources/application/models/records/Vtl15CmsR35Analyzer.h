#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35AnalyzerConfiguration.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15CmsR35GpsConfiguration.h"
#include "Vtl15CmsR35Pin.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15ImsR35.h"

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>

namespace Vtl15 {

// The settings image of a connected R35-family analyzer: a recording configuration per
// measurement point, the analyzer switches, two access codes, the card geometry and quota, the
// recording command and the GPS resynchronisation. A plain value, used by one thread at a time.
class Vtl15CmsR35Analyzer : public Vtl15ImsR35
{
public:
    // Keys compare on the point index alone.
    using ConfigurationMap = QMap<Vtl15CmgMeasurementPointNumber, OqtMeterRecordingConfiguration>;

    Vtl15CmsR35Analyzer() = default;
    Vtl15CmsR35Analyzer(const Vtl15CmsR35Analyzer&) = default;
    // Replaces every member, the whole map included.
    Vtl15CmsR35Analyzer& operator=(const Vtl15CmsR35Analyzer&) = default;
    ~Vtl15CmsR35Analyzer() override;

    // The point's stored configuration, or one shared default configuration (the same object on
    // every call, built once, thread-safe) when the point has none.
    virtual const OqtMeterRecordingConfiguration&
    pointConfiguration(const Vtl15CmgMeasurementPointNumber& point) const;
    // Stores a copy only when the point has no configuration yet; an existing one is kept.
    virtual void setMeasurementPoint(const Vtl15CmgMeasurementPointNumber& point,
                                     const OqtMeterRecordingConfiguration& configuration);
    // Stores a copy, replacing the point's configuration if it has one.
    void setPointConfiguration(const Vtl15CmgMeasurementPointNumber& point,
                               const OqtMeterRecordingConfiguration& configuration);
    bool hasPointConfiguration(const Vtl15CmgMeasurementPointNumber& point) const
    {
        return m_configurations.contains(point);
    }
    const ConfigurationMap& pointConfigurations() const { return m_configurations; }

    const Vtl15CmsR35AnalyzerConfiguration& analyzerConfiguration() const
    {
        return m_analyzerConfiguration;
    }
    void setAnalyzerConfiguration(const Vtl15CmsR35AnalyzerConfiguration& configuration)
    {
        m_analyzerConfiguration = configuration;
    }
    const Vtl15CmsR35Pin& firstCode() const { return m_firstCode; }
    void setFirstCode(const Vtl15CmsR35Pin& code) { m_firstCode = code; }
    const Vtl15CmsR35Pin& secondCode() const { return m_secondCode; }
    void setSecondCode(const Vtl15CmsR35Pin& code) { m_secondCode = code; }
    const Vtl15CmsR35DiskInfo& diskInfo() const { return m_diskInfo; }
    void setDiskInfo(const Vtl15CmsR35DiskInfo& info) { m_diskInfo = info; }
    const Vtl15CmsR35DiskQuota& diskQuota() const { return m_diskQuota; }
    void setDiskQuota(const Vtl15CmsR35DiskQuota& quota) { m_diskQuota = quota; }
    const Vtl15CmsR35RegistrationControl& registrationControl() const
    {
        return m_registrationControl;
    }
    void setRegistrationControl(const Vtl15CmsR35RegistrationControl& control)
    {
        m_registrationControl = control;
    }
    const Vtl15CmsR35GpsConfiguration& gpsConfiguration() const { return m_gpsConfiguration; }
    void setGpsConfiguration(const Vtl15CmsR35GpsConfiguration& configuration)
    {
        m_gpsConfiguration = configuration;
    }

    // Same points (by index) with equal configurations in key order, and every other member
    // equal.
    friend bool operator==(const Vtl15CmsR35Analyzer& a, const Vtl15CmsR35Analyzer& b);
    friend bool operator!=(const Vtl15CmsR35Analyzer& a, const Vtl15CmsR35Analyzer& b)
    {
        return !(a == b);
    }

private:
    ConfigurationMap m_configurations;
    Vtl15CmsR35AnalyzerConfiguration m_analyzerConfiguration;
    Vtl15CmsR35Pin m_firstCode;
    Vtl15CmsR35Pin m_secondCode;
    Vtl15CmsR35DiskInfo m_diskInfo;
    Vtl15CmsR35DiskQuota m_diskQuota;
    Vtl15CmsR35RegistrationControl m_registrationControl;
    Vtl15CmsR35GpsConfiguration m_gpsConfiguration;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35Analyzer)
