#include "Vtl15CasR18General.h"

#include "Vtl15IasAnalyzerLookup.h"

#include "CommonRepresentationsChannels.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <array>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;

constexpr float kUnusedVoltageTransducerV = 100.0f;
constexpr float kUnusedCurrentTransducerA = 1.0f;

// The mains systems the record knows; the Aron forms are sent in their three-clamp form.
constexpr int kLowestMainsCode = Mains_SinglePhase;
constexpr int kHighestMainsCode = Mains_Transducer2PT;
// Mains systems measured with two clamps (I2 not connected).
constexpr std::array<int, 3> kTwoClampMains = {{Mains_DeltaAron, Mains_WyeAron,
                                                Mains_Transducer2PT}};

constexpr std::array<Wire, 4> kVoltageChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_PE}};
constexpr std::array<Wire, 4> kCurrentChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

// A transducer whose ratings are equal (two missing ratings included) transforms nothing.
bool isRatio(float primary, float secondary)
{
    return !Vtl15CegcR35Float::isEqual(primary, secondary);
}

} // namespace

Vtl15CasR18General::Vtl15CasR18General(const Vtl15IasAnalyzerLookup* lookup) : m_lookup(lookup)
{
}

void Vtl15CasR18General::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsGeneral& general) const
{
    const int mains = general.mainsType();
    const bool known = mains >= kLowestMainsCode && mains <= kHighestMainsCode;
    if (!known)
        qWarning() << "invalid mains type" << mains;
    const bool twoClamps = known
                           && std::find(kTwoClampMains.begin(), kTwoClampMains.end(), mains)
                                  != kTwoClampMains.end();
    record.setMainsType(
        static_cast<Mains>(known ? CommonRepresentations::mainsWithoutAron(mains) : mains));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const Clamps clamps = static_cast<Clamps>(general.clampsType());
    record.setClamps(Wire_L1, clamps);
    record.setClamps(Wire_L2, twoClamps ? Clamps_None : clamps);
    record.setClamps(Wire_L3, clamps);
    record.setClamps(Wire_N, general.isNCurrentEnabled() ? clamps : Clamps_None);

    record.setAveragingTime(Config::ValueKind_General,
                            static_cast<Averaging>(general.averagingTime(0)));
    record.setAveragingTime(Config::ValueKind_Voltage,
                            static_cast<Averaging>(general.voltageAveragingTime()));
    record.setAveragingTime(Config::ValueKind_Current,
                            static_cast<Averaging>(general.currentAveragingTime()));

    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setEn50160(general.registrationStandardMode());
    flags.setMethodPower(general.passivePowerMethod());

    record.setNominalVoltage(float(general.nominalVoltageOfMains()));

    const Vtl15CpsVoltageTransducer& voltage = general.voltageTransducer();
    const Vtl15CmsR35Transducer voltageRatings =
        voltage.isChecked() ? Vtl15CmsR35Transducer(float(voltage.primary()),
                                                     float(voltage.secondary()))
                            : Vtl15CmsR35Transducer(kUnusedVoltageTransducerV,
                                                    kUnusedVoltageTransducerV);
    for (Wire wire : kVoltageChannels)
        record.setTransducer(Config::ValueKind_Voltage, wire, voltageRatings);

    const Vtl15CpsCurrentTransducer& current = general.currentTransducer();
    const Vtl15CmsR35Transducer currentRatings =
        current.isChecked() ? Vtl15CmsR35Transducer(float(current.primary()),
                                                     float(current.secondary()))
                            : Vtl15CmsR35Transducer(kUnusedCurrentTransducerA,
                                                    kUnusedCurrentTransducerA);
    for (Wire wire : kCurrentChannels)
        record.setTransducer(Config::ValueKind_Current, wire, currentRatings);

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

    const quint8 clampsL1 = record.clamps(Wire_L1);
    const quint8 clampsN = record.clamps(Wire_N);
    const bool twoClamps = clampsL1 != Clamps_None && record.clamps(Wire_L2) == Clamps_None
                           && record.clamps(Wire_L3) != Clamps_None && clampsN == Clamps_None;
    const int mains = twoClamps ? CommonRepresentations::mainsWithAron(record.mainsType())
                                : int(record.mainsType());

    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(Vtl15CmgR18ModuleId::name())
                                 : nullptr);

    // The frequency, start mode and clamps setters normalise the mains type, so they follow it.
    general.setMainsType(quint8(mains));
    general.setNominalFrequency(record.nominalFrequency());
    general.setStartMode(record.startMode());
    general.setClampsType(clampsL1);
    general.setAveragingTime(record.averagingTime(Config::ValueKind_General));
    general.setHarmonicsOrder(int(record.harmonics()));
    general.setVoltageAveragingTime(record.averagingTime(Config::ValueKind_Voltage));
    general.setCurrentAveragingTime(record.averagingTime(Config::ValueKind_Current));

    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setPassivePowerMethod(flags.methodPower());

    const Vtl15CmsR35Transducer voltage = record.transducer(Config::ValueKind_Voltage, Wire_L1);
    const bool voltageRatio = isRatio(voltage.primary(), voltage.secondary());
    if (!voltageRatio)
        general.setNominalVoltageValue(record.nominalVoltage());
    general.voltageTransducer().setChecked(voltageRatio);
    general.voltageTransducer().setPrimary(voltage.primary());
    general.voltageTransducer().setSecondary(voltage.secondary());

    const Vtl15CmsR35Transducer current = record.transducer(Config::ValueKind_Current, Wire_L1);
    general.currentTransducer().setChecked(isRatio(current.primary(), current.secondary()));
    general.currentTransducer().setPrimary(current.primary());
    general.currentTransducer().setSecondary(current.secondary());
}

} // namespace Vtl15
