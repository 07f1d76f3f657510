/*
 * Brings norm data up to date by walking a chain of updaters kept per file name, each of which
 * lifts the data from one revision to a higher one. Registration refuses an updater that does not
 * raise the revision or that shares its source revision with another, and the update loop relies
 * on both rules: at each revision at most one updater fits.
 */
#include "NormUpdaterTracker.h"

#include "Norm.h"

#include <QtCore/QDebug>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>

namespace Vtl15 {

NormUpdaterTracker::NormUpdaterTracker(QObject* parent)
    : QObject(parent)
{
}

NormUpdaterTracker::~NormUpdaterTracker() = default;

NormUpdaterTracker* NormUpdaterTracker::instance()
{
    // The guarded pointer turns null when the tracker is deleted, so the next call creates a new
    // one instead of returning a dangling pointer.
    static QMutex mutex;
    static QPointer<NormUpdaterTracker> tracker;
    QMutexLocker locker(&mutex);
    if (tracker.isNull())
        tracker = new NormUpdaterTracker();
    return tracker.data();
}

bool NormUpdaterTracker::registerUpdater(const QString& fileName,
                                         std::shared_ptr<Norms::INormUpdater> updater)
{
    if (!updater || updater->targetRevision() <= updater->sourceRevision()) {
        qWarning() << "invalid norm updater revisions" << fileName;
        return false;
    }
    std::vector<std::shared_ptr<Norms::INormUpdater>>& updaters = m_updaters[fileName];
    for (const auto& registered : updaters) {
        if (registered->sourceRevision() == updater->sourceRevision()) {
            qWarning() << "invalid norm updater revisions" << fileName;
            return false;
        }
    }
    updaters.push_back(std::move(updater));
    return true;
}

bool NormUpdaterTracker::update(const QString& fileName, Norms::NormData& data, bool& changed) const
{
    changed = false;
    const auto found = m_updaters.constFind(fileName);
    if (found == m_updaters.constEnd())
        return true;
    // Each step raises the revision, so the chain ends after at most one step per updater.
    for (std::size_t step = 0; step < found.value().size(); ++step) {
        // With updaters from 1 to 2 and from 2 to 4, data at revision 1 reaches 4 in two steps.
        // Data at revision 3 matches neither, stays as it is and still counts as success.
        const Norms::INormUpdater* next = nullptr;
        for (const auto& updater : found.value()) {
            if (updater->sourceRevision() == data.revision()) {
                next = updater.get();
                break;
            }
        }
        if (!next)
            return true;
        // The updater works on a copy, so one that fails halfway leaves data at the last complete
        // step. changed may then be true although the result is false.
        Norms::NormData updated = data;
        if (!next->update(updated)) {
            qWarning() << "norm update failed; file name:" << fileName
                       << "revision:" << data.revision();
            return false;
        }
        // The revision is set here from the updater's target, and the next pass searches by it.
        updated.setRevision(next->targetRevision());
        data = updated;
        changed = true;
    }
    return true;
}

bool NormUpdaterTracker::update(const QString& fileName, Norm& norm, bool& changed) const
{
    Norms::NormData data = norm.data();
    const bool ok = update(fileName, data, changed);
    // Written back after a failure too, so that the steps that succeeded before it are kept.
    norm.setData(data);
    return ok;
}

} // namespace Vtl15
