#pragma once

#include "Vtl15AnalyzerType.h"

#include <QtCore/QMetaType>
#include <QtCore/QStringList>

namespace Vtl15 {

// Registers the types that cross threads and queued connections, each under the name the
// connections and QVariant conversions use, in a fixed order. Called first in main, before any
// thread exists; calling it again changes nothing.
void registerMetaTypes();
// The registered names in their order.
QStringList registeredMetaTypeNames();

} // namespace Vtl15
