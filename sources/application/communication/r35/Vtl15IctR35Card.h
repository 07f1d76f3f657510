#pragma once

#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CmdR35Card.h"
#include "Vtl15IctCard.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

namespace Vtl15 {

class Vtl15CcsR35Card;

// The card-link base of the R35 family: an analyzer's memory card seen as a drive (or a folder
// named as a card root), on the family-neutral card-link base. A drive counts when its
// identification file belongs to the model, its descriptor comes from that file, and opening
// checks the PIN stored there. No telegrams travel. Drives the user excluded are never looked at.
// Each model's base gives its own identification-file reader; the concrete link adds the
// capabilities and the card spooler.
class Vtl15IctR35Card : public Vtl15IctCard
{
    Q_OBJECT

public:
    // moduleId: the model's module name, used to find its layout and validator.
    explicit Vtl15IctR35Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR35Card() override;

    // The PIN of the record in the validator's form, compared with the given one.
    virtual bool isPinValid(const QVariant& pin, const Vtl15CmsR35IdentificationFile& record) const;
    // The card folder that holds the recordings; empty: the folders of the model's layout.
    virtual QString recordingsFolder() const { return QString(); }
    // The reader that recognises and reads the model's identification file ("OQT-R35" here).
    virtual const Vtl15CefR35IdentificationFile& identificationFile() const
    {
        return m_identification;
    }

protected:
    // Status_NotFound without the card's layout, the reader's status when the identification
    // file cannot be read, Status_AccessDenied for another PIN.
    Status openPrivatePost(const QString& rootPath, const QVariant& access) override;
    // True, with the descriptor filled, when the drive holds this model's identification file
    // and its serial number is one the model's validator accepts.
    // Otherwise refusal tells why: an identification file no analyzer writes, a serial number
    // the validator refuses, or a point file the connection needs missing from the card.
    bool fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath,
                         ScanRefusal& refusal) const override;
    // A Vtl15CmdR35Card.
    std::unique_ptr<Vtl15ImdCard> createDescriptor() const override;

    // The card session of the link's spooler, asked during the scan which file it would miss
    // once the card is open; null: no file is asked for. Called on the scanning thread.
    virtual const Vtl15CcsR35Card* cardSession() const { return nullptr; }

private:
    Vtl15CefR35IdentificationFile m_identification;
};

} // namespace Vtl15
