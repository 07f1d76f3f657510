/*
 * Hands out one settings documents object per module name, built under a mutex at the first
 * request, so that later requests for the same name get the same pointer.
 */
#include "Vtl15CagR26SessionLinks.h"

#include "Vtl15CagR26SettingsDocuments.h"

#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15CagR26SessionLinks::Vtl15CagR26SessionLinks(Vtl15CagPresenterSettings* presenter)
    : m_presenter(presenter)
{
}

Vtl15CagR26SessionLinks::~Vtl15CagR26SessionLinks()
{
    // Only the installed object withdraws itself; if another one has been installed since, that
    // one stays in place.
    if (installed() == this)
        install(nullptr);
}

Vtl15IcsR26Documents* Vtl15CagR26SessionLinks::documents(const QString& moduleName)
{
    QMutexLocker locker(&m_mutex);
    std::unique_ptr<Vtl15CagR26SettingsDocuments>& documents = m_documents[moduleName];
    if (!documents)
        documents = std::make_unique<Vtl15CagR26SettingsDocuments>(moduleName, m_presenter);
    return documents.get();
}

void Vtl15CagR26SessionLinks::installForApplication()
{
    // Never destroyed: spoolers may still hold its documents while the process ends.
    static Vtl15CagR26SessionLinks* links = new Vtl15CagR26SessionLinks();
    install(links);
}

} // namespace Vtl15
