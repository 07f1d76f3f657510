#include "Vtl15CasR26General.h"

#include "Vtl15IasAnalyzerLookup.h"

#include "CommonRepresentationsChannels.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

constexpr float kUnusedVoltageTransducerV = 100.0f;
constexpr float kUnusedCurrentTransducerA = 1.0f;

// How a mains system of the document reaches the record: its code there, and whether the point
// is measured with two clamps (I2 not connected).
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

// The voltage and the current transducer of every input are written alike.
constexpr std::array<Wire, 4> kInputs = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

const MainsRow* mainsRowOf(quint8 documentCode)
{
    for (const MainsRow& row : kMainsRows) {
        if (row.documentCode == documentCode)
            return &row;
    }
    return nullptr;
}

} // namespace

Vtl15CasR26General::Vtl15CasR26General(const QString& moduleName,
                                       const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName), m_lookup(lookup)
{ }

QString Vtl15CasR26General::defaultModuleName()
{
    return Vtl15CmgR26ModuleId::name();
}

void Vtl15CasR26General::write(Vtl15CmsR26MeasurementPoint& record,
                               const Vtl15CpsGeneral& general) const
{
    const quint8 mains = general.mainsType();
    const MainsRow* row = mainsRowOf(mains);
    if (!row)
        qWarning() << "invalid mains type" << mains;
    const bool twoClamps = row && row->twoClamps;
    record.setMainsType(static_cast<Mains>(row ? row->recordCode : mains));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const Clamps clamps = static_cast<Clamps>(general.clampsType());
    record.setClamp(Wire_L1, clamps);
    record.setClamp(Wire_L2, twoClamps ? Clamps_None : clamps);
    record.setClamp(Wire_L3, clamps);
    record.setClamp(Wire_N, general.isNCurrentEnabled() ? clamps : Clamps_None);

    record.setAveragingTime(static_cast<Averaging>(general.averagingTime(0)));
    record.setEn50160Enabled(general.isEn50160());
    if (general.isEn50160())
        record.applyEn50160Averaging();

    record.setNpeAgregation(general.isNpeVoltageEnabled());
    record.setNominalVoltage(float(general.nominalVoltageOfMains()));
    record.setPassivePowerCalculationMode(general.passivePowerMethod());
    record.setBorderAvgVoltageTime(static_cast<Averaging>(general.voltageAveragingTime()));
    record.setBorderAvgCurrentTime(static_cast<Averaging>(general.currentAveragingTime()));

    const Vtl15CpsVoltageTransducer& voltage = general.voltageTransducer();
    const float voltagePrimary =
        voltage.isChecked() ? float(voltage.primary()) : kUnusedVoltageTransducerV;
    const float voltageSecondary =
        voltage.isChecked() ? float(voltage.secondary()) : kUnusedVoltageTransducerV;
    const Vtl15CpsCurrentTransducer& current = general.currentTransducer();
    const float currentPrimary =
        current.isChecked() ? float(current.primary()) : kUnusedCurrentTransducerA;
    const float currentSecondary =
        current.isChecked() ? float(current.secondary()) : kUnusedCurrentTransducerA;
    for (const Wire wire : kInputs) {
        record.setVoltageTransducer(wire, voltagePrimary, voltageSecondary);
        record.setCurrentTransducer(wire, currentPrimary, currentSecondary);
    }
}

void Vtl15CasR26General::read(Vtl15CpsGeneral& general,
                              const Vtl15CmsR26MeasurementPoint& record) const
{
    const quint8 clampsI1 = record.clamp(Wire_L1);
    const quint8 clampsN = record.clamp(Wire_N);
    const bool twoClamps = clampsI1 != Clamps_None && record.clamp(Wire_L2) == Clamps_None
                           && record.clamp(Wire_L3) != Clamps_None && clampsN == Clamps_None;
    const int mains = twoClamps ? CommonRepresentations::mainsWithAron(record.mainsType())
                                : int(record.mainsType());

    general.setDataLayoutFlag(true);
    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(m_moduleName) : nullptr);

    general.setMainsType(quint8(mains));
    general.setNominalFrequency(record.nominalFrequency());
    general.setClampsType(clampsI1);
    general.setAveragingTime(record.averagingTime());
    general.setEn50160(record.en50160Enabled());
    general.setNpeVoltageEnabled(record.npeAgregation());
    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setPassivePowerMethod(record.passivePowerCalculationMode());
    general.setVoltageAveragingTime(record.borderAvgVoltageTime());
    general.setCurrentAveragingTime(record.borderAvgCurrentTime());

    // Equal ratings (the unused 100/100 among them) mean no transducer; a pair of missing
    // ratings is no transducer either.
    const QPair<float, float> voltage = record.voltageTransducer(Wire_L1);
    const bool voltageRatio = !(voltage.first == voltage.second)
                              && !(qIsNaN(voltage.first) && qIsNaN(voltage.second));
    if (!voltageRatio)
        general.setNominalVoltageValue(record.nominalVoltage());
    general.voltageTransducer().setChecked(voltageRatio);
    general.voltageTransducer().setPrimary(voltage.first);
    general.voltageTransducer().setSecondary(voltage.second);

    const QPair<float, float> current = record.currentTransducer(Wire_L1);
    const bool currentRatio = !(current.first == current.second)
                              && !(qIsNaN(current.first) && qIsNaN(current.second));
    general.currentTransducer().setChecked(currentRatio);
    general.currentTransducer().setPrimary(current.first);
    general.currentTransducer().setSecondary(current.second);
}

} // namespace Vtl15
