#include "Vtl15IegProgress.h"

#include "Vtl15CegProgressManager.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

namespace Vtl15 {

namespace {

struct TypeLook
{
    const char* text = nullptr;
    Qt::GlobalColor colour = Qt::black;
};

const Vtl15CmgMap<Vtl15IegProgress::ProgressType, TypeLook>& typeLooks()
{
    using P = Vtl15IegProgress;
    static const Vtl15CmgMap<P::ProgressType, TypeLook> table =
        Vtl15CmgMap<P::ProgressType, TypeLook>()
        << qMakePair(P::ProgressType_Loading,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Loading"), Qt::black})
        << qMakePair(P::ProgressType_Saving,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Saving"), Qt::black})
        << qMakePair(
               P::ProgressType_Generating,
               TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Generating"), Qt::black})
        << qMakePair(
               P::ProgressType_Processing,
               TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Processing"), Qt::black})
        << qMakePair(
               P::ProgressType_Formatting,
               TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Formatting"), Qt::black})
        << qMakePair(P::ProgressType_Sending,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Sending"), Qt::black})
        << qMakePair(P::ProgressType_Printing,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Printing"), Qt::black})
        << qMakePair(P::ProgressType_Importing,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Importing"), Qt::black})
        << qMakePair(P::ProgressType_ListingRecordings,
                     TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "Listing recordings"),
                              Qt::black})
        << qMakePair(
               P::ProgressType_TddCalculation,
               TypeLook{QT_TRANSLATE_NOOP("Vtl15::Vtl15IegProgress", "TDD calculation"), Qt::red});
    return table;
}

} // namespace

// One announcement on its way to the GUI thread. done is released when the manager has taken it;
// completed lets later announcements see whether the GUI thread has caught up.
struct Vtl15IegProgress::HandOver
{
    QSemaphore done;
    std::atomic<bool> completed{false};
};

Vtl15IegProgress::Vtl15IegProgress(ProgressType type, uint priority)
    : QObject(nullptr)
    , m_type(type)
    , m_priority(priority)
    , m_manager(Vtl15CegProgressManager::instance())
{
    // Direct connections: the announcement is taken (or handed over) on the announcing thread,
    // where the object is alive and its state consistent.
    connect(
        this, &Vtl15IegProgress::signalRegister, this, [this] { announceRegister(); },
        Qt::DirectConnection);
    connect(
        this, &Vtl15IegProgress::signalUnregister, this, [this] { announceUnregister(); },
        Qt::DirectConnection);
    connect(
        this, &Vtl15IegProgress::signalUpdate, this, [this] { announceUpdate(); },
        Qt::DirectConnection);
}

Vtl15IegProgress::~Vtl15IegProgress()
{
    // A subclass that did not unregister would leave the manager with a lost entry (wait cursor
    // and locked views forever).
    if (m_registered)
        announceUnregister();
}

QPair<QString, QColor> Vtl15IegProgress::description() const
{
    const auto look = typeLooks().constFind(m_type);
    if (look == typeLooks().constEnd()) {
        qWarning() << "invalid type" << int(m_type);
        return qMakePair(QString(), QColor(Qt::black));
    }
    return qMakePair(QCoreApplication::translate("Vtl15::Vtl15IegProgress", look->text),
                     QColor(look->colour));
}

bool Vtl15IegProgress::onManagerThread() const
{
    return QThread::currentThread() == m_manager->thread();
}

void Vtl15IegProgress::announceRegister()
{
    if (m_registered)
        return;
    m_registered = true;
    if (onManagerThread()) {
        m_manager->slotRegister(this);
        return;
    }
    // Cancel is wired here, while this object certainly lives; the manager never touches it.
    connect(m_manager, &Vtl15CegProgressManager::signalActionCanceled, this,
            &Vtl15IegProgress::signalActionCanceled, Qt::UniqueConnection);
    const quint32 priority = m_priority;
    const Vtl15CegProgressManager::Announcement announcement =
        Vtl15CegProgressManager::announcementOf(*this);
    const Vtl15IegProgress* identity = this;
    handOver([identity, priority, announcement](Vtl15CegProgressManager* manager) {
        manager->applyRegister(identity, priority, announcement);
    });
}

void Vtl15IegProgress::announceUnregister()
{
    if (!m_registered)
        return;
    m_registered = false;
    if (onManagerThread()) {
        m_manager->slotUnregister(this);
        return;
    }
    disconnect(m_manager, &Vtl15CegProgressManager::signalActionCanceled, this,
               &Vtl15IegProgress::signalActionCanceled);
    // The address travels as an identifier only; the object may be gone when it arrives.
    const Vtl15IegProgress* identity = this;
    handOver([identity](Vtl15CegProgressManager* manager) { manager->applyUnregister(identity); });
}

void Vtl15IegProgress::announceUpdate()
{
    if (!m_registered)
        return;
    if (onManagerThread()) {
        m_manager->slotUpdate(this);
        return;
    }
    const Vtl15IegProgress* identity = this;
    const Vtl15CegProgressManager::Announcement announcement =
        Vtl15CegProgressManager::announcementOf(*this);
    handOver([identity, announcement](Vtl15CegProgressManager* manager) {
        manager->applyUpdate(identity, &announcement);
    });
}

void Vtl15IegProgress::handOver(std::function<void(Vtl15CegProgressManager*)> call)
{
    // When the previous hand-over is still waiting, the GUI thread is busy (or waits for this
    // thread): queue behind it without waiting again.
    const bool guiBehind = m_lastHandOver && !m_lastHandOver->completed.load();
    auto handOver = std::make_shared<HandOver>();
    m_lastHandOver = handOver;
    Vtl15CegProgressManager* manager = m_manager;
    QMetaObject::invokeMethod(
        manager,
        [manager, call = std::move(call), handOver] {
            call(manager);
            handOver->completed.store(true);
            handOver->done.release();
        },
        Qt::QueuedConnection);
    if (guiBehind)
        return;
    if (!handOver->done.tryAcquire(1, kHandOverTimeoutMs))
        qWarning() << "progress hand-over to the GUI thread timed out";
}

} // namespace Vtl15
