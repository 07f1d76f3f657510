#include "ModelRoles.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

struct RoleRow
{
    const char* moduleId;
    bool simulator;
    bool r57Family;
};

const RoleRow kRoles[] = {
    {"OQT-R18P", true, false}, {"OQT-R69P", true, false}, {"OQT-R57", false, true},
    {"HQZ-R57", false, true},  {"DVX-R91", false, true},  {"DVX-R91-PS", false, true},
    {"JMV-R91", false, true},
};

QMutex& rolesMutex()
{
    static QMutex mutex;
    return mutex;
}

ModelRolesLookup& rolesLookup()
{
    static ModelRolesLookup lookup;
    return lookup;
}

} // namespace

void setModelRolesLookup(const ModelRolesLookup& lookup)
{
    QMutexLocker locker(&rolesMutex());
    rolesLookup() = lookup;
}

ModelRoles builtInModelRoles(const QString& moduleId)
{
    ModelRoles roles;
    for (const RoleRow& row : kRoles) {
        if (moduleId.compare(QLatin1String(row.moduleId), Qt::CaseInsensitive) == 0) {
            roles.simulator = row.simulator;
            roles.r57Family = row.r57Family;
        }
    }
    return roles;
}

ModelRoles modelRoles(const QString& moduleId)
{
    ModelRolesLookup lookup;
    {
        QMutexLocker locker(&rolesMutex());
        lookup = rolesLookup();
    }
    return lookup ? lookup(moduleId) : builtInModelRoles(moduleId);
}

} // namespace Vtl15
