#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R82 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR82ModuleId
{
public:
    virtual ~Vtl15CmgR82ModuleId() = default;

    // "OQT-R82", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R82"); }
};

} // namespace Vtl15
