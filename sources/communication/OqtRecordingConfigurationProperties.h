#pragma once

#include "ControlSignalGroupSettings.h"
#include "CurrentGroupSettings.h"
#include "ExtensionGroupSettings.h"
#include "FourQuadrantGroupSettings.h"
#include "FourValueGroupSettings.h"
#include "GroupSettings.h"
#include "HarmonicsGroupSettings.h"
#include "InterharmonicsGroupSettings.h"
#include "MaxGroupSettings.h"
#include "MinMaxExtendedGroupSettings.h"
#include "MinMaxGroupSettings.h"
#include "PairGroupSettings.h"
#include "RecordingConfigurationEnums.h"
#include "RvcGroupSettings.h"
#include "ScheduleDateTime.h"
#include "TddGroupSettings.h"
#include "TransientsGroupSettings.h"
#include "VoltageGroupSettings.h"
#include "WaveshapeGroupSettings.h"

#include <cstdint>
#include <string>

// The 108 properties of a recording configuration, one row each, in declaration order:
// X(type, getter, setter, default). The order is the order of the interface's accessors and of
// the comparison; the defaults are those of a freshly constructed data object. The number in the
// comment is the property's index.
//
// revision: the frame revision (5, 7, 8 or 9); whoever creates a data object sets it.
// nominalFrequency, mainsType, clamps*, averagingTime*, startMode: one-byte codes.
// registrationStandardMode, thdMethod, powerMethod: 32-bit codes; a frame carries only their low
// range (one byte or one bit), but the data object keeps any value it is given.
// thdCalculationRange: the highest harmonic order of the THD calculation (40, 50 or 65).
#define OQT_RECORDING_CONFIGURATION_PROPERTIES(X)                                                  \
    X(std::uint8_t, revision, setRevision, 0)                                       /* 0 */        \
    X(std::uint8_t, pointNumber, setPointNumber, 1)                                 /* 1 */        \
    X(std::string, pointName, setPointName, std::string())                          /* 2 */        \
    X(float, nominalVoltage, setNominalVoltage, 230.0f)                             /* 3 */        \
    X(std::uint8_t, nominalFrequency, setNominalFrequency, 0)                       /* 4 */        \
    X(std::uint8_t, mainsType, setMainsType, 1)                                     /* 5 */        \
    X(std::uint8_t, clampsI1, setClampsI1, 0)                                       /* 6 */        \
    X(std::uint8_t, clampsI2, setClampsI2, 0)                                       /* 7 */        \
    X(std::uint8_t, clampsI3, setClampsI3, 0)                                       /* 8 */        \
    X(std::uint8_t, clampsN, setClampsN, 0)                                         /* 9 */        \
    X(float, voltageTransducerL1Primary, setVoltageTransducerL1Primary, 0.0f)       /* 10 */       \
    X(float, voltageTransducerL1Secondary, setVoltageTransducerL1Secondary, 0.0f)   /* 11 */       \
    X(float, voltageTransducerL2Primary, setVoltageTransducerL2Primary, 0.0f)       /* 12 */       \
    X(float, voltageTransducerL2Secondary, setVoltageTransducerL2Secondary, 0.0f)   /* 13 */       \
    X(float, voltageTransducerL3Primary, setVoltageTransducerL3Primary, 0.0f)       /* 14 */       \
    X(float, voltageTransducerL3Secondary, setVoltageTransducerL3Secondary, 0.0f)   /* 15 */       \
    X(float, voltageTransducerNpePrimary, setVoltageTransducerNpePrimary, 0.0f)     /* 16 */       \
    X(float, voltageTransducerNpeSecondary, setVoltageTransducerNpeSecondary, 0.0f) /* 17 */       \
    X(float, currentTransducerI1Primary, setCurrentTransducerI1Primary, 0.0f)       /* 18 */       \
    X(float, currentTransducerI1Secondary, setCurrentTransducerI1Secondary, 0.0f)   /* 19 */       \
    X(float, currentTransducerI2Primary, setCurrentTransducerI2Primary, 0.0f)       /* 20 */       \
    X(float, currentTransducerI2Secondary, setCurrentTransducerI2Secondary, 0.0f)   /* 21 */       \
    X(float, currentTransducerI3Primary, setCurrentTransducerI3Primary, 0.0f)       /* 22 */       \
    X(float, currentTransducerI3Secondary, setCurrentTransducerI3Secondary, 0.0f)   /* 23 */       \
    X(float, currentTransducerNPrimary, setCurrentTransducerNPrimary, 0.0f)         /* 24 */       \
    X(float, currentTransducerNSecondary, setCurrentTransducerNSecondary, 0.0f)     /* 25 */       \
    X(std::uint8_t, averagingTimeGeneral, setAveragingTimeGeneral, 13)              /* 26 */       \
    X(std::uint8_t, averagingTimeVoltage, setAveragingTimeVoltage, 13)              /* 27 */       \
    X(std::uint8_t, averagingTimeCurrent, setAveragingTimeCurrent, 13)              /* 28 */       \
    X(std::uint16_t, hysteresisVoltageCurrent, setHysteresisVoltageCurrent, 0)      /* 29 */       \
    X(std::uint16_t, hysteresisGeneral, setHysteresisGeneral, 0)                    /* 30 */       \
    X(std::uint8_t, startMode, setStartMode, 1)                                     /* 31 */       \
    X(ScheduleDateTime, interval1Start, setInterval1Start, ScheduleDateTime())      /* 32 */       \
    X(ScheduleDateTime, interval1End, setInterval1End, ScheduleDateTime())          /* 33 */       \
    X(ScheduleDateTime, interval2Start, setInterval2Start, ScheduleDateTime())      /* 34 */       \
    X(ScheduleDateTime, interval2End, setInterval2End, ScheduleDateTime())          /* 35 */       \
    X(ScheduleDateTime, interval3Start, setInterval3Start, ScheduleDateTime())      /* 36 */       \
    X(ScheduleDateTime, interval3End, setInterval3End, ScheduleDateTime())          /* 37 */       \
    X(ScheduleDateTime, interval4Start, setInterval4Start, ScheduleDateTime())      /* 38 */       \
    X(ScheduleDateTime, interval4End, setInterval4End, ScheduleDateTime())          /* 39 */       \
    X(std::uint16_t, pretriggerWaveformsFirst, setPretriggerWaveformsFirst, 0)      /* 40 */       \
    X(std::uint16_t, pretriggerWaveformsSecond, setPretriggerWaveformsSecond, 0)    /* 41 */       \
    X(std::uint16_t, pretriggerRmsFirst, setPretriggerRmsFirst, 0)                  /* 42 */       \
    X(std::uint16_t, pretriggerRmsSecond, setPretriggerRmsSecond, 0)                /* 43 */       \
    X(RegistrationStandardMode, registrationStandardMode, setRegistrationStandardMode,             \
      RegistrationStandardMode::Disabled)                                             /* 44 */     \
    X(std::uint16_t, configurationFlagsValue, setConfigurationFlagsValue, 0)          /* 45 */     \
    X(bool, phaseToPhaseMinMaxVoltage, setPhaseToPhaseMinMaxVoltage, false)           /* 46 */     \
    X(bool, aggregateDcVoltagePhaseToPhase, setAggregateDcVoltagePhaseToPhase, false) /* 47 */     \
    X(std::uint32_t, thdMethod, setThdMethod, 0)                                      /* 48 */     \
    X(std::uint32_t, powerMethod, setPowerMethod, 1)                                  /* 49 */     \
    X(bool, aggregateVoltagePhaseToPhase, setAggregateVoltagePhaseToPhase, false)     /* 50 */     \
    X(bool, aggregateNpe, setAggregateNpe, false)                                     /* 51 */     \
    X(bool, aggregateInrushVoltage, setAggregateInrushVoltage, false)                 /* 52 */     \
    X(bool, currentZeroingEnabled, setCurrentZeroingEnabled, false)                   /* 53 */     \
    X(float, currentZeroingThreshold, setCurrentZeroingThreshold, 0.0f)               /* 54 */     \
    X(std::int32_t, thdCalculationRange, setThdCalculationRange, 50)                  /* 55 */     \
    X(VoltageGroupSettings, groupVoltage, setGroupVoltage, VoltageGroupSettings())    /* 56 */     \
    X(CurrentGroupSettings, groupCurrent, setGroupCurrent, CurrentGroupSettings())    /* 57 */     \
    X(MinMaxGroupSettings, groupCrestFactorVoltage, setGroupCrestFactorVoltage,                    \
      MinMaxGroupSettings()) /* 58 */                                                              \
    X(MinMaxGroupSettings, groupCrestFactorCurrent, setGroupCrestFactorCurrent,                    \
      MinMaxGroupSettings())                                                         /* 59 */      \
    X(MinMaxGroupSettings, groupFrequency, setGroupFrequency, MinMaxGroupSettings()) /* 60 */      \
    X(MinMaxGroupSettings, groupPowerP, setGroupPowerP, MinMaxGroupSettings())       /* 61 */      \
    X(MinMaxGroupSettings, groupPowerQ, setGroupPowerQ, MinMaxGroupSettings())       /* 62 */      \
    X(MinMaxGroupSettings, groupPowerS, setGroupPowerS, MinMaxGroupSettings())       /* 63 */      \
    X(MinMaxGroupSettings, groupPowerD, setGroupPowerD, MinMaxGroupSettings())       /* 64 */      \
    X(MinMaxGroupSettings, groupDpf, setGroupDpf, MinMaxGroupSettings())             /* 65 */      \
    X(MinMaxGroupSettings, groupPf, setGroupPf, MinMaxGroupSettings())               /* 66 */      \
    X(MinMaxGroupSettings, groupTgPhi, setGroupTgPhi, MinMaxGroupSettings())         /* 67 */      \
    X(MinMaxGroupSettings, groupEnergyEp, setGroupEnergyEp, MinMaxGroupSettings())   /* 68 */      \
    X(MinMaxGroupSettings, groupEnergyEq, setGroupEnergyEq, MinMaxGroupSettings())   /* 69 */      \
    X(MaxGroupSettings, groupEnergyEs, setGroupEnergyEs, MaxGroupSettings())         /* 70 */      \
    X(HarmonicsGroupSettings, groupHarmonicsVoltage, setGroupHarmonicsVoltage,                     \
      HarmonicsGroupSettings()) /* 71 */                                                           \
    X(HarmonicsGroupSettings, groupHarmonicsCurrent, setGroupHarmonicsCurrent,                     \
      HarmonicsGroupSettings())                                                      /* 72 */      \
    X(GroupSettings, groupHarmonicsAngle, setGroupHarmonicsAngle, GroupSettings())   /* 73 */      \
    X(GroupSettings, groupHarmonicsPowerP, setGroupHarmonicsPowerP, GroupSettings()) /* 74 */      \
    X(GroupSettings, groupHarmonicsPowerQ, setGroupHarmonicsPowerQ, GroupSettings()) /* 75 */      \
    X(MinMaxExtendedGroupSettings, groupId22, setGroupId22,                                        \
      MinMaxExtendedGroupSettings())                                             /* 76 */          \
    X(MinMaxGroupSettings, groupId23, setGroupId23, MinMaxGroupSettings())       /* 77 */          \
    X(MaxGroupSettings, groupThdVoltage, setGroupThdVoltage, MaxGroupSettings()) /* 78 */          \
    X(MaxGroupSettings, groupThdCurrent, setGroupThdCurrent, MaxGroupSettings()) /* 79 */          \
    X(MaxGroupSettings, groupKFactor, setGroupKFactor, MaxGroupSettings())       /* 80 */          \
    X(MaxGroupSettings, groupAsymmetryVoltage, setGroupAsymmetryVoltage,                           \
      MaxGroupSettings()) /* 81 */                                                                 \
    X(MaxGroupSettings, groupAsymmetryCurrent, setGroupAsymmetryCurrent,                           \
      MaxGroupSettings())                                          /* 82 */                        \
    X(MaxGroupSettings, groupPst, setGroupPst, MaxGroupSettings()) /* 83 */                        \
    X(MaxGroupSettings, groupPlt, setGroupPlt, MaxGroupSettings()) /* 84 */                        \
    X(InterharmonicsGroupSettings, groupInterharmonicsVoltage, setGroupInterharmonicsVoltage,      \
      InterharmonicsGroupSettings()) /* 85 */                                                      \
    X(InterharmonicsGroupSettings, groupInterharmonicsCurrent, setGroupInterharmonicsCurrent,      \
      InterharmonicsGroupSettings())                                             /* 86 */          \
    X(MaxGroupSettings, groupTidVoltage, setGroupTidVoltage, MaxGroupSettings()) /* 87 */          \
    X(MaxGroupSettings, groupTidCurrent, setGroupTidCurrent, MaxGroupSettings()) /* 88 */          \
    X(ControlSignalGroupSettings, groupControlSignal1, setGroupControlSignal1,                     \
      ControlSignalGroupSettings()) /* 89 */                                                       \
    X(ControlSignalGroupSettings, groupControlSignal2, setGroupControlSignal2,                     \
      ControlSignalGroupSettings()) /* 90 */                                                       \
    X(TransientsGroupSettings, groupTransients, setGroupTransients,                                \
      TransientsGroupSettings())                                                         /* 91 */  \
    X(MinMaxGroupSettings, groupTemperature, setGroupTemperature, MinMaxGroupSettings()) /* 92 */  \
    X(RvcGroupSettings, groupRvc, setGroupRvc, RvcGroupSettings())                       /* 93 */  \
    X(MinMaxExtendedGroupSettings, groupPowerP4q, setGroupPowerP4q,                                \
      MinMaxExtendedGroupSettings()) /* 94 */                                                      \
    X(FourQuadrantGroupSettings, groupPowerQ4q, setGroupPowerQ4q,                                  \
      FourQuadrantGroupSettings()) /* 95 */                                                        \
    X(MinMaxExtendedGroupSettings, groupPowerS4q, setGroupPowerS4q,                                \
      MinMaxExtendedGroupSettings()) /* 96 */                                                      \
    X(MinMaxExtendedGroupSettings, groupPowerDSn, setGroupPowerDSn,                                \
      MinMaxExtendedGroupSettings())                                                     /* 97 */  \
    X(FourQuadrantGroupSettings, groupDpf4q, setGroupDpf4q, FourQuadrantGroupSettings()) /* 98 */  \
    X(FourQuadrantGroupSettings, groupPf4q, setGroupPf4q, FourQuadrantGroupSettings())   /* 99 */  \
    X(FourQuadrantGroupSettings, groupTgPhi4q, setGroupTgPhi4q,                                    \
      FourQuadrantGroupSettings()) /* 100 */                                                       \
    X(FourValueGroupSettings, groupEnergyEq4q, setGroupEnergyEq4q,                                 \
      FourValueGroupSettings())                                                    /* 101 */       \
    X(PairGroupSettings, groupEnergyEs4q, setGroupEnergyEs4q, PairGroupSettings()) /* 102 */       \
    X(WaveshapeGroupSettings, groupWaveshape, setGroupWaveshape,                                   \
      WaveshapeGroupSettings())                                                /* 103 */           \
    X(MaxGroupSettings, groupPhaseJump, setGroupPhaseJump, MaxGroupSettings()) /* 104 */           \
    X(TddGroupSettings, groupTdd, setGroupTdd, TddGroupSettings())             /* 105 */           \
    X(GroupSettings, groupPhasor, setGroupPhasor, GroupSettings())             /* 106 */           \
    X(ExtensionGroupSettings, groupExtension, setGroupExtension, ExtensionGroupSettings()) /* 107 */
