#pragma once

#include "Vtl15CefR57IdentificationFile.h"

namespace Vtl {

// The identification file of the DVX-R91-PS card: the R57 line's file, recognised by the meter name
// "DVX-R91-PS" exactly. No state; any thread.
class Vtl15CefR91psIdentificationFile final : public Vtl15::Vtl15CefR57IdentificationFile
{
public:
    ~Vtl15CefR91psIdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl
