/*
 * Keeps one process-wide weak pointer to the import model; setter and getter take the same mutex,
 * so the pointer is never read while it is being replaced.
 */
#include "ImportPresentationModel.h"

#include "Vtl15Cpi.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>

namespace Vtl15 {

namespace {

QMutex& modelLock()
{
    // Function-local, so it is constructed on first use.
    static QMutex lock;
    return lock;
}

QPointer<Vtl15Cpi>& installedModel()
{
    static QPointer<Vtl15Cpi> model;
    return model;
}

} // namespace

void setImportPresentationModel(Vtl15Cpi* model)
{
    QMutexLocker locker(&modelLock());
    installedModel() = model;
}

Vtl15Cpi* importPresentationModel()
{
    QMutexLocker locker(&modelLock());
    return installedModel().data();
}

} // namespace Vtl15
