#pragma once

#include "Vtl15CefR35IdentificationFile.h"

namespace Vtl15 {

// The identification file of the OQT-R43 card: the R35 file, recognised by the OQT-R43 prefix
// of the family's table. No state; any thread.
class Vtl15CefR43IdentificationFile final : public Vtl15CefR35IdentificationFile
{
public:
    ~Vtl15CefR43IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl15
