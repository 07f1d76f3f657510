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
    Vtl15CmsR26Pin analyzerCode;
    Vtl15CmsR26Pin keyboardCode;
    if (!codeOf(security.securityCode2(), analyzerCode)
        || !codeOf(security.securityCode1(), keyboardCode)) {
        qWarning() << "invalid security code";
        return Status_ArgumentInvalid;
    }
    protection.setSleepMode(security.sleepMode().value());
    protection.setKeyboardLock(security.keyboardLock().value());
    protection.setAnalyzerCode(analyzerCode);
    protection.setKeyboardCode(keyboardCode);
    return Status_Ok;
}

} // namespace Vtl15
