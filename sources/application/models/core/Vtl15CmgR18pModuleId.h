#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R18P model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR18pModuleId
{
public:
    virtual ~Vtl15CmgR18pModuleId() = default;

    // "OQT-R18P", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R18P"); }
};

} // namespace Vtl15
