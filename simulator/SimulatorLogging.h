#pragma once

#include <QtCore/QLoggingCategory>

namespace Vtl {

// Debug output of the analyzer simulator ("vtl.simulator", off by default).
Q_DECLARE_LOGGING_CATEGORY(lcSimulator)

} // namespace Vtl
