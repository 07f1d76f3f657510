/*
 * Copies the general settings field by field and leaves the translation between the document's
 * mains type and the record's code and clamps to GeneralWiring. Writing derives a record code and
 * a two-clamp flag from the mains type, while reading works the mains type back from the record's
 * code and all four clamps. Writing sets record fields, whereas reading goes through section
 * setters that influence each other, so the order of its calls matters.
 */
#include "Vtl15CasR18General.h"

#include "Vtl15GeneralWiring.h"
#include "Vtl15IasAnalyzerLookup.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CpsGeneral.h"

namespace Vtl15 {

Vtl15CasR18General::Vtl15CasR18General(const Vtl15IasAnalyzerLookup* lookup)
    : Vtl15CasR18General(Vtl15CmgR18ModuleId::name(), lookup)
{
}

// The lookup is kept as a bare pointer and used in each read, so it must outlive the converter.
Vtl15CasR18General::Vtl15CasR18General(const QString& moduleName,
                                       const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

void Vtl15CasR18General::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsGeneral& general) const
{
    const GeneralWiring::MainsWiring mains = GeneralWiring::mainsWiringOf(general.mainsType());
    const bool twoClamps = mains.twoClamps;
    record.setMainsType(static_cast<Mains>(mains.recordCode));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const Clamps clamps = static_cast<Clamps>(general.clampsType());
    record.setClamps(Wire_L1, clamps);
    // With clamp type 3 and twoClamps set, L1 to L3 get 3, Clamps_None, 3; otherwise all three get
    // 3.
    record.setClamps(Wire_L2, twoClamps ? Clamps_None : clamps);
    record.setClamps(Wire_L3, clamps);
    record.setClamps(Wire_N, general.isNCurrentEnabled() ? clamps : Clamps_None);

    GeneralWiring::writeAveraging(record, general);

    // This is a copy, so the two settings reach the record only with setConfigurationFlags at the
    // end, which would overwrite any flag changed in the record in between.
    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setEn50160(general.registrationStandardMode());
    flags.setMethodPower(general.passivePowerMethod());

    record.setNominalVoltage(float(general.nominalVoltageOfMains()));

    GeneralWiring::writeTransducers(record, general);

    record.setConfigurationFlags(flags);
}

void Vtl15CasR18General::read(Vtl15CpsGeneral& general,
                              const OqtMeterRecordingConfiguration& record,
                              const QString& firmwareVersion) const
{
    const Vtl15CmsR35ConfigurationFlags& flags = record.configurationFlags();
    general.setFirmwareVersion(firmwareVersion);
    general.setRegistrationModeRead(int(flags.en50160()));
    general.setEn50160(flags.en50160() != RegistrationStandardMode::Disabled);

    // The L1 clamp stands for the whole section; those of L2 and L3 only help to find the mains
    // type.
    const quint8 clampsL1 = record.clamps(Wire_L1);
    const quint8 clampsN = record.clamps(Wire_N);
    const int mains = GeneralWiring::documentMainsOf(
        record.mainsType(), clampsL1, record.clamps(Wire_L2), record.clamps(Wire_L3), clampsN);

    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(m_moduleName) : nullptr);

    // The frequency, start mode and clamps setters fit the mains type to the clamps, so the
    // record's clamps come first (a fresh section holds none, which an R18 does not offer, and
    // an Aron system would be fitted to its three-clamp form) and the mains type before the
    // frequency and the start mode.
    general.setClampsType(clampsL1);
    general.setMainsType(quint8(mains));
    general.setNominalFrequency(record.nominalFrequency());
    general.setStartMode(record.startMode());
    GeneralWiring::readAveraging(general, record);

    // Only the presence of an N clamp is kept: N holding 5 beside L1 holding 3 is written back as
    // 3.
    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setPassivePowerMethod(flags.methodPower());

    GeneralWiring::readTransducers(general, record);
}

} // namespace Vtl15
