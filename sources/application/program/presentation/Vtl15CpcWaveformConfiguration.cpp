/*
 * Keeps an ordered list of shared waveform records per variant name, with each series key present
 * once in a list; registration fills the lists, and the lookups read them without adding anything
 * to the map.
 */
#include "Vtl15CpcWaveformConfiguration.h"

namespace Vtl15 {

Vtl15CpcWaveformConfiguration::Vtl15CpcWaveformConfiguration(QObject* parent)
    : QObject(parent)
{
}

void Vtl15CpcWaveformConfiguration::registerWaveformInfo(
    const QString& variant, const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    // Tested before the map is touched, so a null pointer leaves no empty list behind under a new
    // variant.
    if (info.isNull())
        return;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos = m_infos[variant];
    for (QSharedPointer<Vtl15CpcWaveformInfo>& registered : infos) {
        if (registered->valueTypeWithUnit() == info->valueTypeWithUnit()) {
            // Replacing in place keeps the entry's position; whoever holds the old pointer goes on
            // using the old object.
            registered = info;
            return;
        }
    }
    infos.append(info);
}

QSharedPointer<Vtl15CpcWaveformInfo> Vtl15CpcWaveformConfiguration::waveformInfo(
    const QString& variant, const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit) const
{
    const auto found = m_infos.constFind(variant);
    if (found == m_infos.constEnd())
        return QSharedPointer<Vtl15CpcWaveformInfo>();
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : found.value()) {
        if (info->valueTypeWithUnit() == valueTypeWithUnit)
            return info;
    }
    return QSharedPointer<Vtl15CpcWaveformInfo>();
}

QList<QSharedPointer<Vtl15CpcWaveformInfo>>
Vtl15CpcWaveformConfiguration::waveformInfos(const QString& variant) const
{
    return m_infos.value(variant);
}

} // namespace Vtl15
