#include "Vtl15CcsR35Card.h"

#include "R35FamilyTables.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CcsR35Card::loadDefaultSettings()
{
    Vtl15Ics::loadDefaultSettings(defaultSettingsResource(moduleName()), moduleName());
}

Vtl15CcsR35Card::Vtl15CcsR35Card(const QString& moduleName, QObject* parent)
    : Vtl15Ics(moduleName, parent)
{
}

QSet<Vtl15Imo::Operation> Vtl15CcsR35Card::supportedOperations() const
{
    return {Vtl15Imo::Operation_SettingsRead, Vtl15Imo::Operation_SettingsReadRemote};
}

Status Vtl15CcsR35Card::notOnCard(Vtl15Imo& operation)
{
    operation.setStatus(Status_NotSupported);
    return Status_NotSupported;
}

Status Vtl15CcsR35Card::settingsRead(Vtl15Imo& operation)
{
    qWarning() << "settings are not read from a card"
               << "status:" << statusToString(Status_NotSupported);
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::settingsReadRemote(Vtl15Imo& operation)
{
    return settingsRead(operation);
}

Status Vtl15CcsR35Card::settingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::settingsWriteSelected(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::dateTimeGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::dateTimeSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerControl(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::clampsOrientationGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::clampsOrientationSet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::keyboardCodeWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerSettingsRead(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::analyzerSettingsWrite(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

Status Vtl15CcsR35Card::automaticAccessoriesGet(Vtl15Imo& operation)
{
    return notOnCard(operation);
}

} // namespace Vtl15
