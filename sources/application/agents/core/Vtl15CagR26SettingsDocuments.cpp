/*
 * Moves analyzer settings, time, clamps orientation and registration control between the caller's
 * records and the presenter's documents. Each transfer is packed into a function that
 * onDocumentsThread runs on the presenter's thread while the caller waits. A write captures a copy
 * of the caller's record; a read fills a shared copy and assigns it back only after the work has
 * ended. The directions swap names here: a write calls a read method of the adapter, and a read
 * calls a write method.
 */
#include "Vtl15CagR26SettingsDocuments.h"

#include "Vtl15CagPresenterSettings.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26RegistrationEnable.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <memory>
#include <utility>

namespace Vtl15 {

namespace {

Vtl15CagPresenterSettings* presenterOrDefault(Vtl15CagPresenterSettings* presenter)
{
    return presenter ? presenter : Vtl15CagPresenterSettings::instance();
}

} // namespace

// The adapter is given m_presenter, not the parameter, so it gets the resolved one; this needs
// m_presenter declared before m_adapter.
Vtl15CagR26SettingsDocuments::Vtl15CagR26SettingsDocuments(const QString& moduleName,
                                                           Vtl15CagPresenterSettings* presenter)
    : m_presenter(presenterOrDefault(presenter))
    , m_adapter(moduleName, m_presenter)
{
}

bool Vtl15CagR26SettingsDocuments::onDocumentsThread(const std::function<void()>& work) const
{
    if (m_presenter == nullptr) {
        qWarning() << "settings documents not found";
        return false;
    }
    // Queueing here would make the thread wait for a call that only its own event loop can start,
    // so the work runs directly.
    if (m_presenter->thread() == QThread::currentThread()) {
        work();
        return true;
    }
    // Shared with the queued call, which may outlive this wait.
    auto done = std::make_shared<QSemaphore>(0);
    // Both captures are copies, so a call that starts after the time-out still finds them. The
    // work's this pointer is no copy: the object must exist until then.
    QMetaObject::invokeMethod(
        m_presenter,
        [done, work] {
            work();
            done->release();
        },
        Qt::QueuedConnection);
    if (done->tryAcquire(1, kDocumentsWaitMs))
        return true;
    qWarning() << "settings documents did not answer in time";
    return false;
}

void Vtl15CagR26SettingsDocuments::writeAnalyzer(int document, const Vtl15CmsR26Analyzer& analyzer)
{
    onDocumentsThread([this, document, analyzer] { m_adapter.read(document, analyzer); });
}

Status Vtl15CagR26SettingsDocuments::readAnalyzer(int document, Vtl15CmsR26Analyzer& analyzer)
{
    // The record is filled as a copy: a failed conversion leaves the caller's unchanged.
    auto result = std::make_shared<std::pair<Status, Vtl15CmsR26Analyzer>>(Status_NotSet, analyzer);
    // A missing presenter gives Status_TimedOut too, since onDocumentsThread returns false for
    // both.
    if (!onDocumentsThread([this, document, result] {
            result->first = m_adapter.write(document, result->second);
        }))
        return Status_TimedOut;
    if (result->first == Status_Ok)
        analyzer = result->second;
    return result->first;
}

void Vtl15CagR26SettingsDocuments::setLoaded(int document)
{
    // The loaded flag is the one part of a document any thread may use.
    if (m_presenter != nullptr)
        m_presenter->settings(document).setLoaded(true);
}

void Vtl15CagR26SettingsDocuments::writeTime(int document, const Vtl15CmsDateTime& time)
{
    onDocumentsThread([this, document, time] { m_adapter.readTime(document, time); });
}

void Vtl15CagR26SettingsDocuments::readTime(int document, Vtl15CmsDateTime& time)
{
    // If the wait ends early, the queued call keeps this copy alive and writes there, not into the
    // caller's variable, which may be gone.
    auto result = std::make_shared<Vtl15CmsDateTime>(time);
    if (onDocumentsThread([this, document, result] { m_adapter.writeTime(document, *result); }))
        time = *result;
}

void Vtl15CagR26SettingsDocuments::writeClampsOrientation(
    int document, const Vtl15CmsR26ClampsOrientation& orientation)
{
    onDocumentsThread(
        [this, document, orientation] { m_adapter.readClampsOrientation(document, orientation); });
}

void Vtl15CagR26SettingsDocuments::readClampsOrientation(int document,
                                                         Vtl15CmsR26ClampsOrientation& orientation)
{
    auto result = std::make_shared<Vtl15CmsR26ClampsOrientation>(orientation);
    if (onDocumentsThread(
            [this, document, result] { m_adapter.writeClampsOrientation(document, *result); }))
        orientation = *result;
}

void Vtl15CagR26SettingsDocuments::readControl(int document, Vtl15CmsR26RegistrationEnable& enable)
{
    auto result = std::make_shared<Vtl15CmsR26RegistrationEnable>(enable);
    if (onDocumentsThread([this, document, result] { m_adapter.writeControl(document, *result); }))
        enable = *result;
}

} // namespace Vtl15
