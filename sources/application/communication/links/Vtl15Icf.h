#pragma once

#include "Vtl15IcfUsage.h"
#include "Vtl15IcgBase.h"

namespace Vtl15 {

// Base of the file handlers: directory change and listing, file read and removal, disk size,
// disk format and log update, dispatched by kind to one virtual each. Each model's handler says
// in supportedOperations which of them its medium serves.
//
// The virtuals receive the operation as it came; the file-operation classes arrive with the
// operations of the file family, and a handler casts to the class of the kind.
class Vtl15Icf : public Vtl15IcgBase, public Vtl15IcfUsage
{
    Q_OBJECT

public:
    explicit Vtl15Icf(QObject* parent = nullptr);
    ~Vtl15Icf() override = default;

    // A kind outside supportedOperations: the warning "Operation invalid" and
    // Status_OperationInvalid, also stored in the operation; a supported kind without a file
    // operation: "Unkonwn operation" and Status_ArgumentInvalid.
    Status process(Vtl15Imo& operation) override;

    virtual Status directoryChange(Vtl15Imo& operation) = 0;
    virtual Status directoryList(Vtl15Imo& operation) = 0;
    virtual Status fileRead(Vtl15Imo& operation) = 0;
    virtual Status fileRemove(Vtl15Imo& operation) = 0;
    virtual Status diskSize(Vtl15Imo& operation) = 0;
    virtual Status diskFormat(Vtl15Imo& operation) = 0;
    virtual Status logUpdate(Vtl15Imo& operation) = 0;
};

} // namespace Vtl15
