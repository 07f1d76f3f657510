#pragma once

#include "Vtl15CefR57IdentificationFile.h"

namespace Vtl {

// The identification file of the DVX-R91 card: the R57 line's file, recognised by the meter name
// "DVX-R91" exactly. No state; any thread.
class Vtl15CefR91IdentificationFile final : public Vtl15::Vtl15CefR57IdentificationFile
{
public:
    ~Vtl15CefR91IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl
