#pragma once

#include "Vtl15Imd.h"

#include <QtCore/QString>

namespace Vtl15 {

// The descriptor of an analyzer that is only listed in the registered-analyzer database, never
// linked: name, serial number and module, empty board, firmware and path, no medium. It is never
// valid, so no link opens with it.
Vtl15Imd listedDescriptor(const QString& name, const QString& serial, const QString& module);

} // namespace Vtl15
