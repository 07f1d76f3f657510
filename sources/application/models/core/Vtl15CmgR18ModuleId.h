#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R18 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR18ModuleId
{
public:
    virtual ~Vtl15CmgR18ModuleId() = default;

    // "OQT-R18", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R18"); }
};

} // namespace Vtl15
