#include "Vtl15CmgR35Consts.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<int, QString>& regIntervalNumberNames()
{
    static const Vtl15CmgMap<int, QString> names = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CmgR35Consts::RegIntervalNumber_None),
                     QStringLiteral("Vtl15CmgR35Consts::RegIntervalNumber_None"))
        << qMakePair(int(Vtl15CmgR35Consts::RegIntervalNumber_1),
                     QStringLiteral("Vtl15CmgR35Consts::RegIntervalNumber_1"))
        << qMakePair(int(Vtl15CmgR35Consts::RegIntervalNumber_2),
                     QStringLiteral("Vtl15CmgR35Consts::RegIntervalNumber_2"))
        << qMakePair(int(Vtl15CmgR35Consts::RegIntervalNumber_3),
                     QStringLiteral("Vtl15CmgR35Consts::RegIntervalNumber_3"))
        << qMakePair(int(Vtl15CmgR35Consts::RegIntervalNumber_4),
                     QStringLiteral("Vtl15CmgR35Consts::RegIntervalNumber_4"));
    return names;
}

const Vtl15CmgMap<int, QString>& regActionNames()
{
    static const Vtl15CmgMap<int, QString> names = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CmgR35Consts::RegAction_ChangePoint),
                     QStringLiteral("Vtl15CmgR35Consts::RegAction_ChangePoint"))
        << qMakePair(int(Vtl15CmgR35Consts::RegAction_RemoteStop),
                     QStringLiteral("Vtl15CmgR35Consts::RegAction_RemoteStop"))
        << qMakePair(int(Vtl15CmgR35Consts::RegAction_RemoteStart),
                     QStringLiteral("Vtl15CmgR35Consts::RegAction_RemoteStart"));
    return names;
}

} // namespace

Vtl15CmgR35Consts::~Vtl15CmgR35Consts() = default;

QString Vtl15CmgR35Consts::regIntervalNumberToString(int number)
{
    const auto found = regIntervalNumberNames().constFind(number);
    if (found == regIntervalNumberNames().constEnd()) {
        qWarning() << "Unknown registartion interval number identifier:" << number;
        return QStringLiteral("??? [%1]").arg(number);
    }
    return found.value();
}

QString Vtl15CmgR35Consts::regActionToString(int action)
{
    const auto found = regActionNames().constFind(action);
    if (found == regActionNames().constEnd()) {
        qWarning() << "Unknown registration action identifier:" << action;
        return QStringLiteral("??? [%1]").arg(action);
    }
    return found.value();
}

} // namespace Vtl15
