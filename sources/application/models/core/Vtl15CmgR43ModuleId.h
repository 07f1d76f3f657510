#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Names the OQT-R43 model: the module name by which the whole system finds the model's module
// without holding one. Never instantiated.
class Vtl15CmgR43ModuleId
{
public:
    virtual ~Vtl15CmgR43ModuleId() = default;

    // "OQT-R43", a new string on each call; usable before any module is installed.
    static QString name() { return QStringLiteral("OQT-R43"); }
};

} // namespace Vtl15
