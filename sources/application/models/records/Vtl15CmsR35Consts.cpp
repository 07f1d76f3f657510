/*
 * Translates the numeric group types and group identifiers of the analyzer's measurement data into
 * names. Each kind has its own table, built on first use and shared by later calls, and its own
 * lookup function. A number with a row returns the stored name; one without a row logs a warning
 * and returns a text that contains the number. No lookup fails outright, so a caller that must
 * tell known from unknown has to look at the text.
 */
#include "Vtl15CmsR35Consts.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Keyed by int and not by the enumeration, so that a raw number can be looked up without first
// being cast to an enumerator it may not match.
const Vtl15CmgMap<int, QString>& groupTypeNames()
{
    // The language guarantees that a local static is initialised once, even when two threads make
    // the first call together. The int() casts make qMakePair deduce the table's key type. A new
    // group type needs a row here, since nothing ties this list to the enumeration at compile
    // time.
    static const Vtl15CmgMap<int, QString> names = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Base), QStringLiteral("GroupType_Base"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Current), QStringLiteral("GroupType_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Energy), QStringLiteral("GroupType_Energy"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Harmonics),
                     QStringLiteral("GroupType_Harmonics"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Interharmonics),
                     QStringLiteral("GroupType_Interharmonics"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Max), QStringLiteral("GroupType_Max"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MinMax), QStringLiteral("GroupType_MinMax"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Voltage), QStringLiteral("GroupType_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_ControlSignal),
                     QStringLiteral("GroupType_ControlSignal"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Transients),
                     QStringLiteral("GroupType_Transients"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_Temperature),
                     QStringLiteral("GroupType_Temperature"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_RVC), QStringLiteral("GroupType_RVC"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MinMaxDouble),
                     QStringLiteral("GroupType_MinMaxDouble"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MinMaxQuadruple),
                     QStringLiteral("GroupType_MinMaxQuadruple"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MaxDouble),
                     QStringLiteral("GroupType_MaxDouble"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MaxQuadruple),
                     QStringLiteral("GroupType_MaxQuadruple"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MaxTime), QStringLiteral("GroupType_MaxTime"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_TDD), QStringLiteral("GroupType_TDD"));
    // Handed out by reference: the lookup below calls this function twice and compares iterators,
    // which must belong to one map.
    return names;
}

