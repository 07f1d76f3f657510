/*
 * Translates between numeric parameter types and the names used in norm definition files through a
 * single constant table. The table is built on first use, and the type list, the validity check
 * and both directions of translation read from it, so they agree on which types exist. A type
 * missing from the table would be unknown to all four functions. Because each name occurs once, a
 * name obtained for a type leads back to that same type.
 */
#include "NormParameters.h"

#include "Vtl15CmgMap.h"

namespace Norms {
namespace {

using Names = Vtl15::Vtl15CmgMap<int, QString>;

// Holds one row for each enumerator, 0 to 43. The strings are file format, not display text:
// changing one means that files using the old name no longer resolve in fromName. They cannot be
// derived from the enumerators either: VoltageWeek becomes "voltageWeek" with a small first
// letter, while MoldovanGost keeps its capital, and OddHarmonics is written
// "oddHarmonicsEvenFactor".
const Names& parameterNames()
{
    // Initialisation of a local static is thread-safe, and the map is const afterwards, so later
    // calls share it without building it again.
    static const Names names = Names()
        << qMakePair(int(NormParameters::FrequencyWeek), QStringLiteral("frequencyWeek"))
        << qMakePair(int(NormParameters::FrequencyPartial), QStringLiteral("frequencyPartial"))
        << qMakePair(int(NormParameters::FrequencyNoSyncWeek),
                     QStringLiteral("frequencyNoSyncWeek"))
        << qMakePair(int(NormParameters::FrequencyNoSyncPartial),
                     QStringLiteral("frequencyNoSyncPartial"))
        << qMakePair(int(NormParameters::VoltageWeek), QStringLiteral("voltageWeek"))
        << qMakePair(int(NormParameters::VoltagePartial), QStringLiteral("voltagePartial"))
        << qMakePair(int(NormParameters::VoltagePercentile), QStringLiteral("voltagePercentile"))
        << qMakePair(int(NormParameters::UnbalanceNegativePartial),
                     QStringLiteral("voltageAsymmetry"))
        << qMakePair(int(NormParameters::PltPartial), QStringLiteral("pltPartial"))
        << qMakePair(int(NormParameters::PstPartial), QStringLiteral("pstPartial"))
        << qMakePair(int(NormParameters::VoltageTHDPartial), QStringLiteral("voltageTHDPartial"))
        << qMakePair(int(NormParameters::CurrentTHDPartial), QStringLiteral("currentTHDPartial"))
        << qMakePair(int(NormParameters::HarmonicsPartial), QStringLiteral("harmonicsPartial"))
        << qMakePair(int(NormParameters::ControlSignalsPartial),
                     QStringLiteral("controlSignalsPartial"))
        << qMakePair(int(NormParameters::UnbalanceNegativeWeek),
                     QStringLiteral("unbalanceNegativeWeek"))
        << qMakePair(int(NormParameters::UnbalanceZeroWeek), QStringLiteral("unbalanceZeroWeek"))
        << qMakePair(int(NormParameters::UnbalanceZeroPartial),
                     QStringLiteral("unbalanceZeroPartial"))
        << qMakePair(int(NormParameters::PstWeek), QStringLiteral("pstWeek"))
        << qMakePair(int(NormParameters::PltWeek), QStringLiteral("pltWeek"))
        << qMakePair(int(NormParameters::VoltageTHDWeek), QStringLiteral("voltageTHDWeek"))
        << qMakePair(int(NormParameters::HarmonicsWeek), QStringLiteral("harmonicsWeek"))
        << qMakePair(int(NormParameters::InterharmonicsWeek), QStringLiteral("interharmonicsWeek"))
        << qMakePair(int(NormParameters::VoltageInterruptionsTypeDuration),
                     QStringLiteral("voltageInterruptionsTypeDuration"))
        << qMakePair(int(NormParameters::VoltageHarmonicsExtended),
                     QStringLiteral("voltageHarmonicsExtended"))
        << qMakePair(int(NormParameters::VoltageHarmonicsExtendedThresholds),
                     QStringLiteral("voltageHarmonicsExtendedThresholds"))
        << qMakePair(int(NormParameters::LimitsNotSpecified), QStringLiteral("limitsNotSpecified"))
        << qMakePair(int(NormParameters::RVC), QStringLiteral("RVC"))
        << qMakePair(int(NormParameters::FrequencyInterval), QStringLiteral("frequencyInterval"))
        << qMakePair(int(NormParameters::CurrentHarmonicsPartial),
                     QStringLiteral("currentHarmonicsPartial"))
        << qMakePair(int(NormParameters::OddHarmonics), QStringLiteral("oddHarmonicsEvenFactor"))
        << qMakePair(int(NormParameters::EvenHarmonics), QStringLiteral("evenHarmonics"))
        << qMakePair(int(NormParameters::Nec22087), QStringLiteral("Nec22087"))
        << qMakePair(int(NormParameters::MoldovanGost), QStringLiteral("MoldovanGost"))
        << qMakePair(int(NormParameters::EcuadorianEn50160), QStringLiteral("EcuadorianEn50160"))
        << qMakePair(int(NormParameters::Microinstallations), QStringLiteral("microinstallations"))
        << qMakePair(int(NormParameters::UnbalanceU2U1Partial),
                     QStringLiteral("unbalanceU2U1Partial"))
        << qMakePair(int(NormParameters::UnbalanceU2U1Week), QStringLiteral("unbalanceU2U1Week"))
        << qMakePair(int(NormParameters::UnbalanceU0U1Partial),
                     QStringLiteral("unbalanceU0U1Partial"))
        << qMakePair(int(NormParameters::UnbalanceU0U1Week), QStringLiteral("unbalanceU0U1Week"))
        << qMakePair(int(NormParameters::CurrentTHDWeek), QStringLiteral("currentTHDWeek"))
        << qMakePair(int(NormParameters::CurrentHarmonicsWeek),
                     QStringLiteral("currentHarmonicsWeek"))
        << qMakePair(int(NormParameters::IEEE519), QStringLiteral("IEEE519"))
        << qMakePair(int(NormParameters::IEEE519_hv_69kV_161kV),
                     QStringLiteral("IEEE519_hv_69kV_161kV"))
        << qMakePair(int(NormParameters::IEEE519_hv_161kV), QStringLiteral("IEEE519_hv_161kV"));
    return names;
}

} // namespace

QList<NormParameters::Type> NormParameters::types()
{
    QList<Type> result;
    // The keys were made from enumerators, so casting them back gives a valid Type each time.
    for (const int key : parameterNames().keys())
        result << Type(key);
    return result;
}

// Lets a caller check a raw integer before casting it to Type: 43 is accepted, while 44 and -1 are
// not. NormParametersAvailabilityData::setAvailable relies on this to keep other values out of its
// list.
bool NormParameters::isType(int value)
{
    return parameterNames().contains(value);
}

QString NormParameters::name(int type)
{
    // The lookup falls back to a default-constructed string and adds no row for an unknown value.
    return parameterNames().value(type);
}

// Searches the values one by one, since the table is keyed by type; with 44 rows this takes at
// most 44 comparisons. On failure the output argument keeps its earlier value, so callers must
// look at the result before using it.
bool NormParameters::fromName(const QString& name, Type& type)
{
    const Names& names = parameterNames();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value() == name) {
            type = Type(it.key());
            return true;
        }
    }
    return false;
}

} // namespace Norms
