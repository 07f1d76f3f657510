#pragma once

#include "Vtl15CmgVersion.h"
#include "Vtl15IcfR26.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

class Vtl15CmsR26FileName;
class Vtl15IetR26Processor;
class Vtl15ImgDirTreeLayout;

// The file operations of an R26-family analyzer over a link that carries telegrams: change and
// list the current directory of its card, read one block of a file, remove a file or directory,
// the card's size with each point's share, and the log marks of erased points. One telegram at a
// time on the transfer commander's thread; files are always addressed in the analyzer's current
// directory, which stays in force between operations.
//
// The card format follows the firmware's procedure variant: A ("FF", then the analyzer's status
// answer, polled) or B ("Ff", then its progress "OR", polled, with the analyzer's state checked
// before and after). Keeping the points' norm files through a format is refused until the norm
// transfers exist, so a format never loses them.
class Vtl15CcfR26Telegram : public Vtl15IcfR26
{
    Q_OBJECT

public:
    // The largest offset a read can carry.
    static constexpr qint64 kLargestOffset = 2147483647;
    // Polls of a format and the pause between two.
    static constexpr int kFormatPolls = 30;
    static constexpr int kFormatPollIntervalMs = 500;

    // processor: not owned, null takes the standard one. blockSizeBytes: the transfer block size,
    // 0 asks the present unit's capabilities. layout: the card layout of the disk size (not
    // owned), null asks the present unit's model.
    explicit Vtl15CcfR26Telegram(Vtl15IetR26Processor* processor = nullptr, int blockSizeBytes = 0,
                                 const Vtl15ImgDirTreeLayout* layout = nullptr,
                                 QObject* parent = nullptr);
    ~Vtl15CcfR26Telegram() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    // One "FC" per path component: root for "/", parent for "..", else the named directory; the
    // first refusal ends it, the components passed stay changed.
    Status directoryChange(Vtl15Imo& operation) override;
    // The current path ("FC"), then its entries ("FD") without "." and ".." and without the
    // card's volume label.
    Status directoryList(Vtl15Imo& operation) override;
    // One block (at most the transfer block size) at the operation's offset.
    Status fileRead(Vtl15Imo& operation) override;
    Status fileRemove(Vtl15Imo& operation) override;
    // The card geometry ("Op"): block size and count, and each point's quota, size and use.
    Status diskSize(Vtl15Imo& operation) override;
    // The firmware's protocol variant chooses the format; the later one can keep the points'
    // norm files through it when the operation asks for that.
    Status diskFormat(Vtl15Imo& operation) override;
    // "FP" with the status 1 for every point of the operation.
    Status logUpdate(Vtl15Imo& operation) override;

    // The 8.3 name of the last component of path: a base name of up to 8 characters (up to the
    // first dot) and the extension after the last dot, or "DIR" for a directory. A longer part
    // is logged and refused.
    static Status makeFileName(const QString& path, bool keepExtension, Vtl15CmsR26FileName& name);
    // The components of a cleaned path, in order: "/" first for an absolute path, ".." kept.
    static QStringList pathComponents(const QString& path);

    // The pause between two format polls; a test shortens it (production keeps
    // kFormatPollIntervalMs).
    void setFormatPollIntervalMs(int intervalMs) { m_pollIntervalMs = intervalMs; }

protected:
    // The firmware version of the present analyzer as its model's validator reads it;
    // Status_NotFound without a validator, Status_ArgumentInvalid for a text it cannot read.
    virtual Status firmwareVersion(Vtl15CmgVersion& version) const;

private:
    Status formatVariantA();
    // keepNorms: the points' norm files are read before the format and written back after.
    Status formatVariantB(bool keepNorms);
    Status analyzerState(int& state);
    Status transferBlockSize(int& bytes) const;
    const Vtl15ImgDirTreeLayout* layout() const;

    Vtl15IetR26Processor* m_processor = nullptr;
    int m_blockSizeBytes = 0;
    const Vtl15ImgDirTreeLayout* m_layout = nullptr;
    int m_pollIntervalMs = kFormatPollIntervalMs;
};

} // namespace Vtl15
