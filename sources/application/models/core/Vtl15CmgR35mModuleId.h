#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R35M model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR35mModuleId
{
public:
    virtual ~Vtl15CmgR35mModuleId() = default;

    // "OQT-R35M", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R35M"); }
};

} // namespace Vtl15
