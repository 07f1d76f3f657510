#pragma once

#include "Vtl15IctCard.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsR26IdentificationFile;

// The card transport of the R26 family: a drive is one of the model's cards when its
// identification file ("ID.OQT" in the root) decodes to the tag "OQT-R26" and names a serial
// number the model's validator accepts; opening compares the given PIN with the file's.
class Vtl15IctR26Card : public Vtl15IctCard
{
    Q_OBJECT

public:
    explicit Vtl15IctR26Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15IctR26Card() override;

    // Where the recordings lie below the card root: in the root itself (empty).
    virtual QString recordingsFolder() const;

protected:
    // Status_NotFound without the model's layout or validator, the reader's status for an
    // identification file that cannot be read, Status_AccessDenied for another PIN.
    Status openPrivatePost(const QString& rootPath, const QVariant& access) override;
    // False with refusal filled for an identification file that is no analyzer's (it does not
    // decode to the 48 bytes) and for a serial number the validator refuses.
    bool fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath,
                         ScanRefusal& refusal) const override;
    // A Vtl15CmdR26Card.
    std::unique_ptr<Vtl15ImdCard> createDescriptor() const override;

private:
    bool readIdentification(Vtl15CmsR26IdentificationFile& record, const QString& rootPath,
                            Status& status) const;
};

} // namespace Vtl15
