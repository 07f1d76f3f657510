#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R26Kx model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR26kxModuleId
{
public:
    virtual ~Vtl15CmgR26kxModuleId() = default;

    // "OQT-R26Kx", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R26Kx"); }
};

} // namespace Vtl15
