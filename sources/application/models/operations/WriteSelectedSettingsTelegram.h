#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Writes the settings of one measurement point. Equal to every other such write whatever the
// point, as all settings telegrams are.
class WriteSelectedSettingsTelegram final : public Vtl15CmotSettings
{
public:
    explicit WriteSelectedSettingsTelegram(const Vtl15CmgMeasurementPointNumber& point);

    Vtl15Imo* clone() const override { return new WriteSelectedSettingsTelegram(*this); }
    Operation type() const override { return Operation_SettingsWriteSelected; }

    const Vtl15CmgMeasurementPointNumber& point() const { return m_point; }

    Vtl15CmgMeasurementPointNumber measurementPoint() const override { return m_point; }

private:
    Vtl15CmgMeasurementPointNumber m_point;
};

} // namespace Vtl15