// Identifiers 22 and 23 have no row: the analyzers never named them.
const Vtl15CmgMap<int, QString>& groupIdNames()
{
    // The number inside each name is only text; the key comes from the enumerator. If an
    // enumerator were renumbered, the lookup would follow it but the returned string would still
    // show the old number. Keep enumerator, name and row in step.
    static const Vtl15CmgMap<int, QString> names = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_0_Voltage), QStringLiteral("GroupId_0_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_1_Current), QStringLiteral("GroupId_1_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_2_CF_Voltage),
                     QStringLiteral("GroupId_2_CF_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_3_CF_Current),
                     QStringLiteral("GroupId_3_CF_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_4_Frequency),
                     QStringLiteral("GroupId_4_Frequency"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_5_Power_P), QStringLiteral("GroupId_5_Power_P"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_6_Power_Q), QStringLiteral("GroupId_6_Power_Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_7_Power_S), QStringLiteral("GroupId_7_Power_S"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_8_Power_D), QStringLiteral("GroupId_8_Power_D"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_9_DPF), QStringLiteral("GroupId_9_DPF"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_10_PF), QStringLiteral("GroupId_10_PF"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_11_tgPhi), QStringLiteral("GroupId_11_tgPhi"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_12_Energy_Ep),
                     QStringLiteral("GroupId_12_Energy_Ep"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_13_Energy_Eq),
                     QStringLiteral("GroupId_13_Energy_Eq"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_14_Energy_Es),
                     QStringLiteral("GroupId_14_Energy_Es"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_15_Harmonics_Voltage),
                     QStringLiteral("GroupId_15_Harmonics_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_16_Harmonics_Current),
                     QStringLiteral("GroupId_16_Harmonics_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_17_Harmonics_Angle),
                     QStringLiteral("GroupId_17_Harmonics_Angle"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_18_Harmonics_Power_P),
                     QStringLiteral("GroupId_18_Harmonics_Power_P"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_19_Harmonics_Power_Q),
                     QStringLiteral("GroupId_19_Harmonics_Power_Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_20_DC_Voltage),
                     QStringLiteral("GroupId_20_DC_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_21_DC_Current),
                     QStringLiteral("GroupId_21_DC_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_22_THD_Voltage),
                     QStringLiteral("GroupId_22_THD_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_23_THD_Current),
                     QStringLiteral("GroupId_23_THD_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_24_K), QStringLiteral("GroupId_24_K"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_25_Asymmetry_Voltage),
                     QStringLiteral("GroupId_25_Asymmetry_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_26_Asymmetry_Current),
                     QStringLiteral("GroupId_26_Asymmetry_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_27_Pst), QStringLiteral("GroupId_27_Pst"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_28_Plt), QStringLiteral("GroupId_28_Plt"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_29_Interharmonics_Voltage),
                     QStringLiteral("GroupId_29_Interharmonics_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_30_Interharmonics_Current),
                     QStringLiteral("GroupId_30_Interharmonics_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_31_TID_Voltage),
                     QStringLiteral("GroupId_31_TID_Voltage"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_32_TID_Current),
                     QStringLiteral("GroupId_32_TID_Current"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1),
                     QStringLiteral("GroupId_33_ControlSignal_MS1"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2),
                     QStringLiteral("GroupId_34_ControlSignal_MS2"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_35_Transients),
                     QStringLiteral("GroupId_35_Transients"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_36_Temperature),
                     QStringLiteral("GroupId_36_Temperature"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_37_RVC), QStringLiteral("GroupId_37_RVC"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_39_Power_P_4Q),
                     QStringLiteral("GroupId_39_Power_P_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_40_Power_Q_4Q),
                     QStringLiteral("GroupId_40_Power_Q_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_41_Power_S_4Q),
                     QStringLiteral("GroupId_41_Power_S_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_42_Power_D_SN),
                     QStringLiteral("GroupId_42_Power_D_SN"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_43_DPF_4Q), QStringLiteral("GroupId_43_DPF_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_44_PF_4Q), QStringLiteral("GroupId_44_PF_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_45_tgPhi_4Q),
                     QStringLiteral("GroupId_45_tgPhi_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_46_Energy_Eq_4Q),
                     QStringLiteral("GroupId_46_Energy_Eq_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_47_Energy_Es_4Q),
                     QStringLiteral("GroupId_47_Energy_Es_4Q"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_49_Waveshape),
                     QStringLiteral("GroupId_49_Waveshape"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_50_PhaseJump),
                     QStringLiteral("GroupId_50_PhaseJump"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_51_TDD), QStringLiteral("GroupId_51_TDD"))
        << qMakePair(int(Vtl15CmsR35Consts::GroupId_52_Phasor),
                     QStringLiteral("GroupId_52_Phasor"));
    // The map lives until the program ends, so the reference stays valid between the calls that
    // fetch the iterator and its end marker.
    return names;
}

} // namespace

Vtl15CmsR35Consts::~Vtl15CmsR35Consts() = default;

// Takes any int, negative ones included, and does not check the range first: the table alone
// decides what is known.
QString Vtl15CmsR35Consts::groupTypeToString(int type)
{
    // The iterator lets one search serve both the test and the result, and tells a missing row
    // apart from a stored name.
    const auto found = groupTypeNames().constFind(type);
    // This test must come before value() is read, because the end iterator points at no row.
    if (found == groupTypeNames().constEnd()) {
        // Logged on each call, not once per number, so printing many records with the same unknown
        // type repeats the message.
        qWarning() << "Unknown group type identifier: " << type;
        return QStringLiteral("??? [%1]").arg(type);
    }
    return found.value();
}

// Works like groupTypeToString() but on the identifier table. Types and identifiers are separate
// numberings passed as plain int, so the compiler does not notice when a number goes to the wrong
// function, which may then return a valid but unrelated name.
QString Vtl15CmsR35Consts::groupIdToString(int id)
{
    // The first call also builds the whole identifier table; later calls only search it.
    const auto found = groupIdNames().constFind(id);
    if (found == groupIdNames().constEnd()) {
        qWarning() << "Unknown group id identifier: " << id;
        return QStringLiteral("unknown [%1]").arg(id);
    }
    // Returns a QString by value; it shares its data with the table's entry until one of them is
    // changed, so a caller may edit the result without altering the table.
    return found.value();
}

} // namespace Vtl15
