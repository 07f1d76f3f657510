#pragma once

#include "Vtl15CcfR43Card.h"
#include "Vtl15CefR69IdentificationFile.h"

namespace Vtl15 {

// The files handler of the OQT-R69 card read as a drive or folder: the R35 card files handler with
// the OQT-R69 identification file. Runs on the transfer commander's thread.
class Vtl15CcfR69Card : public Vtl15CcfR43Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR69Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR69Card() override = default;

    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r69Identification;
    }

private:
    Vtl15CefR69IdentificationFile m_r69Identification;
};

} // namespace Vtl15
