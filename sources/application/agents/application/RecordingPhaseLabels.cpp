/*
 * Chooses between line-to-line and plain channel labels from the mains system of the recording.
 * The namer calls back with just a channel and a measure type, so the mains system is added from a
 * process-wide atomic. Calls on the application's thread refresh that value from the settings, and
 * calls on other threads read what was last stored.
 */
#include "RecordingPhaseLabels.h"

#include "SharedUtilities.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Mains.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <atomic>

namespace Vtl15 {
namespace RecordingPhaseLabels {
namespace {

// No mains system read yet: the plain labels.
constexpr int kNoMains = 255;
std::atomic<int> g_recordingMains{kNoMains};

quint8 recordingMains()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread()) {
        g_recordingMains.store(Vtl15CagPresenterSettings::instance()
                                   ->recordingMeasurementPoint()
                                   .general()
                                   .mainsType(),
                               std::memory_order_relaxed);
    }
    // Relaxed order is enough, as no other data depends on this number. A worker that asks before
    // the first refresh gets 255.
    return quint8(g_recordingMains.load(std::memory_order_relaxed));
}

QString recordingLabel(quint8 channel, quint8 measureType)
{
    return label(channel, measureType, recordingMains());
}

} // namespace

QString label(quint8 channel, quint8 measureType, quint8 mainsType)
{
    if (isLineToLineMains(mainsType) && Vtl15CpsGeneral::voltageMeasures().contains(measureType)) {
        const QByteArray lineToLine = phaseLabel(channel, measureType, mainsType);
        // An empty result means there is no line-to-line name for this channel, which then falls
        // through to the plain label.
        if (!lineToLine.isEmpty())
            return QString::fromLatin1(lineToLine);
    }
    return Vtl15CegValueTypeNamer::plainPhaseLabel(channel);
}

void install()
{
    Vtl15CegValueTypeNamer::setPhaseLabelFunction(&recordingLabel);
}

} // namespace RecordingPhaseLabels
} // namespace Vtl15
