#pragma once

#include "Vtl15CaaR35Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R57: the firmware versions of its features and its own event and point converters, on the
// adapter it extends.
class Vtl15CaaR57Settings : public Vtl15CaaR35Settings
{
public:
    using Vtl15CaaR35Settings::Vtl15CaaR35Settings;
    ~Vtl15CaaR57Settings() override = default;

    QString controlSignalsVersion() const override;
    QString dataLayoutVersion() const override;
    QString dcMeasuresVersion() const override;
    QString levelAVersion() const override;
    QString levelBVersion() const override;
    QString supportedVersion() const override;
    QString moduleName() const override;

protected:
    Status convertEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status convertMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                   const QString& firmware) const override;
};

} // namespace Vtl15
