/*
 * Helpers for scripted runs that drive the program through its event loop and write result files.
 * postStep and waitMs both process events of the calling thread, so other handlers can run before
 * they return.
 */
#include "ScriptedRunSteps.h"

#include "SaveFileCommit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>

#include <functional>
#include <memory>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

namespace {

constexpr int kSuffixLength = 7; // ".oqtRxx"
constexpr int kCoarseFromMs = 2000;

} // namespace

void postStep(const std::function<void()>& step)
{
    // An empty step throws here, at the caller, instead of later inside the event loop.
    if (!step)
        throw std::bad_function_call();
    QTimer::singleShot(0, Qt::PreciseTimer, step);
    QCoreApplication::processEvents();
}

void waitMs(int ms)
{
    QCoreApplication::processEvents();
    // The timer's lambda shares the flag, so it stays valid even if this function is left early by
    // an exception.
    auto waiting = std::make_shared<bool>(true);
    QTimer::singleShot(ms, ms >= kCoarseFromMs ? Qt::CoarseTimer : Qt::PreciseTimer,
                       [waiting] { *waiting = false; });
    while (*waiting)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QString resultFilePath(const QString& outputPath, const QString& resultFileName)
{
    // The ending is cut by length, unchecked: "run.oqtR82" with "_a.txt" gives "run_a.txt". Paths
    // of 7 characters or fewer come back unchanged.
    if (outputPath.size() > kSuffixLength)
        return outputPath.left(outputPath.size() - kSuffixLength) + resultFileName;
    return outputPath;
}

bool writeResultFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
