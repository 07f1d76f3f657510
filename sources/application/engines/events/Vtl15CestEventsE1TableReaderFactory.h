#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestEventsReader;

// Builds the events reader of an archive: the storage reader over its event entries, attached,
// or the empty reader when the entries cannot be read. The key list and the reactive-power
// method come from the recording's settings, which the creator reads (the settings providers
// sit above the event storage). The archive is not owned and must outlive the readers.
class Vtl15CestEventsE1TableReaderFactory
{
public:
    // keys: the recording's event measures, in the order the event index counts them.
    Vtl15CestEventsE1TableReaderFactory(const Vtl15IeaArchiver& archive,
                                        const QVector<Vtl15CmgValueMacroType>& keys,
                                        int passivePowerMethod = 0);
    virtual ~Vtl15CestEventsE1TableReaderFactory() = default;

    // The attached storage reader over the range; the empty reader ("pEventsReader->attach()
    // failed, returning empty") when it cannot attach. Never null.
    std::unique_ptr<Vtl15IestEventsReader> create(const Vtl15CmtDateTimeRange& range) const;
    // The reader over the recording range of the archive's "metaConfig"; null when that entry
    // cannot be read or is of another archive version ("invalid archive version").
    std::unique_ptr<Vtl15IestEventsReader> create() const;

private:
    const Vtl15IeaArchiver& m_archive;
    QVector<Vtl15CmgValueMacroType> m_keys;
    int m_passivePowerMethod = 0;
};

} // namespace Vtl15
