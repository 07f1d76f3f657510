#include "Vtl15CagPresenterSettings.h"

#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

namespace {

constexpr int kSourceStride = 1000;

int flagKey(int source, const Vtl15CmgMeasurementPointNumber& point)
{
    return source * kSourceStride + point.index();
}

} // namespace

Vtl15CagPresenterSettings::Vtl15CagPresenterSettings()
    : m_local(this)
    , m_remote(this)
    , m_recording(this)
    , m_timeDateTime(this)
{
}

Vtl15Cps& Vtl15CagPresenterSettings::document(int source)
{
    switch (source) {
    case SettingsSource_Local: return m_local;
    case SettingsSource_Remote: return m_remote;
    case SettingsSource_Recording: return m_recording;
    default: qWarning() << "value not handled in switch:" << source; return m_local;
    }
}

const Vtl15Cps& Vtl15CagPresenterSettings::document(int source) const
{
    return const_cast<Vtl15CagPresenterSettings*>(this)->document(source);
}

Vtl15Cps& Vtl15CagPresenterSettings::settings(int source)
{
    return document(source);
}

Vtl15CpsMeasurementPoint& Vtl15CagPresenterSettings::recordingMeasurementPoint()
{
    return m_recording.measurementPoint(Vtl15CmgMeasurementPointNumber());
}

QString Vtl15CagPresenterSettings::normName(int source,
                                            const Vtl15CmgMeasurementPointNumber& point) const
{
    return document(source).measurementPoint(point).general().normName();
}

void Vtl15CagPresenterSettings::setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                                            const QString& name)
{
    document(source).measurementPoint(point).general().setNormName(name);
}

bool Vtl15CagPresenterSettings::isEn50160Enabled(int source,
                                                 const Vtl15CmgMeasurementPointNumber& point) const
{
    return document(source).measurementPoint(point).general().isEn50160();
}

bool Vtl15CagPresenterSettings::normFileFlag(int source,
                                             const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_missingNormFiles.contains(flagKey(source, point));
}

void Vtl15CagPresenterSettings::setNormFileFlag(int source,
                                                const Vtl15CmgMeasurementPointNumber& point,
                                                bool value)
{
    if (value)
        m_missingNormFiles.insert(flagKey(source, point));
    else
        m_missingNormFiles.remove(flagKey(source, point));
}

} // namespace Vtl15
