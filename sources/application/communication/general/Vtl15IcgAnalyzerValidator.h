#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// A model's rules for serial numbers, PINs and firmware texts. The module factory finds the
// model of a found analyzer by this check; the validators of the models add the PIN and firmware
// rules.
class Vtl15IcgAnalyzerValidator
{
public:
    virtual ~Vtl15IcgAnalyzerValidator() = default;

    virtual bool isSerialNumberValid(const QString& serialNumber) const = 0;
};

} // namespace Vtl15
