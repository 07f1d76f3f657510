/*
 * Translates the general section into record fields and back. The clamps type, the N current
 * switches and the mains type are spread over a mains code and one clamps code per wire, from
 * which reading works them out again. Reading applies the plain settings first and the control
 * signals and minimum current last, so a missing control-signal group costs only the end of the
 * conversion.
 */
#include "Vtl15CasR35General.h"

#include "RecordGuard.h"
#include "Vtl15GeneralWiring.h"
#include "Vtl15IasAnalyzerLookup.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Clamps code of the N input when the analyzer calculates the N current instead of measuring it.
constexpr quint8 kCalculatedNClamps = 255;

// Whether the control-signal group records anything, so the section's signal counts as enabled.
bool isRecorded(const Vtl15CmsR35GroupControlSignal& group)
{
    // One registration is enough: a group that records only averages counts as enabled. With all
    // three off the signal is read as off, and the event converter then skips its group.
    const Vtl15CmsR35ParameterConfig& config = group.parameterConfig();
    return config.registerEvents() || config.registerMaximum() || config.registerAverage();
}

} // namespace

Vtl15CasR35General::Vtl15CasR35General(const QString& moduleName,
                                       const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

QString Vtl15CasR35General::defaultModuleName()
{
    return Vtl15CmgR35ModuleId::name();
}

void Vtl15CasR35General::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsGeneral& general) const
{
    const GeneralWiring::MainsWiring mains = GeneralWiring::mainsWiringOf(general.mainsType());
    const bool twoClamps = mains.twoClamps;
    record.setMainsType(static_cast<Mains>(mains.recordCode));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const quint8 clamps = general.clampsType();
    const Clamps inputClamps = static_cast<Clamps>(clamps);
    record.setClamps(Wire_L1, inputClamps);
    // With two clamps, L1 and L3 carry the clamps code and L2 carries none. Reading hands the
    // codes of all wires to documentMainsOf to find the mains type again.
    record.setClamps(Wire_L2, twoClamps ? Clamps_None : inputClamps);
    record.setClamps(Wire_L3, inputClamps);
    // The disabled case is tested first, so a calculation switch left on has no effect while the N
    // current is off.
    if (!general.isNCurrentEnabled())
        record.setClamps(Wire_N, Clamps_None);
    else if (general.isNCurrentCalculationEnabled())
        record.setClamps(Wire_N, static_cast<Clamps>(kCalculatedNClamps));
    else
        record.setClamps(Wire_N, inputClamps);

    GeneralWiring::writeAveraging(record, general);

    // A working copy that starts from the record's flags, so flags not set here keep their values.
    // The changes take effect only through setConfigurationFlags at the end.
    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setEn50160(general.registrationStandardMode());
    flags.setAggregateNpe(general.isNpeVoltageEnabled());
    flags.setMethodPower(general.passivePowerMethod());

    record.setNominalVoltage(float(general.nominalVoltageOfMains()));

    GeneralWiring::writeTransducers(record, general);

    const Vtl15CpsMinimumCurrent& minimum = general.minimumCurrent();
    // The section is asked for the minimum belonging to the clamps type in use; read stores the
    // value back under the L1 clamps code.
    record.setCurrentZeroing(
        Vtl15CmsR35CurrentZeroing(minimum.isChecked(), float(minimum.value(clamps))));

    record.setConfigurationFlags(flags);
}

Status Vtl15CasR35General::read(Vtl15CpsGeneral& general,
                                const OqtMeterRecordingConfiguration& record,
                                const QString& firmwareVersion) const
{
    const Vtl15CmsR35ConfigurationFlags& flags = record.configurationFlags();
    general.setFirmwareVersion(firmwareVersion);
    general.setRegistrationModeRead(int(flags.en50160()));

    // L1 stands for the clamps type of the whole section, because write gives it that code in
    // every wiring, while L2 and N may hold something else.
    const quint8 clampsI1 = record.clamps(Wire_L1);
    const quint8 clampsN = record.clamps(Wire_N);
    const quint8 mains = quint8(GeneralWiring::documentMainsOf(
        record.mainsType(), clampsI1, record.clamps(Wire_L2), record.clamps(Wire_L3), clampsN));

    general.setDataLayoutFlag(true);
    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(m_moduleName) : nullptr);

    // The frequency, start mode and clamps setters normalise the mains type, so they follow it.
    general.setClampsType(clampsI1);
    general.setMainsType(mains);
    general.setNominalFrequency(record.nominalFrequency());
    general.setStartMode(record.startMode());
    GeneralWiring::readAveraging(general, record);

    // Reduces the mode to on or off; the mode itself has already gone to setRegistrationModeRead.
    general.setEn50160(flags.en50160() != RegistrationStandardMode::Disabled);
    general.setNpeVoltageEnabled(flags.aggregateNpe());
    // The N code is split into two switches: Clamps_None turns the current off, and 255 marks it
    // as calculated.
    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setNCurrentCalculationEnabled(clampsN == kCalculatedNClamps);
    general.setPassivePowerMethod(flags.methodPower());

    GeneralWiring::readTransducers(general, record);

    const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (missingRecord(signal1))
        return Status_NotFound;
    general.setControlSignalUR1Enabled(isRecorded(*signal1));

    const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    // UR1 has already been set at this point; UR2 and the minimum current keep their former
    // values.
    if (missingRecord(signal2))
        return Status_NotFound;
    general.setControlSignalUR2Enabled(isRecorded(*signal2));

    const Vtl15CmsR35CurrentZeroing& zeroing = record.currentZeroing();
    general.minimumCurrent().setChecked(zeroing.enabled());
    general.minimumCurrent().setValue(clampsI1, zeroing.threshold());
    return Status_Ok;
}

} // namespace Vtl15
