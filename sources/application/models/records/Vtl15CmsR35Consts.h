#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// Kinds and identifiers of the measurement groups of an R35-family recording configuration, with
// their log texts. The values reach settings images and frames and never change.
class Vtl15CmsR35Consts
{
public:
    // The kind of a group: which record class holds it and which values follow its parameter
    // configuration.
    enum GroupType : int {
        GroupType_Base = 0,
        GroupType_Current = 1,
        GroupType_Energy = 2,
        GroupType_Harmonics = 3,
        GroupType_Interharmonics = 4,
        GroupType_Max = 5,
        GroupType_MinMax = 6,
        GroupType_Voltage = 7,
        GroupType_ControlSignal = 8,
        GroupType_Transients = 9,
        GroupType_Temperature = 10,
        GroupType_RVC = 11,
        GroupType_MinMaxDouble = 12,
        GroupType_MinMaxQuadruple = 13,
        GroupType_MaxDouble = 14,
        GroupType_MaxQuadruple = 15,
        GroupType_MaxTime = 16,
        GroupType_TDD = 17
    };
    static constexpr int kGroupTypeCount = 18;

    // The identifier of a group within a point's group list. The number in a name differs from
    // the value from 24 on, because the analyzers inserted 22 and 23 (which have no name) later.
    enum GroupId : int {
        GroupId_0_Voltage = 0,
        GroupId_1_Current = 1,
        GroupId_2_CF_Voltage = 2,
        GroupId_3_CF_Current = 3,
        GroupId_4_Frequency = 4,
        GroupId_5_Power_P = 5,
        GroupId_6_Power_Q = 6,
        GroupId_7_Power_S = 7,
        GroupId_8_Power_D = 8,
        GroupId_9_DPF = 9,
        GroupId_10_PF = 10,
        GroupId_11_tgPhi = 11,
        GroupId_12_Energy_Ep = 12,
        GroupId_13_Energy_Eq = 13,
        GroupId_14_Energy_Es = 14,
        GroupId_15_Harmonics_Voltage = 15,
        GroupId_16_Harmonics_Current = 16,
        GroupId_17_Harmonics_Angle = 17,
        GroupId_18_Harmonics_Power_P = 18,
        GroupId_19_Harmonics_Power_Q = 19,
        GroupId_20_DC_Voltage = 20,
        GroupId_21_DC_Current = 21,
        GroupId_Unnamed22 = 22,
        GroupId_Unnamed23 = 23,
        GroupId_22_THD_Voltage = 24,
        GroupId_23_THD_Current = 25,
        GroupId_24_K = 26,
        GroupId_25_Asymmetry_Voltage = 27,
        GroupId_26_Asymmetry_Current = 28,
        GroupId_27_Pst = 29,
        GroupId_28_Plt = 30,
        GroupId_29_Interharmonics_Voltage = 31,
        GroupId_30_Interharmonics_Current = 32,
        GroupId_31_TID_Voltage = 33,
        GroupId_32_TID_Current = 34,
        GroupId_33_ControlSignal_MS1 = 35,
        GroupId_34_ControlSignal_MS2 = 36,
        GroupId_35_Transients = 37,
        GroupId_36_Temperature = 38,
        GroupId_37_RVC = 39,
        GroupId_39_Power_P_4Q = 40,
        GroupId_40_Power_Q_4Q = 41,
        GroupId_41_Power_S_4Q = 42,
        GroupId_42_Power_D_SN = 43,
        GroupId_43_DPF_4Q = 44,
        GroupId_44_PF_4Q = 45,
        GroupId_45_tgPhi_4Q = 46,
        GroupId_46_Energy_Eq_4Q = 47,
        GroupId_47_Energy_Es_4Q = 48,
        GroupId_49_Waveshape = 49,
        GroupId_50_PhaseJump = 50,
        GroupId_51_TDD = 51,
        GroupId_52_Phasor = 52
    };
    static constexpr int kGroupIdCount = 53;

    virtual ~Vtl15CmsR35Consts();

    // "GroupType_Base" and so on; another value is logged and gives "??? [n]".
    static QString groupTypeToString(int type);
    // "GroupId_0_Voltage" and so on; an identifier without a name (22, 23 or any value outside the
    // list) is logged and gives "unknown [n]".
    static QString groupIdToString(int id);
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35Consts::GroupType)
