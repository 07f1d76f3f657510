#include "Vtl15CasR35General.h"

#include "Vtl15IasAnalyzerLookup.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;

// Clamps code of the N input when the analyzer calculates the N current instead of measuring it.
constexpr quint8 kCalculatedNClamps = 255;
constexpr float kUnusedVoltageTransducerV = 100.0f;
constexpr float kUnusedCurrentTransducerA = 1.0f;

// How a mains system of the document reaches the record: its code there, and whether the point
// is measured with two clamps (Aron connection, I2 not connected).
struct MainsRow {
    quint8 documentCode;
    quint8 recordCode;
    bool twoClamps;
};

constexpr std::array<MainsRow, 12> kMainsRows = {{
    {Mains_SinglePhase, Mains_SinglePhase, false},
    {Mains_SplitPhase, Mains_SplitPhase, false},
    {Mains_WyeN, Mains_WyeN, false},
    {Mains_Delta, Mains_Delta, false},
    {Mains_Wye, Mains_Wye, false},
    {Mains_DeltaAron, Mains_Delta, true},
    {Mains_WyeAron, Mains_Wye, true},
    {Mains_WyeWithoutV2, Mains_WyeWithoutV2, false},
    {Mains_OpenDelta, Mains_OpenDelta, false},
    {Mains_Transducer4P, Mains_Transducer4P, false},
    {Mains_Transducer3P, Mains_Transducer3P, false},
    {Mains_Transducer2PT, Mains_Transducer2PT, true},
}};

// A record measured with two clamps carries the three-clamp code; reading gives the Aron code back.
struct AronRow {
    quint8 recordCode;
    quint8 documentCode;
};

constexpr std::array<AronRow, 2> kAronRows = {{
    {Mains_Delta, Mains_DeltaAron},
    {Mains_Wye, Mains_WyeAron},
}};

constexpr std::array<Wire, 4> kVoltageChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_PE}};
constexpr std::array<Wire, 4> kCurrentChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

const MainsRow* mainsRowOf(quint8 documentCode)
{
    for (const MainsRow& row : kMainsRows) {
        if (row.documentCode == documentCode)
            return &row;
    }
    return nullptr;
}

quint8 aronCodeOf(quint8 recordCode)
{
    for (const AronRow& row : kAronRows) {
        if (row.recordCode == recordCode)
            return row.documentCode;
    }
    return recordCode;
}

// Whether the control-signal group records anything, so the section's signal counts as enabled.
bool isRecorded(const Vtl15CmsR35GroupControlSignal& group)
{
    const Vtl15CmsR35ParameterConfig& config = group.parameterConfig();
    return config.registerEvents() || config.registerMaximum() || config.registerAverage();
}

// A transducer whose ratings are equal (two missing ratings included) transforms nothing.
bool isRatio(float primary, float secondary)
{
    return !Vtl15CegcR35Float::isEqual(primary, secondary);
}

} // namespace

Vtl15CasR35General::Vtl15CasR35General(const QString& moduleName,
                                       const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName), m_lookup(lookup)
{ }

QString Vtl15CasR35General::defaultModuleName()
{
    return Vtl15CmgR35ModuleId::name();
}

void Vtl15CasR35General::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsGeneral& general) const
{
    const quint8 mains = general.mainsType();
    const MainsRow* row = mainsRowOf(mains);
    if (!row)
        qWarning() << "invalid mains type" << mains;
    const bool twoClamps = row && row->twoClamps;
    record.setMainsType(static_cast<Mains>(row ? row->recordCode : mains));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const quint8 clamps = general.clampsType();
    const Clamps inputClamps = static_cast<Clamps>(clamps);
    record.setClamps(Wire_L1, inputClamps);
    record.setClamps(Wire_L2, twoClamps ? Clamps_None : inputClamps);
    record.setClamps(Wire_L3, inputClamps);
    if (!general.isNCurrentEnabled())
        record.setClamps(Wire_N, Clamps_None);
    else if (general.isNCurrentCalculationEnabled())
        record.setClamps(Wire_N, static_cast<Clamps>(kCalculatedNClamps));
    else
        record.setClamps(Wire_N, inputClamps);

    record.setAveragingTime(Config::ValueKind_General,
                            static_cast<Averaging>(general.averagingTime(0)));
    record.setAveragingTime(Config::ValueKind_Voltage,
                            static_cast<Averaging>(general.voltageAveragingTime()));
    record.setAveragingTime(Config::ValueKind_Current,
                            static_cast<Averaging>(general.currentAveragingTime()));

    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setEn50160(general.registrationStandardMode());
    flags.setAggregateNpe(general.isNpeVoltageEnabled());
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

    const Vtl15CpsMinimumCurrent& minimum = general.minimumCurrent();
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

    const quint8 clampsI1 = record.clamps(Wire_L1);
    const quint8 clampsN = record.clamps(Wire_N);
    const bool twoClamps = clampsI1 != Clamps_None && record.clamps(Wire_L2) == Clamps_None
                           && record.clamps(Wire_L3) != Clamps_None && clampsN == Clamps_None;
    const quint8 mains = twoClamps ? aronCodeOf(record.mainsType()) : quint8(record.mainsType());

    general.setDataLayoutFlag(true);
    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(m_moduleName) : nullptr);

    // The frequency, start mode and clamps setters normalise the mains type, so they follow it.
    general.setClampsType(clampsI1);
    general.setMainsType(mains);
    general.setNominalFrequency(record.nominalFrequency());
    general.setStartMode(record.startMode());
    general.setAveragingTime(record.averagingTime(Config::ValueKind_General));
    general.setHarmonicsOrder(int(record.harmonics()));
    general.setVoltageAveragingTime(record.averagingTime(Config::ValueKind_Voltage));
    general.setCurrentAveragingTime(record.averagingTime(Config::ValueKind_Current));

    general.setEn50160(flags.en50160() != RegistrationStandardMode::Disabled);
    general.setNpeVoltageEnabled(flags.aggregateNpe());
    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setNCurrentCalculationEnabled(clampsN == kCalculatedNClamps);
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

    const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (!signal1) {
        qWarning() << "null pointer";
        return Status_NotFound;
    }
    general.setControlSignalUR1Enabled(isRecorded(*signal1));

    const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    if (!signal2) {
        qWarning() << "null pointer";
        return Status_NotFound;
    }
    general.setControlSignalUR2Enabled(isRecorded(*signal2));

    const Vtl15CmsR35CurrentZeroing& zeroing = record.currentZeroing();
    general.minimumCurrent().setChecked(zeroing.enabled());
    general.minimumCurrent().setValue(clampsI1, zeroing.threshold());
    return Status_Ok;
}

} // namespace Vtl15
