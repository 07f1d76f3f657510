#pragma once

#include "Vtl15CpcWaveformInfo.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

namespace Vtl15 {

// Registry of the waveform information of the live views, per live-mode variant name (the text
// of liveModeVariantName) and series key. The process-wide object is reached through
// Vtl15IagSingleton<Vtl15CpcWaveformConfiguration>::instance(); it lives in the GUI thread.
class Vtl15CpcWaveformConfiguration : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CpcWaveformConfiguration(QObject* parent = nullptr);
    ~Vtl15CpcWaveformConfiguration() override = default;

    // Registers information under a variant; it replaces an entry of the same series key. A null
    // pointer is ignored.
    void registerWaveformInfo(const QString& variant,
                              const QSharedPointer<Vtl15CpcWaveformInfo>& info);
    // The information of that variant whose series key equals the given one; null when none.
    QSharedPointer<Vtl15CpcWaveformInfo>
    waveformInfo(const QString& variant, const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit) const;
    // Everything registered under a variant, in registration order.
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> waveformInfos(const QString& variant) const;

private:
    QMap<QString, QList<QSharedPointer<Vtl15CpcWaveformInfo>>> m_infos;
};

} // namespace Vtl15
