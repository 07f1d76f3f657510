/*
 * Finds the file block size through the medium of the present unit.
 */
#include "Vtl15IcfR26.h"

#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status Vtl15IcfR26::transferBlockSize(int& bytes)
{
    const Vtl15ImtcCapabilities* capabilities = Vtl15CagTaskCommanderTransfer::capabilities(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
    // A block size of 0 or less counts as missing, so a caller stepping by it always advances.
    // bytes is left unchanged then.
    if (capabilities == nullptr || capabilities->fileBlockSize() <= 0) {
        qWarning() << "unable to find capabilities for transfer";
        return Status_NotFound;
    }
    bytes = capabilities->fileBlockSize();
    return Status_Ok;
}

} // namespace Vtl15
