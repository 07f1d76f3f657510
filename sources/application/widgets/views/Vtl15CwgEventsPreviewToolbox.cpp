/*
 * Creates the actions of the two tool buttons, passes their triggers on as the widget's own
 * signals and keeps each button's enabled state in step with its actions. The constructor sets up
 * the form, then the actions, then their texts through retranslate(), and connects them last. The
 * enabling setters change an action first and derive the button's state from it afterwards.
 */
#include "Vtl15CwgEventsPreviewToolbox.h"

#include <QtWidgets/QAction>

namespace Vtl15 {

namespace {

// The text stays empty here because retranslate() supplies it; the parent button owns the action
// and deletes it.
QAction* action(QWidget* parent, const char* icon)
{
    return new QAction(QIcon(QLatin1String(icon)), QString(), parent);
}

} // namespace

Vtl15CwgEventsPreviewToolbox::Vtl15CwgEventsPreviewToolbox(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    // The menus' entries belong to their buttons; their texts are the class's own, not the form's.
    m_valueDuration = action(m_ui.toolButton_Plot, ":/pixmaps/modules/analysis/menu/level.png");
    m_ansiCbema =
        action(m_ui.toolButton_Plot, ":/pixmaps/modules/analysis/menu/icon_plot_ansi_cbema.png");
    m_waveform = action(m_ui.toolButton_Plot, ":/pixmaps/modules/analysis/menu/timeplot.png");
    m_userReport = action(m_ui.toolButton_Report, ":/pixmaps/modules/analysis/menu/report.png");
    // The order of these calls is the order of the entries on the button.
    m_ui.toolButton_Plot->addAction(m_valueDuration);
    m_ui.toolButton_Plot->addAction(m_ansiCbema);
    m_ui.toolButton_Plot->addAction(m_waveform);
    m_ui.toolButton_Report->addAction(m_userReport);
    retranslate();
    // Signal is connected to signal, and the names differ from the actions': value/duration goes
    // out as signalShowLevelPeriod, the waveform as signalShowPlot.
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
    // The form's pointers are null until setupUi() has run, and there is nothing to translate
    // before that.
    if (!m_ui.groupBox)
        return;
    m_ui.retranslateUi(this);
    // One pointer stands for all four: the constructor creates them together before its first call
    // of retranslate(). An action added later must be created before that call too.
    if (!m_valueDuration)
        return;
    // The key sequences pass through tr(), so a translation can change them; they are set again
    // with every language.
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
    // Read from the actions after the change. If only the waveform was enabled and is now
    // disabled, all three are false and the button goes grey.
    m_ui.toolButton_Plot->setEnabled(m_valueDuration->isEnabled() || m_ansiCbema->isEnabled()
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
    m_ui.toolButton_Report->setEnabled(enabled);
}

bool Vtl15CwgEventsPreviewToolbox::isNewWindow() const
{
    // The check box itself holds the state; there is no second copy to keep in step.
    return m_ui.checkBox_newWindow->isChecked();
}

void Vtl15CwgEventsPreviewToolbox::setNewWindow(bool newWindow)
{
    m_ui.checkBox_newWindow->setChecked(newWindow);
}

} // namespace Vtl15
