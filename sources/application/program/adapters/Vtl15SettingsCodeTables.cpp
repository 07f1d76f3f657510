/*
 * Holds the lookup tables as function-local statics, filled on the first call and handed out by
 * const reference for the rest of the program. Callers go through findCode(), which leaves their
 * variable untouched on a missing key, so a default set beforehand survives.
 */
#include "Vtl15SettingsCodeTables.h"

namespace Vtl15 {

const Vtl15CmgMap<RegistrationPeriod, Vtl15CmgR35Consts::RegIntervalNumber>& periodIntervalNumbers()
{
    using C = Vtl15CmgR35Consts;
    static const Vtl15CmgMap<RegistrationPeriod, C::RegIntervalNumber> table =
        Vtl15CmgMap<RegistrationPeriod, C::RegIntervalNumber>()
        << qMakePair(RegistrationPeriod_1, C::RegIntervalNumber_1)
        << qMakePair(RegistrationPeriod_2, C::RegIntervalNumber_2)
        << qMakePair(RegistrationPeriod_3, C::RegIntervalNumber_3)
        << qMakePair(RegistrationPeriod_4, C::RegIntervalNumber_4);
    return table;
}

const Vtl15CmgMap<Action, quint8>& r35ActionCodes()
{
    // Action_ChangePoint has its own entry here, with the same byte as kR35DefaultActionCode.
    static const Vtl15CmgMap<Action, quint8> table = Vtl15CmgMap<Action, quint8>()
        << qMakePair(Action_ChangePoint, quint8(0)) << qMakePair(Action_Stop, quint8(1))
        << qMakePair(Action_Start, quint8(2));
    return table;
}

const Vtl15CmgMap<Action, quint8>& r18ActionCodes()
{
    // Action_ChangePoint is left out, so its lookup fails and the caller has to apply
    // kR18DefaultActionCode, the same byte as Stop.
    static const Vtl15CmgMap<Action, quint8> table = Vtl15CmgMap<Action, quint8>()
        << qMakePair(Action_Stop, quint8(1)) << qMakePair(Action_Start, quint8(2));
    return table;
}

const Vtl15CmgMap<int, int>& transientSamplingFrequencyDeviceCodes()
{
    // Keys 0 and 1 share code 0, so this table has no unique inverse; the way back needs its own
    // table, where 0 gives 1.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 0) << qMakePair(1, 0) << qMakePair(2, 1) << qMakePair(3, 2)
        << qMakePair(4, 3) << qMakePair(5, 4);
    return table;
}

const Vtl15CmgMap<int, int>& transientSamplingFrequencyDocumentCodes()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(0, 1) << qMakePair(1, 2) << qMakePair(2, 3) << qMakePair(3, 4)
        << qMakePair(4, 5);
    return table;
}

} // namespace Vtl15
