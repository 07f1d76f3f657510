#pragma once

#include "Vtl15CmgFileInfo.h"
#include "Vtl15Imo.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace Vtl15 {

// Lists the analyzer's current directory; the driver fills the entries.
class Vtl15CmotDirectoryList final : public Vtl15Imo
{
public:
    Vtl15CmotDirectoryList() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotDirectoryList(*this); }
    Operation type() const override { return Operation_DirectoryList; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotDirectoryList& other) const;

    const QList<Vtl15CmgFileInfo>& entries() const { return m_entries; }
    void setEntries(const QList<Vtl15CmgFileInfo>& entries) { m_entries = entries; }

    // The file-name part of every directory entry, in list order.
    QStringList directoryNames() const;

private:
    QList<Vtl15CmgFileInfo> m_entries;
};

} // namespace Vtl15
