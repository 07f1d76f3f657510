/*
 * Keeps the mount path, which is fixed at construction, for the exit operation.
 */
#include "Vtl15CmotMassStorageExit.h"

namespace Vtl15 {

Vtl15CmotMassStorageExit::Vtl15CmotMassStorageExit(const QString& mountPath)
    : m_mountPath(mountPath)
{
}

} // namespace Vtl15
