#pragma once

#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CefRnxCardController.h"
#include "Vtl15IcfR35.h"

#include <memory>

namespace Vtl15 {

class Vtl15IefFolderSizeFilter;

// The files handler of an R35-family card read as a drive or folder: directory change and list,
// block reads, removal, the disk size (geometry and quotas from the identification file, the
// points' use measured on the card) and the log update, all inside the card's folder tree.
// Runs on the transfer commander's thread.
class Vtl15CcfR35Card : public Vtl15IcfR35
{
    Q_OBJECT

public:
    // The card read block: what the card link's capabilities give.
    static constexpr quint32 kCardBlockSizeBytes = 4096;

    // unit: where the card is; the present unit of the transfer side when null.
    explicit Vtl15CcfR35Card(std::shared_ptr<const Vtl15IefCardUnit> unit = nullptr,
                             QObject* parent = nullptr);
    ~Vtl15CcfR35Card() override = default;

    // The reader of this model's identification file; each model's card files handler gives its
    // own. Stateless, any thread.
    virtual const Vtl15CefR35IdentificationFile& identificationFile() const
    {
        return m_identification;
    }

    // Directory change and list, file read and remove, disk size, log update; not disk format.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status directoryChange(Vtl15Imo& operation) override;
    Status directoryList(Vtl15Imo& operation) override;
    Status fileRead(Vtl15Imo& operation) override;
    Status fileRemove(Vtl15Imo& operation) override;
    Status diskSize(Vtl15Imo& operation) override;
    // Status_NotSupported: a card is not formatted from here.
    Status diskFormat(Vtl15Imo& operation) override;
    // Appends an erase line to the card's log for each point the operation names, in point order.
    Status logUpdate(Vtl15Imo& operation) override;

    Vtl15CefRnxCardController& cardController() { return m_card; }

    // Which entries of a point folder count as recorded data; null counts everything. Not owned.
    void setFolderSizeFilter(const Vtl15IefFolderSizeFilter* filter) { m_filter = filter; }

private:
    std::shared_ptr<const Vtl15IefCardUnit> m_unit;
    Vtl15CefRnxCardController m_card;
    Vtl15CefR35IdentificationFile m_identification;
    const Vtl15IefFolderSizeFilter* m_filter = nullptr;
};

} // namespace Vtl15
