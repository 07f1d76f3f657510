#include "Vtl15CmdDownloadScreenConfig.h"

#include <QtCore/QDebug>

namespace Vtl15 {

QDebug operator<<(QDebug debug, const Vtl15CmdDownloadScreenConfig& config)
{
    QDebugStateSaver saver(debug);
    debug << "[Vtl15::Vtl15CmdDownloadScreenConfig]:"
          << "\n  screean list:" << config.screens()
          << "\n  destination path:   " << config.destinationPath();
    return debug;
}

} // namespace Vtl15
