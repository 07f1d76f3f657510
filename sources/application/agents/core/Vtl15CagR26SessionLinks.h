#pragma once

#include "Vtl15IcsR26SessionLinks.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <map>
#include <memory>

namespace Vtl15 {

class Vtl15CagPresenterSettings;
class Vtl15CagR26SettingsDocuments;

// The links of the R26 sessions to the settings presenter: one documents object per module,
// made on first use and kept as long as this object. Thread-safe.
class Vtl15CagR26SessionLinks final : public Vtl15IcsR26SessionLinks
{
public:
    // presenter: not owned, must outlive this object; null takes the application's presenter.
    explicit Vtl15CagR26SessionLinks(Vtl15CagPresenterSettings* presenter = nullptr);
    Vtl15CagR26SessionLinks(const Vtl15CagR26SessionLinks&) = delete;
    Vtl15CagR26SessionLinks& operator=(const Vtl15CagR26SessionLinks&) = delete;
    ~Vtl15CagR26SessionLinks() override;

    Vtl15IcsR26Documents* documents(const QString& moduleName) override;

    // Installs the application's links, which live until the process ends. Called once at
    // start-up, after the settings presenter exists and before the first R26 spooler is built.
    static void installForApplication();

private:
    Vtl15CagPresenterSettings* m_presenter = nullptr;
    QMutex m_mutex;
    std::map<QString, std::unique_ptr<Vtl15CagR26SettingsDocuments>> m_documents;
};

} // namespace Vtl15
