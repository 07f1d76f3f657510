#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R69 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR69ModuleId
{
public:
    virtual ~Vtl15CmgR69ModuleId() = default;

    // "OQT-R69", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R69"); }
};

} // namespace Vtl15
