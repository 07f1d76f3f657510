#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CmdR35Card.h"
#include "Vtl15CmtcR35CapabilitiesCard.h"
#include "Vtl15IctCard.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

namespace Vtl15 {

// The link of an R35-family analyzer through its memory card seen as a drive (or a folder named
// as a card root), on the family-neutral card-link base: a drive counts when its identification
// file belongs to the model, its descriptor comes from that file, and opening checks the PIN
// stored there. No telegrams travel: the card spooler works on the files. Drives the user
// excluded are never looked at. The other models of the family derive and give their own card
// files handler.
class Vtl15CctR35Card : public Vtl15IctCard
{
    Q_OBJECT

public:
    // moduleId: the model's module name, also the model tag the identification file starts with.
    explicit Vtl15CctR35Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR35Card() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return m_spooler.get(); }

    // The PIN of the record in the validator's form, compared with the given one.
    virtual bool isPinValid(const QVariant& pin, const Vtl15CmsR35IdentificationFile& record) const;
    // The card folder that holds the recordings; empty: the folders of the model's layout.
    virtual QString recordingsFolder() const { return QString(); }
    // The reader of the model's identification file; the one its card files handler uses unless
    // a model's link holds its own.
    virtual const Vtl15CefR35IdentificationFile& identificationFile() const;

protected:
    // A model's card link: files is the model's card files handler, whose identification file
    // also recognises the model's cards here.
    Vtl15CctR35Card(const QString& moduleId, std::unique_ptr<Vtl15CcfR35Card> files,
                    QObject* parent);
    // A model's card link with its own card spooler (never null), whose files handler's
    // identification file recognises the model's cards.
    Vtl15CctR35Card(const QString& moduleId, std::unique_ptr<Vtl15CctR35TaskSpoolerCard> spooler,
                    QObject* parent);
    // A model's card link with a card spooler of its own kind (never null) and that spooler's
    // card files handler (owned by the spooler).
    Vtl15CctR35Card(const QString& moduleId, std::unique_ptr<Vtl15IctTaskSpooler> spooler,
                    const Vtl15CcfR35Card& files, QObject* parent);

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

private:
    Vtl15CmtcR35CapabilitiesCard m_capabilities;
    std::unique_ptr<Vtl15IctTaskSpooler> m_spooler;
    const Vtl15CcfR35Card* m_files = nullptr;
    // The card session of the spooler, when this link built it (asked which files it needs).
    const Vtl15CcsR35Card* m_session = nullptr;
};

} // namespace Vtl15
