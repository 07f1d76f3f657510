#pragma once

#include "RamSortingCache.h"
#include "Vtl15IestRowReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

// Presents several row readers as one time-ordered row sequence held in memory: the union of
// their time stamps, where sources without a row flag share their equal time stamps (the source
// first registered in the cache keeps them) and flagged sources list each of theirs. Each position tells which
// source the row comes from. The lists live in the shared cache, built once per combination of
// sources. Positioning bisects the lists, which are in time order. The sources are not owned; they and the cache's registered readers must outlive the
// reader. Stands on no row until it is positioned; on one thread.
class RamSortingDateTimeReader final : public Vtl15IestRowReader
{
public:
    // onBuild is called once, only when the list is not yet in the cache.
    RamSortingDateTimeReader(const QVector<Vtl15IestRowReader*>& sources,
                             QSharedPointer<RamSortingCache> cache,
                             const std::function<void()>& onBuild = std::function<void()>());

    // 0, a zero span and flag 0 before the first positioning.
    qint64 storedSize() const override;
    Status open() override;
    Status close() override;
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekIndex(quint32 index) override;
    Vtl15CmtDateTime previous() override;
    Vtl15CmtDateTime next() override;
    Vtl15CmtDateTime advance() override;
    qint64 currentIndex() const override;
    Vtl15CmtDateTime current() const override;
    Vtl15CmtDateTimeSpan currentSpan() const override;
    qint64 countInRange(const Vtl15CmtDateTimeRange& range) const override;
    quint8 rowFlag() const override;
    QString className() const override;

    qint64 count() const { return m_count; }
    // The source row reader of the current row (null before the first positioning).
    Vtl15IestRowReader* currentSource() const { return m_currentSource; }

private:
    const RamSortingCache::List& build(const std::function<void()>& onBuild);
    Vtl15CmtDateTime moveTo(qint64 index);
    Vtl15CmtDateTime lastTime() const;

    Vtl15IestRowReader* m_currentSource = nullptr;
    qint64 m_currentIndex = 0;
    const RamSortingCache::List* m_list = nullptr;
    QVector<Vtl15IestRowReader*> m_sources;
    qint64 m_count = 0;
    QSharedPointer<RamSortingCache> m_cache;
};

} // namespace Vtl15
