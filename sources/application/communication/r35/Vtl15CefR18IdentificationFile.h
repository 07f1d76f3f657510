#pragma once

#include "Vtl15CefR35IdentificationFile.h"

namespace Vtl15 {

// The identification file of the OQT-R18 card: the R35 file, recognised by the OQT-R18 prefix
// of the family's table. No state; any thread.
class Vtl15CefR18IdentificationFile final : public Vtl15CefR35IdentificationFile
{
public:
    ~Vtl15CefR18IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl15
