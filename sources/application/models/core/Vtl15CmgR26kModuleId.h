#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R26K model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR26kModuleId
{
public:
    virtual ~Vtl15CmgR26kModuleId() = default;

    // "OQT-R26K", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R26K"); }
};

} // namespace Vtl15
