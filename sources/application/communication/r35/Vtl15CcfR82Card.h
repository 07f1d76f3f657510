#pragma once

#include "Vtl15CcfR69Card.h"
#include "Vtl15CefR82IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R82 card read as a drive or folder: the R35 card files handler with
// the OQT-R82 identification file. Runs on the transfer commander's thread.
class Vtl15CcfR82Card final : public Vtl15CcfR69Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR82Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR82Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r82Identification;
    }

private:
    Vtl15CefR82IdentificationFile m_r82Identification;
};

} // namespace Vtl15
