#include "DownloadControllerSources.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15IcdRnx.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <atomic>

namespace Vtl15 {

struct DownloadControllerSources::Copies
{
    std::atomic<bool> screensOpen{false};
    std::atomic<bool> recording{false};
    mutable QMutex clockMutex;
    QDateTime clock;

    QDateTime clockCopy() const
    {
        QMutexLocker lock(&clockMutex);
        return clock.isValid() ? clock : QDateTime::currentDateTimeUtc();
    }
};

DownloadControllerSources::DownloadControllerSources(QObject* parent)
    : QObject(parent)
    , m_copies(std::make_shared<Copies>())
{
    m_timer.setInterval(kRefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadControllerSources::refresh);
}

DownloadControllerSources::~DownloadControllerSources() = default;

void DownloadControllerSources::installForApplication(QObject* application)
{
    auto* sources = new DownloadControllerSources(application);
    sources->refresh();
    sources->installIntoModules(*Vtl15CagModuleFactory::instance());
    sources->start();
}

void DownloadControllerSources::refresh()
{
    m_copies->screensOpen.store(Vtl15CagUserInterface::instance()->isAnalyzerScreenOpen());
    m_copies->recording.store(
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().isRecording());
    const QDateTime clock =
        Vtl15CagPresenterSettings::instance()->timeDateTime().analyzerUtcDateTime();
    QMutexLocker lock(&m_copies->clockMutex);
    m_copies->clock = clock;
}

void DownloadControllerSources::start()
{
    m_timer.start();
}

void DownloadControllerSources::stop()
{
    m_timer.stop();
}

void DownloadControllerSources::installInto(Vtl15IcdRnx& controller) const
{
    const std::shared_ptr<Copies> copies = m_copies;
    controller.setPollingScreensOpen([copies] { return copies->screensOpen.load(); });
    controller.setRecordingRunning([copies] { return copies->recording.load(); });
    controller.setAnalyzerClock([copies] { return copies->clockCopy(); });
}

int DownloadControllerSources::installIntoModules(const Vtl15CagModuleFactory& factory) const
{
    int installed = 0;
    for (Vtl15IcgMainModule* module : factory.modules()) {
        Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
        auto* controller =
            communicator ? dynamic_cast<Vtl15IcdRnx*>(communicator->documentController()) : nullptr;
        if (controller) {
            installInto(*controller);
            ++installed;
        }
    }
    return installed;
}

bool DownloadControllerSources::pollingScreensOpen() const
{
    return m_copies->screensOpen.load();
}

bool DownloadControllerSources::recordingRunning() const
{
    return m_copies->recording.load();
}

QDateTime DownloadControllerSources::analyzerClock() const
{
    return m_copies->clockCopy();
}

} // namespace Vtl15
