#include "Vtl15CdaImportProgress.h"

#include "Vtl15CagPresenterImport.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiProgressData.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimerEvent>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kUpdateIntervalMs = 1000;
constexpr float kPercentDone = 100.0f;
constexpr int kCaptionMinimumWidth = 120;

const char kCaptionStyle[] =
    "QLabel#label_received, QLabel#label_speed, QLabel#label_2 { background-color: #5c5d63; "
    "padding: 3px; border: none; color: #ffffff; font: bold 11px \"Tahoma\"; }\n"
    "QLabel#label_transfered, QLabel#label_dataRate, QLabel#label_ETA { color: #ffffff; "
    "font: bold 11px \"Tahoma\"; }";

QLabel* formLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(text);
    return label;
}

} // namespace

Vtl15CdaImportProgress::Vtl15CdaImportProgress(QWidget* parent)
    : Vtl15CdaImportProgress(Vtl15CagPresenterImport::instance()->importModel()->progressData(),
                             parent)
{
}

Vtl15CdaImportProgress::Vtl15CdaImportProgress(const Vtl15CpiProgressData& data, QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_data(data)
{
    setupForm();
    m_receivedWidget->setStyleSheet(QString::fromLatin1(kCaptionStyle));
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

void Vtl15CdaImportProgress::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CdaImportProgress"));
    resize(640, 140);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_import_data.png")));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));

    m_progressPage = new QWidget();
    m_progressPage->setObjectName(QStringLiteral("import_progress"));
    auto* progressLayout = new QVBoxLayout(m_progressPage);
    progressLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_receivedWidget = new QWidget(m_progressPage);
    m_receivedWidget->setObjectName(QStringLiteral("recievedWidget"));
    auto* grid = new QGridLayout(m_receivedWidget);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(9);
    grid->setContentsMargins(2, 2, 2, 2);
    m_labelReceived = formLabel(m_receivedWidget, "label_received");
    m_labelSpeed = formLabel(m_receivedWidget, "label_speed");
    m_labelEstimated = formLabel(m_receivedWidget, "label_2");
    for (QLabel* caption : {m_labelReceived, m_labelSpeed, m_labelEstimated})
        caption->setMinimumWidth(kCaptionMinimumWidth);
    m_labelTransfered = formLabel(m_receivedWidget, "label_transfered", QStringLiteral("@TEXT@"));
    m_labelTransfered->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    m_labelDataRate = formLabel(m_receivedWidget, "label_dataRate", QStringLiteral("@TEXT@"));
    m_labelEta = formLabel(m_receivedWidget, "label_ETA", QStringLiteral("@TEXT@"));
    auto* line = new QFrame(m_receivedWidget);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(m_labelReceived, 1, 1);
    grid->addWidget(m_labelTransfered, 1, 3);
    grid->addWidget(m_labelSpeed, 2, 1);
    grid->addWidget(m_labelDataRate, 2, 3);
    grid->addWidget(line, 4, 1, 1, 3);
    grid->addWidget(m_labelEstimated, 5, 1);
    grid->addWidget(m_labelEta, 5, 3);
    progressLayout->addWidget(m_receivedWidget);
    m_stack->addWidget(m_progressPage);

    m_switchPage = new QWidget();
    m_switchPage->setObjectName(QStringLiteral("switch_screen"));
    auto* switchLayout = new QVBoxLayout(m_switchPage);
    switchLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    switchLayout->setContentsMargins(0, 0, 0, 0);
    auto* switching = new QWidget(m_switchPage);
    switching->setObjectName(QStringLiteral("widget_switching"));
    auto* switchGrid = new QGridLayout(switching);
    switchGrid->setObjectName(QStringLiteral("gridLayout"));
    switchGrid->setContentsMargins(2, 2, 2, 2);
    QLabel* picture = formLabel(switching, "label");
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pixmaps/dialogs/connection/dialog_switch_analyzer_mode.png")));
    m_labelSwitching = formLabel(switching, "label_transfered_2");
    m_labelSwitching->setAlignment(Qt::AlignCenter);
    switchGrid->addWidget(picture, 0, 1, 2, 1);
    switchGrid->addWidget(m_labelSwitching, 0, 2, 2, 1);
    switchLayout->addWidget(switching);
    m_stack->addWidget(m_switchPage);

    outer->addWidget(m_stack);
    retranslate();
}

void Vtl15CdaImportProgress::retranslate()
{
    if (!m_labelReceived)
        return;
    setWindowTitle(tr("Importing data"));
    m_labelReceived->setText(tr("Received:"));
    m_labelSpeed->setText(tr("Speed:"));
    m_labelEstimated->setText(tr("Estimated time:"));
    m_labelSwitching->setText(tr("Switching communication mode ..."));
}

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
    m_labelTransfered->setText(QStringLiteral("%1 %2").arg(
        Vtl15CegByteSizeFormatter::number(bytes, 1), Vtl15CegByteSizeFormatter::unit(bytes)));
}

void Vtl15CdaImportProgress::setSpeed(quint64 bytesPerSecond)
{
    m_labelDataRate->setText(
        QStringLiteral("%1 %2/s").arg(Vtl15CegByteSizeFormatter::number(bytesPerSecond, 1),
                                      Vtl15CegByteSizeFormatter::unit(bytesPerSecond)));
}

void Vtl15CdaImportProgress::setRemaining(quint64 seconds)
{
    m_labelEta->setText(
        QStringLiteral("%1").arg(Vtl15CmtDateTimeSpan::fromSeconds(seconds).toString(
            Vtl15CmtDateTimeSpan::SpanFormat_Default)));
}

void Vtl15CdaImportProgress::updatePage()
{
    const float percent = m_data.percent();
    const bool atAnEnd = percent == 0.0f || percent == kPercentDone;
    m_stack->setCurrentWidget(m_switchingMode && atAnEnd ? m_switchPage : m_progressPage);
}

void Vtl15CdaImportProgress::slotUpdateSpeedAndETA()
{
    const float percent = m_data.percent();
    if (percent == kPercentDone)
        stopTimer();
    // A start in the future (the clock was set back) counts as no time elapsed.
    const qint64 secs = m_data.startTime().secsTo(QDateTime::currentDateTime());
    const quint32 elapsed = secs > 0 ? quint32(qMin<qint64>(secs, 0xFFFFFFFF)) : 0;
    const quint64 speed = elapsed == 0 ? 0 : m_data.receivedBytes() / elapsed;
    // The elapsed time extrapolated over the remaining percentage; a percentage outside
    // (0, 100], or not a number, gives no estimate rather than a wrapped count.
    quint64 remaining = 0;
    if (percent > 0.0f && percent <= kPercentDone) {
        const float estimate = float(elapsed) * (kPercentDone - percent) / percent;
        remaining = quint64(estimate);
    }
    setSpeed(speed);
    setRemaining(remaining);
}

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
    event->ignore();
    stopTimer();
    emit signalAbort();
}

} // namespace Vtl15
