#pragma once

#include "INormUpdater.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Vtl15 {

class Norm;

// Process-wide register of the norm updaters, by norm file name: brings a norm read from a
// recording or a user file to the current revision of its family. Created on first use through
// instance(); registration and updates happen on one thread (the GUI thread at start-up), an
// update only reads the register.
class NormUpdaterTracker final : public QObject
{
    Q_OBJECT

public:
    explicit NormUpdaterTracker(QObject* parent = nullptr);
    ~NormUpdaterTracker() override;

    // The one tracker of the process, created on the first call (a static mutex guards the
    // creation, a guarded pointer holds the object); never null.
    static NormUpdaterTracker* instance();

    // Registers an updater for a file name. An updater whose target revision is not above its
    // source revision would never end a chain of updates and is refused with the warning
    // "invalid norm updater revisions"; so is a second updater from the same source revision.
    bool registerUpdater(const QString& fileName, std::shared_ptr<Norms::INormUpdater> updater);

    // Applies the updaters registered for the file name whose source revision equals the
    // norm's revision, one after another, until none applies. changed tells whether any
    // applied. False when an update fails; the norm then keeps the last revision reached.
    bool update(const QString& fileName, Norms::NormData& data, bool& changed) const;
    bool update(const QString& fileName, Norm& norm, bool& changed) const;

private:
    QMap<QString, std::vector<std::shared_ptr<Norms::INormUpdater>>> m_updaters;
};

} // namespace Vtl15
