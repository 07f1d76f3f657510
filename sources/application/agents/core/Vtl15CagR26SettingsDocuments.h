#pragma once

#include "Vtl15CasR26.h"
#include "Vtl15IcsR26Documents.h"

#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15CagPresenterSettings;

// The settings documents of the R26 sessions: the settings presenter's edited and analyzer
// documents, filled and read through the R26 settings adapter of one module.
//
// Threads: the sessions call it on the transfer commander's thread, the documents belong to the
// presenter's (GUI) thread. Every call is therefore carried out on the presenter's thread, and the
// caller waits for it at most kDocumentsWaitMs; a call made on that thread itself runs at once.
// A call that is not carried out in time leaves the caller's values unchanged (readAnalyzer
// gives Status_TimedOut) and may still reach the documents later.
class Vtl15CagR26SettingsDocuments final : public Vtl15IcsR26Documents
{
public:
    static constexpr int kDocumentsWaitMs = 10000;

    // moduleName: the model the points are converted for; presenter: not owned, must outlive this
    // object; null takes the application's presenter.
    explicit Vtl15CagR26SettingsDocuments(const QString& moduleName,
                                          Vtl15CagPresenterSettings* presenter = nullptr);
    Vtl15CagR26SettingsDocuments(const Vtl15CagR26SettingsDocuments&) = delete;
    Vtl15CagR26SettingsDocuments& operator=(const Vtl15CagR26SettingsDocuments&) = delete;
    ~Vtl15CagR26SettingsDocuments() override = default;

    void writeAnalyzer(int document, const Vtl15CmsR26Analyzer& analyzer) override;
    Status readAnalyzer(int document, Vtl15CmsR26Analyzer& analyzer) override;
    void setLoaded(int document) override;
    void writeTime(int document, const Vtl15CmsDateTime& time) override;
    void readTime(int document, Vtl15CmsDateTime& time) override;
    void writeClampsOrientation(int document,
                                const Vtl15CmsR26ClampsOrientation& orientation) override;
    void readClampsOrientation(int document, Vtl15CmsR26ClampsOrientation& orientation) override;
    void readControl(int document, Vtl15CmsR26RegistrationEnable& enable) override;

private:
    // Runs work on the presenter's thread; false when it did not end in time. work must hold
    // everything it touches by value: after a time-out it may still run.
    bool onDocumentsThread(const std::function<void()>& work) const;

    Vtl15CagPresenterSettings* m_presenter = nullptr;
    Vtl15CasR26 m_adapter;
};

} // namespace Vtl15
