#pragma once

#include "Vtl15CctR35TaskSpoolerCard.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CmdR35Card.h"
#include "Vtl15CmtcR35CapabilitiesCard.h"
#include "Vtl15Ict.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace Vtl15 {

// The link of an R35-family analyzer through its memory card seen as a drive (or a folder named
// as a card root): a drive counts when its identification file belongs to the model, its
// descriptor comes from that file, and opening checks the PIN stored there. No telegrams travel:
// the card spooler works on the files. Drives the user excluded are never looked at. The other
// models of the family derive and give their own card files handler.
class Vtl15CctR35Card : public Vtl15Ict
{
    Q_OBJECT

public:
    // moduleId: the model's module name, also the model tag the identification file starts with.
    explicit Vtl15CctR35Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15CctR35Card() override;

    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    // Status_NotSupported: a card takes no telegrams.
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;
    // A card descriptor of this module whose drive was found by the last scan.
    bool accepts(const Vtl15Imd& descriptor) const override;
    Vtl15IctTaskSpooler* taskSpooler() const override { return m_spooler.get(); }

    // The mounted volumes and the configured card roots, less the excluded paths (compared
    // exactly, case-sensitive).
    QStringList drivePaths() const;
    // True, with the descriptor filled, when the drive holds this model's identification file and
    // its serial number is one the model's validator accepts.
    bool fetchDescriptor(Vtl15CmdR35Card& descriptor, const QString& drivePath) const;
    // The PIN of the record in the validator's form, compared with the given one.
    virtual bool isPinValid(const QVariant& pin, const Vtl15CmsR35IdentificationFile& record) const;
    // The card folder that holds the recordings; empty: the folders of the model's layout.
    virtual QString recordingsFolder() const { return QString(); }
    // The reader of the model's identification file; the one its card files handler uses unless
    // a model's link holds its own.
    virtual const Vtl15CefR35IdentificationFile& identificationFile() const;
    // The descriptor of the opened card; empty while closed.
    Vtl15CmdR35Card current() const;

    // Where the paths the user excluded come from for this link; without one the program's
    // source (setProgramExcludedPathsSource) is asked.
    void setExcludedPathsSource(std::function<QStringList()> source)
    {
        m_excludedPaths = std::move(source);
    }
    // The program's excluded paths (its configuration, set at start-up); none until set. Any
    // thread.
    static void setProgramExcludedPathsSource(std::function<QStringList()> source);
    // Replaces the mounted volumes (tests); the card roots of the environment are still added.
    void setVolumesSource(std::function<QStringList()> source) { m_volumes = std::move(source); }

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

    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    // Status_NotFound without the card's layout or a found drive, the reader's status when the
    // identification file cannot be read, Status_AccessDenied for another PIN.
    Status openDevice(const Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

private:
    Vtl15CmtcR35CapabilitiesCard m_capabilities;
    std::unique_ptr<Vtl15IctTaskSpooler> m_spooler;
    const Vtl15CcfR35Card* m_files = nullptr;
    std::function<QStringList()> m_excludedPaths;
    std::function<QStringList()> m_volumes;

    mutable QMutex m_lock;
    QList<Vtl15CmdR35Card> m_found;
    Vtl15CmdR35Card m_current;
};

} // namespace Vtl15
