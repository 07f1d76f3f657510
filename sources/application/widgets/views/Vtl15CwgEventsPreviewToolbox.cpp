#include "Vtl15CwgEventsPreviewToolbox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 207;
constexpr int kFormHeight = 83;
constexpr int kGroupSpacing = 5;
constexpr int kIconSizePx = 24;

QToolButton* toolButton(QWidget* parent, const char* objectName, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kIconSizePx, kIconSizePx));
    button->setCheckable(false);
    button->setAutoExclusive(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QAction* action(QWidget* parent, const char* icon)
{
    return new QAction(QIcon(QLatin1String(icon)), QString(), parent);
}

} // namespace

Vtl15CwgEventsPreviewToolbox::Vtl15CwgEventsPreviewToolbox(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgEventsPreviewToolbox"));
    resize(kFormWidth, kFormHeight);
    setStyleSheet(QString());
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    m_group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(m_group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(kGroupSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    m_reportButton = toolButton(m_group, "toolButton_Report",
                                ":/pixmaps/dialogs/generals/icon_generate_report.png");
    m_plotButton =
        toolButton(m_group, "toolButton_Plot", ":/pixmaps/dialogs/generals/icon_generate_plot.png");
    grid->addWidget(m_reportButton, 0, 0);
    grid->addWidget(m_plotButton, 0, 1);
    auto* line = new QFrame(m_group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 2);
    m_newWindow = new QCheckBox(m_group);
    m_newWindow->setObjectName(QStringLiteral("checkBox_newWindow"));
    grid->addWidget(m_newWindow, 2, 0, 1, 2);
    outer->addWidget(m_group, 0, 0);

    m_valueDuration = action(m_plotButton, ":/pixmaps/modules/analysis/menu/level.png");
    m_ansiCbema = action(m_plotButton, ":/pixmaps/modules/analysis/menu/icon_plot_ansi_cbema.png");
    m_waveform = action(m_plotButton, ":/pixmaps/modules/analysis/menu/timeplot.png");
    m_userReport = action(m_reportButton, ":/pixmaps/modules/analysis/menu/report.png");
    m_plotButton->addAction(m_valueDuration);
    m_plotButton->addAction(m_ansiCbema);
    m_plotButton->addAction(m_waveform);
    m_reportButton->addAction(m_userReport);
    retranslate();
    connect(m_valueDuration, &QAction::triggered, this,
            &Vtl15CwgEventsPreviewToolbox::signalShowLevelPeriod);
    connect(m_ansiCbema, &QAction::triggered, this,
            &Vtl15CwgEventsPreviewToolbox::signalShowAnsiCbema);
    connect(m_waveform, &QAction::triggered, this, &Vtl15CwgEventsPreviewToolbox::signalShowPlot);
    connect(m_userReport, &QAction::triggered, this,
            &Vtl15CwgEventsPreviewToolbox::signalReportUser);
}

Vtl15CwgEventsPreviewToolbox::~Vtl15CwgEventsPreviewToolbox() = default;

void Vtl15CwgEventsPreviewToolbox::retranslate()
{
    if (!m_group)
        return;
    m_group->setTitle(
        QCoreApplication::translate("Vtl15CwgEventsPreviewToolbox", "Reports and plots"));
    m_reportButton->setText(QCoreApplication::translate("Vtl15CwgEventsPreviewToolbox", "Reports"));
    m_plotButton->setText(QCoreApplication::translate("Vtl15CwgEventsPreviewToolbox", "Plots"));
    m_newWindow->setText(
        QCoreApplication::translate("Vtl15CwgEventsPreviewToolbox", "Open in new window"));
    if (!m_valueDuration)
        return;
    m_valueDuration->setShortcut(QKeySequence(tr("Alt+T")));
    m_ansiCbema->setShortcut(QKeySequence(tr("Alt+Shift+T")));
    m_waveform->setShortcut(QKeySequence(tr("Alt+O")));
    m_userReport->setShortcut(QKeySequence(tr("Alt+U")));
    m_valueDuration->setText(tr("Value/duration"));
    m_ansiCbema->setText(tr("ANSI/CBEMA"));
    m_waveform->setText(tr("Waveform"));
    m_userReport->setText(tr("User report"));
}

void Vtl15CwgEventsPreviewToolbox::updatePlotButton()
{
    m_plotButton->setEnabled(m_valueDuration->isEnabled() || m_ansiCbema->isEnabled()
                             || m_waveform->isEnabled());
}

void Vtl15CwgEventsPreviewToolbox::setValueDurationEnabled(bool enabled)
{
    m_valueDuration->setEnabled(enabled);
    updatePlotButton();
}

void Vtl15CwgEventsPreviewToolbox::setAnsiCbemaEnabled(bool enabled)
{
    m_ansiCbema->setEnabled(enabled);
    updatePlotButton();
}

void Vtl15CwgEventsPreviewToolbox::setWaveformEnabled(bool enabled)
{
    m_waveform->setEnabled(enabled);
    updatePlotButton();
}

void Vtl15CwgEventsPreviewToolbox::setUserReportEnabled(bool enabled)
{
    m_userReport->setEnabled(enabled);
    m_reportButton->setEnabled(enabled);
}

bool Vtl15CwgEventsPreviewToolbox::isNewWindow() const
{
    return m_newWindow->isChecked();
}

void Vtl15CwgEventsPreviewToolbox::setNewWindow(bool newWindow)
{
    m_newWindow->setChecked(newWindow);
}

} // namespace Vtl15
