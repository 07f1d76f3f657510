#include "Vtl15GeneralWiring.h"

#include "Clamps.h"
#include "CommonRepresentationsChannels.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15Mains.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace GeneralWiring {

namespace {

using Config = OqtMeterRecordingConfiguration;

struct MainsRow
{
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

constexpr std::array<Wire, 4> kVoltageChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_PE}};
constexpr std::array<Wire, 4> kCurrentChannels = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

bool isRatio(const Vtl15CmsR35Transducer& ratings)
{
    return !Vtl15CegcR35Float::isEqual(ratings.primary(), ratings.secondary());
}

TransducerRatings ratingsOf(const Vtl15CmsR35Transducer& ratings)
{
    return {ratings.primary(), ratings.secondary()};
}

} // namespace

MainsWiring mainsWiringOf(int documentCode)
{
    for (const MainsRow& row : kMainsRows) {
        if (row.documentCode == documentCode)
            return {row.recordCode, row.twoClamps};
    }
    qWarning() << "invalid mains type" << documentCode;
    return {documentCode, false};
}

int documentMainsOf(int recordCode, quint8 clampsI1, quint8 clampsI2, quint8 clampsI3,
                    quint8 clampsN)
{
    const bool twoClamps = clampsI1 != Clamps_None && clampsI2 == Clamps_None
        && clampsI3 != Clamps_None && clampsN == Clamps_None;
    return twoClamps ? CommonRepresentations::mainsWithAron(recordCode) : recordCode;
}

TransducerRatings voltageRatingsOf(const Vtl15CpsVoltageTransducer& transducer)
{
    if (!transducer.isChecked())
        return {kUnusedVoltageTransducerV, kUnusedVoltageTransducerV};
    return {float(transducer.primary()), float(transducer.secondary())};
}

TransducerRatings currentRatingsOf(const Vtl15CpsCurrentTransducer& transducer)
{
    if (!transducer.isChecked())
        return {kUnusedCurrentTransducerA, kUnusedCurrentTransducerA};
    return {float(transducer.primary()), float(transducer.secondary())};
}

void setTransducers(Vtl15CpsGeneral& general, const TransducerRatings& voltage, bool voltageRatio,
                    const TransducerRatings& current, bool currentRatio, float nominalVoltage)
{
    if (!voltageRatio)
        general.setNominalVoltageValue(nominalVoltage);
    general.voltageTransducer().setChecked(voltageRatio);
    general.voltageTransducer().setPrimary(voltage.primary);
    general.voltageTransducer().setSecondary(voltage.secondary);

    general.currentTransducer().setChecked(currentRatio);
    general.currentTransducer().setPrimary(current.primary);
    general.currentTransducer().setSecondary(current.secondary);
}

void writeAveraging(OqtMeterRecordingConfiguration& record, const Vtl15CpsGeneral& general)
{
    record.setAveragingTime(Config::ValueKind_General,
                            static_cast<Averaging>(general.averagingTime(0)));
    record.setAveragingTime(Config::ValueKind_Voltage,
                            static_cast<Averaging>(general.voltageAveragingTime()));
    record.setAveragingTime(Config::ValueKind_Current,
                            static_cast<Averaging>(general.currentAveragingTime()));
}

void readAveraging(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record)
{
    general.setAveragingTime(record.averagingTime(Config::ValueKind_General));
    general.setHarmonicsOrder(int(record.harmonics()));
    general.setVoltageAveragingTime(record.averagingTime(Config::ValueKind_Voltage));
    general.setCurrentAveragingTime(record.averagingTime(Config::ValueKind_Current));
}

void writeTransducers(OqtMeterRecordingConfiguration& record, const Vtl15CpsGeneral& general)
{
    const TransducerRatings voltage = voltageRatingsOf(general.voltageTransducer());
    for (Wire wire : kVoltageChannels)
        record.setTransducer(Config::ValueKind_Voltage, wire,
                             Vtl15CmsR35Transducer(voltage.primary, voltage.secondary));
    const TransducerRatings current = currentRatingsOf(general.currentTransducer());
    for (Wire wire : kCurrentChannels)
        record.setTransducer(Config::ValueKind_Current, wire,
                             Vtl15CmsR35Transducer(current.primary, current.secondary));
}

void readTransducers(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record)
{
    const Vtl15CmsR35Transducer voltage = record.transducer(Config::ValueKind_Voltage, Wire_L1);
    const Vtl15CmsR35Transducer current = record.transducer(Config::ValueKind_Current, Wire_L1);
    setTransducers(general, ratingsOf(voltage), isRatio(voltage), ratingsOf(current),
                   isRatio(current), record.nominalVoltage());
}

} // namespace GeneralWiring

} // namespace Vtl15
