#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CefR57IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R57 card read as a drive or folder: the R35 card files handler with
// the OQT-R57 identification file; the R91 meters' card files handlers derive from it. Runs on the
// transfer commander's thread.
class Vtl15CcfR57Card : public Vtl15CcfR35Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR57Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR57Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r57Identification;
    }

private:
    Vtl15CefR57IdentificationFile m_r57Identification;
};

} // namespace Vtl15
