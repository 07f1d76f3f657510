/*
 * Keeps a map from measurement point to recording configuration and compares whole analyzer
 * images. Two ways of storing share that map: one only fills a gap, the other overwrites, and
 * lookups fall back to a shared default without adding an entry.
 */
#include "Vtl15CmsR35Analyzer.h"

namespace Vtl15 {

Vtl15CmsR35Analyzer::~Vtl15CmsR35Analyzer() = default;

// The reference points into the map or to the static default, so copy the configuration before
// changing the map or destroying the analyzer.
const OqtMeterRecordingConfiguration&
Vtl15CmsR35Analyzer::pointConfiguration(const Vtl15CmgMeasurementPointNumber& point) const
{
    const auto it = m_configurations.constFind(point);
    if (it != m_configurations.constEnd())
        return it.value();
    // A function-local static: built once on first use, thread-safe, destroyed at exit.
    static const OqtMeterRecordingConfiguration kDefaultConfiguration;
    return kDefaultConfiguration;
}

void Vtl15CmsR35Analyzer::setMeasurementPoint(const Vtl15CmgMeasurementPointNumber& point,
                                              const OqtMeterRecordingConfiguration& configuration)
{
    // QMap::insert() replaces the value of an equal key, so without this check a second call for
    // point index 2 would overwrite the first configuration.
    if (!m_configurations.contains(point))
        m_configurations.insert(point, configuration);
}

void Vtl15CmsR35Analyzer::setPointConfiguration(const Vtl15CmgMeasurementPointNumber& point,
                                                const OqtMeterRecordingConfiguration& configuration)
{
    // For an equal key QMap replaces the value and keeps the old key object, so the number and
    // name in the key stay those of the first insert.
    m_configurations.insert(point, configuration);
}

bool operator==(const Vtl15CmsR35Analyzer& a, const Vtl15CmsR35Analyzer& b)
{
    // QMap's equality compares keys with the point number's == (index) and then the values.
    return a.m_configurations == b.m_configurations
        && a.m_analyzerConfiguration == b.m_analyzerConfiguration && a.m_firstCode == b.m_firstCode
        && a.m_secondCode == b.m_secondCode && a.m_diskInfo == b.m_diskInfo
        && a.m_diskQuota == b.m_diskQuota && a.m_registrationControl == b.m_registrationControl
        && a.m_gpsConfiguration == b.m_gpsConfiguration;
}

} // namespace Vtl15
