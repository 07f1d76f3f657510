#pragma once

#include "Vtl15Ict.h"

#include "Vtl15ImdCard.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace Vtl15 {

// Base of the transports that read an analyzer's memory card (or the analyzer in mass-storage
// mode) as a drive: no link and no telegram. The scan keeps the drives that carry one of the
// model's cards, opening checks the access code against that card and takes its identity, and
// the card's files handler works below the opened descriptor's path. What a card of the model
// looks like is a hook of the family class.
//
// Threads: scans run on the device store's thread, open and close on the transfer commander's.
// The found cards and the opened one are values copied under one lock, so a scan never frees an
// entry that an open or accepts on another thread still reads.
class Vtl15IctCard : public Vtl15Ict
{
    Q_OBJECT

public:
    explicit Vtl15IctCard(const QString& name, QObject* parent = nullptr);
    ~Vtl15IctCard() override;

    // Whether a card is open; a card is never found lost.
    bool closeIfLost() override;
    // Status_NotSupported: a card takes no telegrams.
    Status processTelegram(Vtl15Itg* telegram, bool retry) override;
    // The last scan found a card of the same analyzer (module, medium and serial number; the
    // path is not compared).
    bool accepts(const Vtl15Imd& descriptor) const override;

    // The opened card (of the family's descriptor type); invalid while none is open.
    std::unique_ptr<Vtl15ImdCard> current() const;
    // The root path of the opened card; empty while none is open.
    QString currentPath() const;

    // The mounted volumes and the configured card roots, less the excluded paths.
    QStringList drivePaths() const;
    // Where the paths the user excluded come from for this link; without one the program's
    // (setProgramExcludedCardPathsSource) are used.
    void setExcludedPathsSource(std::function<QStringList()> source);
    // Replaces the mounted volumes (tests); the configured card roots are still added.
    void setVolumesSource(std::function<QStringList()> source);

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override;
    // Busy while a card is open; a descriptor the last scan did not find is refused; the access
    // is checked against the card the scan found (its path, not the caller's; of several entries
    // of the same analyzer the one on the caller's path), whose identity is then read again and
    // replaces that entry.
    Status openDevice(Vtl15Imd& descriptor, const QVariant& options) override;
    Status closeDevice(bool abort) override;

    // The candidate root paths; Status_NotFound ends the scan quietly. The default: drivePaths.
    virtual Status createDeviceList(QStringList& paths);
    // Whether the card at rootPath may be opened with this access code.
    virtual Status openPrivatePost(const QString& rootPath, const QVariant& access) = 0;
    // Fills descriptor from the card at rootPath; false when the path holds none of the model's
    // cards. A folder passed over for a reason the user must hear (a card the model refuses, an
    // identification file no analyzer writes) also gets refusal filled (its location set); one
    // that is plainly no card of the model (no file, another model's) leaves it empty.
    virtual bool fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath,
                                 ScanRefusal& refusal) const = 0;
    // A fresh descriptor of the family's type, which fetchDescriptor fills.
    virtual std::unique_ptr<Vtl15ImdCard> createDescriptor() const;
    // The serial number the user asked to connect to (scanConnectionFilter); empty lists all.
    virtual QString connectionFilter() const;

private:
    std::unique_ptr<Vtl15ImdCard> copyOf(const Vtl15ImdCard& descriptor) const;
    std::shared_ptr<const Vtl15ImdCard> findDevice(const Vtl15Imd& descriptor) const;

    std::function<QStringList()> m_excludedPaths;
    std::function<QStringList()> m_volumes;

    mutable QMutex m_devicesLock;
    QList<std::shared_ptr<const Vtl15ImdCard>> m_devices;
    std::shared_ptr<const Vtl15ImdCard> m_current;
};

} // namespace Vtl15
