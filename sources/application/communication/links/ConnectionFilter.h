#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The serial number the user asked to connect to while the connect dialog for one chosen
// analyzer runs: every transport scan then lists and announces only that analyzer. Empty (the
// default) lists every analyzer. Set from the GUI thread, read by the scans on the device-store
// threads; guarded by a mutex.
QString scanConnectionFilter();
void setScanConnectionFilter(const QString& serialNumber);

} // namespace Vtl15
