#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R64 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR64ModuleId
{
public:
    virtual ~Vtl15CmgR64ModuleId() = default;

    // "OQT-R64", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R64"); }
};

} // namespace Vtl15
