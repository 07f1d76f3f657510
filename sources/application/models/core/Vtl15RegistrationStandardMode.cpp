/*
 * Translates a recording norm code into its qualified enumerator name through one map that lasts
 * for the whole run. The lookup doubles as the range check, since a code without a row gets a
 * placeholder holding its number.
 */
#include "Vtl15RegistrationStandardMode.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using Mode = RegistrationStandardMode;

// The map is a function-local static, so it is filled on first use and is ready even for a caller
// that runs during static initialisation.
const Vtl15CmgMap<Mode, QString>& modeNames()
{
    static const Vtl15CmgMap<Mode, QString> names = Vtl15CmgMap<Mode, QString>()
        << qMakePair(Mode::Disabled, QStringLiteral("RegistrationStandardMode::Disabled"))
        << qMakePair(Mode::EN50160, QStringLiteral("RegistrationStandardMode::EN50160"))
        << qMakePair(Mode::Polish, QStringLiteral("RegistrationStandardMode::Polish"))
        << qMakePair(Mode::GOST, QStringLiteral("RegistrationStandardMode::GOST"))
        << qMakePair(Mode::IEEE_519, QStringLiteral("RegistrationStandardMode::IEEE_519"))
        << qMakePair(Mode::Chilean, QStringLiteral("RegistrationStandardMode::Chilean"))
        << qMakePair(Mode::NEC22087, QStringLiteral("RegistrationStandardMode::NEC22087"))
        << qMakePair(Mode::Microinstallations_1s,
                     QStringLiteral("RegistrationStandardMode::Microinstallations_1s"))
        << qMakePair(Mode::Microinstallations_5s,
                     QStringLiteral("RegistrationStandardMode::Microinstallations_5s"))
        << qMakePair(Mode::Microinstallations_10s,
                     QStringLiteral("RegistrationStandardMode::Microinstallations_10s"))
        << qMakePair(Mode::Microinstallations_30s,
                     QStringLiteral("RegistrationStandardMode::Microinstallations_30s"));
    return names;
}

} // namespace

QString registrationStandardModeToString(RegistrationStandardMode mode)
{
    const auto found = modeNames().constFind(mode);
    if (found == modeNames().constEnd())
        return QStringLiteral("??? [%1]").arg(static_cast<int>(mode));
    return found.value();
}

} // namespace Vtl15
