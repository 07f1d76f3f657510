#include "Vtl15CasR26aSecurity.h"

#include "Vtl15CmsR26Pin.h"
#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsTime.h"
#include "Vtl15CpsTimeSecurity.h"

#include <QtCore/QDebug>
#include <QtCore/QString>

namespace Vtl15 {

namespace {

QString codeText(const Vtl15CmsR26Pin& code)
{
    return QStringLiteral("%1").arg(code.code(), Vtl15CasR26aSecurity::kCodeDigits, 10,
                                    QLatin1Char('0'));
}

// The code of a text; false for a text that is no code (the value is not logged).
bool codeOf(const QString& text, Vtl15CmsR26Pin& code)
{
    bool ok = false;
    const ushort number = text.toUShort(&ok, 10);
    return ok && code.setCode(number);
}

} // namespace

void Vtl15CasR26aSecurity::read(const Vtl15CmsR26RegistrationProtection& protection) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    Vtl15CpsTimeSecurity& security = settings->time().security();
    security.sleepMode().setValue(protection.sleepMode());
    security.keyboardLock().setValue(protection.keyboardLock());
    security.setSecurityCode2(codeText(protection.analyzerCode()));
    security.setSecurityCode1(codeText(protection.keyboardCode()));
}

Status Vtl15CasR26aSecurity::write(Vtl15CmsR26RegistrationProtection& protection) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return Status_NotFound;
    const Vtl15CpsTimeSecurity& security = settings->time().security();
    // The flags are written whatever the codes hold: a mistyped code must not cost the user the
    // sleep-mode or keyboard-lock choice of the same write. Each code is taken on its own; one
    // that is no code keeps the record's value and the status reports the refusal.
    protection.setSleepMode(security.sleepMode().value());
    protection.setKeyboardLock(security.keyboardLock().value());
    bool refused = false;
    Vtl15CmsR26Pin analyzerCode;
    if (codeOf(security.securityCode2(), analyzerCode))
        protection.setAnalyzerCode(analyzerCode);
    else
        refused = true;
    Vtl15CmsR26Pin keyboardCode;
    if (codeOf(security.securityCode1(), keyboardCode))
        protection.setKeyboardCode(keyboardCode);
    else
        refused = true;
    if (refused) {
        qWarning() << "invalid security code";
        return Status_ArgumentInvalid;
    }
    return Status_Ok;
}

} // namespace Vtl15
