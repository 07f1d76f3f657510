#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CefHQZR57IdentificationFile.h"

namespace Vtl15 {

// The files handler of the HQZ-R57 card read as a drive or folder: the R35 card files handler with
// the HQZ-R57 identification file. Runs on the transfer commander's thread.
class Vtl15CcfHQZR57Card final : public Vtl15CcfR35Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfHQZR57Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                                QObject* parent = nullptr);
    ~Vtl15CcfHQZR57Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_hqzr57Identification;
    }

private:
    Vtl15CefHQZR57IdentificationFile m_hqzr57Identification;
};

} // namespace Vtl15
