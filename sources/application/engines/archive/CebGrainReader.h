#pragma once

#include "CebBirchReader.h"
#include "IebGrainReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <array>
#include <functional>

namespace Vtl15 {

class Vtl15IeaArchiver;

// Grain index of an archive: one key-ordered index per populated level, found through the
// caller's naming of the level entries. Levels without an entry are absent. One thread.
class CebGrainReader final : public IebGrainReader
{
public:
    static constexpr int kLevels = 64;
    using LevelNaming = std::function<QString(int level)>;

    // Opens the entry of every level that exists; nothing is read until attach.
    CebGrainReader(const Vtl15IeaArchiver& archive, const LevelNaming& naming);
    ~CebGrainReader() override = default;

    // attach/detach of every present level; Status_OperationError at the first failure.
    Status attach() override;
    Status detach() override;
    QVector<quint64> keys(quint64 from, quint64 to, int finestLevel, int coarsestLevel) override;

    // The reader of a level, or null when the level has no entry.
    QSharedPointer<CebBirchReader> level(int level) const;

    // Room reserved for the keys of one query.
    static constexpr int kReservedKeys = 1000;

private:
    std::array<QSharedPointer<CebBirchReader>, kLevels> m_levels;
};

} // namespace Vtl15
