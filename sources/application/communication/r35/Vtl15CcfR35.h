#pragma once

#include "Vtl15IcfR35.h"

#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CmsR26FileName.h"

namespace Vtl15 {

class Vtl15IetR35Processor;
class Vtl15ImtcCapabilities;

// The files handler of the R35-family links that carry telegrams: changes and lists the
// analyzer's current directory, reads files block by block (several blocks in transport
// containers), removes files, formats the card and marks recorded data as downloaded. Runs on
// the transfer commander's thread; the discard flag ends a long read between blocks.
//
// The format with a backup of the norm files is not served yet: it gives Status_NotSupported.
class Vtl15CcfR35 : public Vtl15IcfR35
{
    Q_OBJECT

public:
    // The largest payload of a transport container, and what each block adds to its data.
    static constexpr int kContainerPayloadBytes = 14994;
    static constexpr int kBlockOverheadBytes = 8;
    // The polls of a card format and the pause between them.
    static constexpr int kFormatPolls = 100;
    static constexpr int kFormatPollIntervalMs = 600;

    // processor: the exchange, not owned; null takes the standard one.
    explicit Vtl15CcfR35(Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CcfR35() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status directoryChange(Vtl15Imo& operation) override;
    Status directoryList(Vtl15Imo& operation) override;
    Status fileRead(Vtl15Imo& operation) override;
    Status fileRemove(Vtl15Imo& operation) override;
    Status diskSize(Vtl15Imo& operation) override;
    Status diskFormat(Vtl15Imo& operation) override;
    Status logUpdate(Vtl15Imo& operation) override;

    // The request telegrams of a directory change, list, read, remove or disk size; other kinds
    // give Status_NotSupported.
    Status composeTelegrams(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams);
    // Their answers from the list, from index on (advanced).
    Status collectAnswers(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                          int& index);

    // The 8.3 name of a path's last component: at most 8 characters before its only dot and at
    // most 3 after it (a directory gets "DIR"); false for a name that does not fit, so no other
    // file is ever named by a cut.
    static bool shortName(const QString& path, bool isFile, Vtl15CmsR26FileName& name);
    // The components of a directory change, in the order they are entered ("/" for the root,
    // ".." for the parent).
    static QStringList pathComponents(const QString& path);
    // Blocks per container for a block size.
    static int blocksPerContainer(int blockSize);

    // The pause between format polls; a test shortens it (production keeps
    // kFormatPollIntervalMs).
    void setFormatPollIntervalMs(int intervalMs) { m_formatPollIntervalMs = intervalMs; }
    // The capabilities a read takes its block size from; null: the present unit's link.
    void setCapabilities(const Vtl15ImtcCapabilities* capabilities)
    {
        m_capabilities = capabilities;
    }

private:
    Status exchangeOperation(Vtl15Imo& operation);
    Status composeRead(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams);
    Status collectRead(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams, int& index);
    Status collectDiskSize(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                           int& index);
    Status collectList(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams, int& index);
    Status analyzerStopped(bool warn);
    int blockSize() const;

    Vtl15IetR35Processor* m_processor = nullptr;
    const Vtl15ImtcCapabilities* m_capabilities = nullptr;
    int m_formatPollIntervalMs = kFormatPollIntervalMs;
};

} // namespace Vtl15
