#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R35B model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR35bModuleId
{
public:
    virtual ~Vtl15CmgR35bModuleId() = default;

    // "OQT-R35B", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R35B"); }
};

} // namespace Vtl15
