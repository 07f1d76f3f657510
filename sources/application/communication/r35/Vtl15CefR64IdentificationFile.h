#pragma once

#include "Vtl15CefR35IdentificationFile.h"

namespace Vtl15 {

// The identification file of the OQT-R64 card: the R35 file, recognised by the OQT-R64 prefix
// of the family's table. No state; any thread.
class Vtl15CefR64IdentificationFile final : public Vtl15CefR35IdentificationFile
{
public:
    ~Vtl15CefR64IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl15
