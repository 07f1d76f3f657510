#pragma once

#include "Vtl15CcfR35Card.h"
#include "Vtl15CefR43IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R43 card read as a drive or folder: the R35 card files handler with
// the OQT-R43 identification file. Runs on the transfer commander's thread.
class Vtl15CcfR43Card : public Vtl15CcfR35Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR43Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR43Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r43Identification;
    }

private:
    Vtl15CefR43IdentificationFile m_r43Identification;
};

} // namespace Vtl15
