#pragma once

#include "Vtl15CaaR35Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R43: the firmware versions of its features and its own event and point converters, on the
// adapter it extends.
class Vtl15CaaR43Settings : public Vtl15CaaR35Settings
{
public:
    using Vtl15CaaR35Settings::Vtl15CaaR35Settings;
    ~Vtl15CaaR43Settings() override = default;

    QString controlSignalsVersion() const override;
    QString generalFlagVersion() const override;
    QString eventFlagVersion() const override;
    QString moduleName() const override;

protected:
    Status decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                  const QString& firmware) const override;
};

} // namespace Vtl15
