#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the HQZ-R57 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgHQZR57ModuleId
{
public:
    virtual ~Vtl15CmgHQZR57ModuleId() = default;

    // "HQZ-R57", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("HQZ-R57"); }
};

} // namespace Vtl15
