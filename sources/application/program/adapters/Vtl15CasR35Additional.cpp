/*
 * Leaves the options other than the control-signal frequencies to R35AdditionalOptions and then
 * handles the two frequencies itself, each in a group of its own. The first signal is treated
 * before the second in both directions, so where the first group is needed and missing, the second
 * frequency is not converted either.
 */
#include "Vtl15CasR35Additional.h"

#include "RecordGuard.h"
#include "Vtl15R35AdditionalOptions.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CasR35Additional::write(OqtMeterRecordingConfiguration& record,
                                  const Vtl15CpsAdditional& section) const
{
    // Stays ahead of the group lookups, since their early returns would otherwise skip these
    // options too.
    R35AdditionalOptions::write(record, section);

    auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (missingRecord(signal1))
        return;
    signal1->setFrequency(float(section.controlSignalUR1Frequency()));

    auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    if (missingRecord(signal2))
        return;
    signal2->setFrequency(float(section.controlSignalUR2Frequency()));
}

void Vtl15CasR35Additional::read(Vtl15CpsAdditional& section,
                                 const OqtMeterRecordingConfiguration& record) const
{
    R35AdditionalOptions::read(section, record);

    // A section without a general part counts as having both signals off, so its frequencies keep
    // their values.
    const Vtl15CpsGeneral* general = section.general();
    if (general && general->isControlSignalUR1Enabled()) {
        const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
            Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
        if (missingRecord(signal1))
            return;
        section.setControlSignalUR1Frequency(signal1->frequency());
    }
    // Also reached when the first signal is off, as its group is then not looked up and cannot end
    // the read.
    if (general && general->isControlSignalUR2Enabled()) {
        const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
            Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
        if (missingRecord(signal2))
            return;
        section.setControlSignalUR2Frequency(signal2->frequency());
    }
}

} // namespace Vtl15
