#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R35 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR35ModuleId
{
public:
    virtual ~Vtl15CmgR35ModuleId() = default;

    // "OQT-R35", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R35"); }
};

} // namespace Vtl15
