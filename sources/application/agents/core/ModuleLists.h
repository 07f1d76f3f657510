#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15IcgMainModule;

// The module of the configured analyzer type, else the first module; null without modules.
Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type);

} // namespace Vtl15
