#pragma once

#include "Vtl15CcfR57Card.h"
#include "Vtl15CefR91psIdentificationFile.h"

namespace Vtl {

// The files handler of the DVX-R91-PS card read as a drive or folder: the R57 card files handler with
// the DVX-R91-PS identification file, from which the disk size is read. Runs on the transfer
// commander's thread.
class CardFilesControllerR91ps final : public Vtl15::Vtl15CcfR57Card
{
    Q_OBJECT

public:
    // unit: where the card is; the present unit of the transfer side when null.
    explicit CardFilesControllerR91ps(std::shared_ptr<const Vtl15::Vtl15IefCardUnit> unit = nullptr,
                                      QObject* parent = nullptr);
    ~CardFilesControllerR91ps() override;

    const Vtl15::Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_identification;
    }

private:
    Vtl15CefR91psIdentificationFile m_identification;
};

} // namespace Vtl
