#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <memory>

namespace Vtl15 {

class Vtl15CagModuleFactory;
class Vtl15CpiMassStorage;
class Vtl15IcdRnx;

// What the download controllers ask of the user interface while they run on the import
// commander's thread: whether a screen that polls the analyzer over its link is open (live mode,
// control, analyzer settings), whether the present analyzer is recording (the live-mode
// presenter's status data) and the analyzer's clock as the settings presenter last read it, in
// UTC. Those objects belong to the GUI thread, so the GUI thread keeps copies of the three values
// (taken by refresh, every kRefreshIntervalMs while started) and the controllers read only the
// copies. The copies live in a shared block that the installed sources hold, so a controller
// never reads freed memory, whichever of the two is destroyed first.
//
// The other way, what a controller tells: its switches into and out of mass-storage mode become
// the mass-storage state of the import model, which the data-retrieval page follows to show the
// progress of a switched download and the transfer commander reads while it reconnects the
// switched analyzer.
class DownloadControllerSources : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 250;

    explicit DownloadControllerSources(QObject* parent = nullptr);
    ~DownloadControllerSources() override;

    // The program's instance: created with the application as parent, installed into the
    // download controllers of every installed module (their mass-storage switches reported to
    // the import presenter's model) and refreshed from then on.
    static void installForApplication(QObject* application);

    // Takes the present values (GUI thread).
    void refresh();
    void start();
    void stop();

    // Sets the controller's three sources to read the copies.
    void installInto(Vtl15IcdRnx& controller) const;
    // Installs into the download controller of every module of the factory whose controller is
    // one of the R18 to R82 family; answers how many.
    int installIntoModules(const Vtl15CagModuleFactory& factory) const;

    // Sets the state on each switch of the controller, on the controller's own thread, so the
    // state is right before the controller goes on (the change signal reaches the GUI thread
    // queued). Ends with the state object.
    static void reportMassStorage(Vtl15IcdRnx& controller, Vtl15CpiMassStorage& state);
    // reportMassStorage for the download controller of every module of the factory that has
    // one of the R18 to R82 family; answers how many.
    static int reportMassStorageOfModules(const Vtl15CagModuleFactory& factory,
                                          Vtl15CpiMassStorage& state);

    // The copies, from any thread. Without a clock read yet the host's UTC time stands in.
    bool pollingScreensOpen() const;
    bool recordingRunning() const;
    QDateTime analyzerClock() const;

private:
    struct Copies;
    std::shared_ptr<Copies> m_copies;
    QTimer m_timer;
};

} // namespace Vtl15
