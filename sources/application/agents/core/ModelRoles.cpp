/*
 * Answers by module identifier what part a model plays. The lookup sits behind one mutex, so it
 * can be replaced while other threads ask. Once a lookup is installed its answer is returned as it
 * is; the built-in rows are not merged in afterwards.
 */
#include "ModelRoles.h"

#include "ModelFacts.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// The simulated analyzers; the R57 family are the Linux meters of the model facts.
const char* const kSimulators[] = {"OQT-R18P", "OQT-R69P"};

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
    for (const char* simulator : kSimulators) {
        if (moduleId.compare(QLatin1String(simulator), Qt::CaseInsensitive) == 0)
            roles.simulator = true;
    }
    roles.r57Family = linuxMeterModelNames().contains(moduleId, Qt::CaseInsensitive);
    return roles;
}

ModelRoles modelRoles(const QString& moduleId)
{
    ModelRolesLookup lookup;
    {
        // The lookup is copied under the lock and called outside it, so one that calls back into
        // these functions cannot deadlock.
        QMutexLocker locker(&rolesMutex());
        lookup = rolesLookup();
    }
    return lookup ? lookup(moduleId) : builtInModelRoles(moduleId);
}

} // namespace Vtl15
