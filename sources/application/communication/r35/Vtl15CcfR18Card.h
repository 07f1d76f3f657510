#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CefR18IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R18 card read as a drive or folder: the R35 card files handler with
// the OQT-R18 identification file. Runs on the transfer commander's thread.
class Vtl15CcfR18Card final : public Vtl15CcfR35Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR18Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR18Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r18Identification;
    }

private:
    Vtl15CefR18IdentificationFile m_r18Identification;
};

} // namespace Vtl15
