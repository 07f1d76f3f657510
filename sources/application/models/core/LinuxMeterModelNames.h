#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The module names of the Linux-based meters, built once and shared: "OQT-R57", "DVX-R91",
// "JMV-R91" and "DVX-R91-PS" (the HQZ-R57's is Vtl15CmgHQZR57ModuleId::name). Usable before any module is installed, from any thread.
const QString& modelNameOqtR57();
const QString& modelNameDvxR91();
const QString& modelNameJmvR91();
const QString& modelNameDvxR91ps();

} // namespace Vtl15
