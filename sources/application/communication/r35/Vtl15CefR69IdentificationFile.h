#pragma once

#include "Vtl15CefR35IdentificationFile.h"

namespace Vtl15 {

// The identification file of the OQT-R69 card: the R35 file, recognised by the OQT-R69 prefix
// of the family's table. No state; any thread.
class Vtl15CefR69IdentificationFile final : public Vtl15CefR35IdentificationFile
{
public:
    ~Vtl15CefR69IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;
};

} // namespace Vtl15
