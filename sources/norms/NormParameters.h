#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace Norms {

// The parameters a norm can check, and their names in norm definition files.
class NormParameters
{
public:
    // Values reach norm files and the analyzers' norm configurations; they never change.
    enum Type : int {
        FrequencyWeek = 0,
        FrequencyPartial = 1,
        FrequencyNoSyncWeek = 2,
        FrequencyNoSyncPartial = 3,
        VoltageWeek = 4,
        VoltagePartial = 5,
        VoltagePercentile = 6,
        UnbalanceNegativePartial = 7,
        PltPartial = 8,
        PstPartial = 9,
        VoltageTHDPartial = 10,
        CurrentTHDPartial = 11,
        HarmonicsPartial = 12,
        ControlSignalsPartial = 13,
        UnbalanceNegativeWeek = 14,
        UnbalanceZeroWeek = 15,
        UnbalanceZeroPartial = 16,
        PstWeek = 17,
        PltWeek = 18,
        VoltageTHDWeek = 19,
        HarmonicsWeek = 20,
        InterharmonicsWeek = 21,
        VoltageInterruptionsTypeDuration = 22,
        VoltageHarmonicsExtended = 23,
        VoltageHarmonicsExtendedThresholds = 24,
        LimitsNotSpecified = 25,
        RVC = 26,
        FrequencyInterval = 27,
        CurrentHarmonicsPartial = 28,
        OddHarmonics = 29,
        EvenHarmonics = 30,
        Nec22087 = 31,
        MoldovanGost = 32,
        EcuadorianEn50160 = 33,
        Microinstallations = 34,
        UnbalanceU2U1Partial = 35,
        UnbalanceU2U1Week = 36,
        UnbalanceU0U1Partial = 37,
        UnbalanceU0U1Week = 38,
        CurrentTHDWeek = 39,
        CurrentHarmonicsWeek = 40,
        IEEE519 = 41,
        IEEE519_hv_69kV_161kV = 42,
        IEEE519_hv_161kV = 43
    };

    // Every type, ascending.
    static QList<Type> types();
    static bool isType(int value);

    // The name of a type in norm files ("voltageAsymmetry" for UnbalanceNegativePartial); empty
    // for a value that is no type.
    static QString name(int type);
    // The type of a name (exact, case-sensitive); false when no type has that name.
    static bool fromName(const QString& name, Type& type);
};

} // namespace Norms
