#pragma once

#include "Vtl15CefR57IdentificationFile.h"

namespace Vtl15 {

// The identification file of the HQZ-R57 card: the R57 line's file, recognised by the meter name
// "HQZ-R57" and decoded with the HQZ-R57 codec. No state; any thread.
class Vtl15CefHQZR57IdentificationFile final : public Vtl15CefR57IdentificationFile
{
public:
    ~Vtl15CefHQZR57IdentificationFile() override = default;

    QByteArray identificationPrefix() const override;

protected:
    Status deserialize(const QByteArray& bytes,
                       Vtl15CmsR35IdentificationFile& record) const override;
};

} // namespace Vtl15
