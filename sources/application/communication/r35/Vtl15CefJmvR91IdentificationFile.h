#pragma once

#include "Vtl15CefR57IdentificationFile.h"

namespace Vtl {

// The identification file of the JMV-R91 card: the R57 line's file, recognised by the meter name
// "JMV-R91" exactly. No state; any thread.
class Vtl15CefJmvR91IdentificationFile final : public Vtl15::Vtl15CefR57IdentificationFile
{
public:
    ~Vtl15CefJmvR91IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl
