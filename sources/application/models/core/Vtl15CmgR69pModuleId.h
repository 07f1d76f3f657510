#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R69P model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR69pModuleId
{
public:
    virtual ~Vtl15CmgR69pModuleId() = default;

    // "OQT-R69P", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R69P"); }
};

} // namespace Vtl15
