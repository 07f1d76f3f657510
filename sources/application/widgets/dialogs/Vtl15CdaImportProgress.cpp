/*
 * Shows the state of a running transfer from a progress object it only reads. A one-second timer
 * recomputes speed and remaining time, while the byte count changes only when the owner calls
 * refreshReceived. Both the owner's calls and the transfer percentage decide which of two pages is
 * visible.
 */
#include "Vtl15CdaImportProgress.h"

#include "Vtl15CagPresenterImport.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiProgressData.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimerEvent>
#include <QtGui/QCloseEvent>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kUpdateIntervalMs = 1000;
constexpr float kPercentDone = 100.0f;

} // namespace

Vtl15CdaImportProgress::Vtl15CdaImportProgress(QWidget* parent)
    : Vtl15CdaImportProgress(Vtl15CagPresenterImport::instance()->importModel()->progressData(),
                             parent)
{
}

// Only a reference to data is kept, and the first read follows at once in updatePage.
Vtl15CdaImportProgress::Vtl15CdaImportProgress(const Vtl15CpiProgressData& data, QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_data(data)
{
    m_ui.setupUi(this);
    setReceived(0);
    setSpeed(0);
    setRemaining(0);
    updatePage();
    m_timerId = startTimer(kUpdateIntervalMs, Qt::CoarseTimer);
}

Vtl15CdaImportProgress::~Vtl15CdaImportProgress()
{
    stopTimer();
}

void Vtl15CdaImportProgress::retranslate()
{
    // The base may ask before the form is built.
    if (m_ui.label_received == nullptr)
        return;
    m_ui.retranslateUi(this);
}

// The page is chosen again at once, without waiting for the next received bytes.
void Vtl15CdaImportProgress::setSwitchingMode(bool switchingMode)
{
    m_switchingMode = switchingMode;
    setModal(false);
    updatePage();
}

void Vtl15CdaImportProgress::refreshReceived()
{
    setReceived(m_data.receivedBytes());
    updatePage();
}

void Vtl15CdaImportProgress::setReceived(quint64 bytes)
{
    m_ui.label_transfered->setText(QStringLiteral("%1 %2").arg(
        Vtl15CegByteSizeFormatter::number(bytes, 1), Vtl15CegByteSizeFormatter::unit(bytes)));
}

void Vtl15CdaImportProgress::setSpeed(quint64 bytesPerSecond)
{
    m_ui.label_dataRate->setText(
        QStringLiteral("%1 %2/s").arg(Vtl15CegByteSizeFormatter::number(bytesPerSecond, 1),
                                      Vtl15CegByteSizeFormatter::unit(bytesPerSecond)));
}

void Vtl15CdaImportProgress::setRemaining(quint64 seconds)
{
    m_ui.label_ETA->setText(
        QStringLiteral("%1").arg(Vtl15CmtDateTimeSpan::fromSeconds(seconds).toString(
            Vtl15CmtDateTimeSpan::SpanFormat_Default)));
}

// The switching page needs both the flag and a percentage of exactly 0 or 100. With the flag set
// at 40 percent the progress page still shows.
void Vtl15CdaImportProgress::updatePage()
{
    const float percent = m_data.percent();
    const bool atAnEnd = percent == 0.0f || percent == kPercentDone;
    m_ui.stackedWidget->setCurrentWidget(m_switchingMode && atAnEnd ? m_ui.switch_screen
                                                                    : m_ui.import_progress);
}

void Vtl15CdaImportProgress::slotUpdateSpeedAndETA()
{
    const float percent = m_data.percent();
    // The timer stops at 100 percent, but this last pass still runs on, so the final speed and a
    // remaining time of 0 are displayed.
    if (percent == kPercentDone)
        stopTimer();
    // A start in the future (the clock was set back) counts as no time elapsed.
    const qint64 secs = m_data.startTime().secsTo(QDateTime::currentDateTime());
    const quint32 elapsed = secs > 0 ? quint32(qMin<qint64>(secs, 0xFFFFFFFF)) : 0;
    // Average speed since the start, in whole bytes: 6000000 bytes in 30 seconds give 200000. Zero
    // elapsed seconds would divide by zero.
    const quint64 speed = elapsed == 0 ? 0 : m_data.receivedBytes() / elapsed;
    // The elapsed time extrapolated over the remaining percentage; a percentage outside
    // (0, 100], or not a number, gives no estimate rather than a wrapped count.
    quint64 remaining = 0;
    if (percent > 0.0f && percent <= kPercentDone) {
        // At 25 percent after 30 seconds this gives 30 * 75 / 25 = 90 seconds.
        const float estimate = float(elapsed) * (kPercentDone - percent) / percent;
        remaining = quint64(estimate);
    }
    setSpeed(speed);
    setRemaining(remaining);
}

// The zeroed id marks the timer as stopped, so the 100 percent pass, the close and the destructor
// may each call this in any order.
void Vtl15CdaImportProgress::stopTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void Vtl15CdaImportProgress::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event)
    slotUpdateSpeedAndETA();
}

void Vtl15CdaImportProgress::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open until the owner reacts to the signal. The figures
    // for speed and time freeze, as nothing here starts the timer again.
    event->ignore();
    stopTimer();
    emit signalAbort();
}

} // namespace Vtl15
