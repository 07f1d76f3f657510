#include "Vtl15CasR35Additional.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;

// The record keeps hystereses in tenths of the document's percent.
constexpr double kHysteresisTenthsPerPercent = 10.0;

} // namespace

void Vtl15CasR35Additional::write(OqtMeterRecordingConfiguration& record,
                                  const Vtl15CpsAdditional& section) const
{
    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setMethodThd(section.thdCalculation());
    record.setConfigurationFlags(flags);

    record.setStartMode(static_cast<StartMode>(section.startMode()));
    record.setPointName(section.pointName());

    const float hysteresis = float(section.hysteresis() * kHysteresisTenthsPerPercent);
    record.setHysteresis(Config::ValueKind_General, hysteresis);
    record.setHysteresis(Config::ValueKind_VoltageCurrent, hysteresis);

    auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (!signal1) {
        qWarning() << "null pointer";
        return;
    }
    signal1->setFrequency(float(section.controlSignalUR1Frequency()));

    auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    if (!signal2) {
        qWarning() << "null pointer";
        return;
    }
    signal2->setFrequency(float(section.controlSignalUR2Frequency()));
}

void Vtl15CasR35Additional::read(Vtl15CpsAdditional& section,
                                 const OqtMeterRecordingConfiguration& record) const
{
    section.setThdCalculation(record.configurationFlags().methodThd());
    section.setStartMode(record.startMode());
    section.setPointName(record.pointName());
    section.setHysteresis(double(record.hysteresis(Config::ValueKind_General))
                          / kHysteresisTenthsPerPercent);

    const Vtl15CpsGeneral* general = section.general();
    if (general && general->isControlSignalUR1Enabled()) {
        const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
            Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
        if (!signal1) {
            qWarning() << "null pointer";
            return;
        }
        section.setControlSignalUR1Frequency(signal1->frequency());
    }
    if (general && general->isControlSignalUR2Enabled()) {
        const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
            Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
        if (!signal2) {
            qWarning() << "null pointer";
            return;
        }
        section.setControlSignalUR2Frequency(signal2->frequency());
    }
}

} // namespace Vtl15
