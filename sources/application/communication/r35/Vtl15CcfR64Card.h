#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CefR64IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R64 card read as a drive or folder: the R35 card files handler with
// the OQT-R64 identification file. Runs on the transfer commander's thread.
class Vtl15CcfR64Card final : public Vtl15CcfR35Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR64Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR64Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r64Identification;
    }

private:
    Vtl15CefR64IdentificationFile m_r64Identification;
};

} // namespace Vtl15
