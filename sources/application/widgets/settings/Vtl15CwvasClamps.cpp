/*
 * Shows and sets the direction of the four current probes and names the probes in use. A
 * connection or a show of the page queues the reads, and their completion in onTaskCompleted
 * redraws the page. The widgets are filled from the presenter's documents: the orientation from
 * the local one, the clamps type and detected accessories from the remote one. The clamps type
 * found after a remote settings read decides whether the accessories are polled and what the
 * labels say.
 */
#include "Vtl15CwvasClamps.h"

#include "CommonRepresentationsClamps.h"
#include "GetAutomaticAccessories.h"
#include "GetClampsOrientationTelegram.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SetClampsOrientationTelegram.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IclUsage.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

// The row's position is also the index into m_labels and m_buttons and the number passed to
// accessoryName, so the order of the table must match all three.
struct WireRow
{
    Wire wire;
    const char* name;
};

// The four probes in column order.
const WireRow kWires[] = {
    {Wire_L1, "L1/A"},
    {Wire_L2, "L2/B"},
    {Wire_L3, "L3/C"},
    {Wire_N, "N"},
};

// Returns the presenter's own document by reference, so changes made through it are seen by the
// other users of that document.
Vtl15Cps& document(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

Vtl15CwvasClamps::Vtl15CwvasClamps(QWidget* parent)
    : Vtl15Iwvas(parent)
{
    m_ui.setupUi(this);
    // Puts the form's separately named widgets into the order of kWires, so that the loops below
    // can address a probe by its index.
    QLabel* const labels[4] = {m_ui.probe_l1_label, m_ui.probe_l2_label, m_ui.probe_l3_label,
                               m_ui.probe_n_label};
    QToolButton* const buttons[4] = {m_ui.tb_l1, m_ui.tb_l2, m_ui.tb_l3, m_ui.tb_n};
    std::copy(std::begin(labels), std::end(labels), std::begin(m_labels));
    std::copy(std::begin(buttons), std::end(buttons), std::begin(m_buttons));
    for (QToolButton* button : m_buttons)
        connect(button, SIGNAL(clicked(bool)), this, SLOT(slotSet(bool)));

    // Only the interval is set here; updateAccessoryPolling starts the timer once automatic clamps
    // are found.
    m_accessoryTimer.setInterval(kAccessoryPollMs);
    // The page is the context of both connections, so neither outlives it.
    connect(&m_accessoryTimer, &QTimer::timeout, this, &Vtl15CwvasClamps::pollAccessories);
    connect(&statusData(), &Vtl15CplStatusData::signalCurrentPointChanged, this,
            &Vtl15CwvasClamps::readSettings);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analyzer_configuration_Chapter3.html"));
}

Vtl15CwvasClamps::~Vtl15CwvasClamps()
{
    m_accessoryTimer.stop();
}

void Vtl15CwvasClamps::retranslate()
{
    // The form pointers are null until setupUi has run.
    if (!m_ui.groupBox)
        return;
    m_ui.retranslateUi(this);
    // The probe labels are in the previous language: empty until the next refresh fills them.
    for (QLabel* label : m_labels)
        label->clear();
}

void Vtl15CwvasClamps::onConnectionChanged(bool connected)
{
    // Kept up to date on a disconnect too, because pollAccessories and readSettings test it: a
    // timer tick that comes while disconnected queues nothing.
    m_analyzerConnected = connected;
    if (!connected)
        return;
    // Stays set until the remote settings read completes, where onTaskCompleted clears it.
    document(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(true);
    queueOperation(ReadRemoteSettingsTelegram());
    queueOperation(GetClampsOrientationTelegram());
}

void Vtl15CwvasClamps::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onConnectionChanged(isConnected());
    setFocus(Qt::OtherFocusReason);
}

// The argument is not needed: all four buttons are read on each click, so the whole orientation is
// stored, not just the probe clicked.
void Vtl15CwvasClamps::slotSet(bool)
{
    Vtl15CpsClampsOrientation& orientation =
        document(Vtl15CagPresenterSettings::SettingsSource_Local).clampsOrientation();
    for (int i = 0; i < 4; ++i)
        orientation.setOpposite(kWires[i].wire, m_buttons[i]->isChecked());
    // The document already holds the choice at this point, so it is kept there even without a
    // connection.
    if (!ensureConnected())
        return;
    // During a recording the user gets a message and no new orientation is sent.
    if (isRecording())
        Vtl15IdgMessages::exec(Message_ProbesWhileRecording);
    else
        queueOperation(SetClampsOrientationTelegram());
    // Queued in both cases. Its completion calls refresh, which redraws the buttons from the
    // document; a click alone changes a button's checked state but not its "Reversed" or "Default"
    // text.
    queueOperation(GetClampsOrientationTelegram());
    if (m_currentClampsType == kAutomaticClamps)
        queueOperation(GetAutomaticAccessories());
}

void Vtl15CwvasClamps::onTaskCompleted(const Vtl15CmgTask& task)
{
    switch (task.operationType()) {
    case Vtl15Imo::Operation_ClampsOrientationSet:
        if (task.operation()->status() == Status_Ok)
            Vtl15IdgMessages::exec(Message_ProbesSetCompleted);
        return;
    case Vtl15Imo::Operation_SettingsReadRemote:
        document(Vtl15CagPresenterSettings::SettingsSource_Local).setReadFromAnalyzer(false);
        // Must come before the next two calls, which both go by m_currentClampsType.
        determineClampsType(task);
        updateAccessoryPolling();
        refresh();
        return;
    case Vtl15Imo::Operation_ClampsOrientationGet:
    case Vtl15Imo::Operation_AutomaticAccessoriesGet: refresh(); return;
    default: return;
    }
}

// Each early return leaves the previously found type in place, and the caller then polls and
// redraws with that type.
void Vtl15CwvasClamps::determineClampsType(const Vtl15CmgTask& task)
{
    const Vtl15ImtcCapabilities* capabilities =
        Vtl15CagTaskCommanderTransfer::capabilities(task.unit().medium());
    if (!capabilities) {
        qWarning() << "capabilites for present unit not available";
        return;
    }
    Vtl15IclUsage* live = Vtl15CagTaskCommanderTransfer::presentLiveController();
    if (!capabilities->allowsOnlineWork() || !live) {
        qWarning() << "unable to obtain liveMode usage";
        return;
    }
    live->requestAnalyzerStatus();
    // The type belongs to a measurement point, so the analyzer's current point selects which entry
    // of the remote document is read.
    const Vtl15CmgMeasurementPointNumber point = statusData().currentPoint();
    m_currentClampsType = document(Vtl15CagPresenterSettings::SettingsSource_Remote)
                              .measurementPoint(point)
                              .general()
                              .clampsType();
}

// Runs after each remote settings read, so a change from automatic to a fixed type ends the
// polling.
void Vtl15CwvasClamps::updateAccessoryPolling()
{
    if (m_currentClampsType != kAutomaticClamps) {
        m_accessoryTimer.stop();
        return;
    }
    // Polls at once because the timer's first tick comes only after a full interval of 1000 ms.
    pollAccessories();
    m_accessoryTimer.start();
}

void Vtl15CwvasClamps::pollAccessories()
{
    if (m_analyzerConnected)
        queueOperation(GetAutomaticAccessories());
}

// Called when the analyzer's current point changes, which can be signalled before this page has
// seen a connection.
void Vtl15CwvasClamps::readSettings()
{
    if (m_analyzerConnected)
        queueOperation(ReadSettingsTelegram());
}

void Vtl15CwvasClamps::refresh()
{
    // Keeps the buttons silent while their state is set from the document, so that a redraw is not
    // taken for a user's change.
    for (QToolButton* button : m_buttons)
        button->blockSignals(true);
    updateLabels();
    const Vtl15CpsClampsOrientation& orientation =
        document(Vtl15CagPresenterSettings::SettingsSource_Local).clampsOrientation();
    for (int i = 0; i < 4; ++i) {
        // With only L2 opposite, the second button is checked and reads "L2/B" over "Reversed";
        // the others read "Default".
        const bool reversed = orientation.isOpposite(kWires[i].wire);
        m_buttons[i]->setChecked(reversed);
        m_buttons[i]->setText(QLatin1String(kWires[i].name) + QLatin1Char('\n')
                              + (reversed ? tr("Reversed") : tr("Default")));
    }
    for (QToolButton* button : m_buttons)
        button->blockSignals(false);
}

// With type 16 each label gets the name of its own detected probe; otherwise all four share the
// point's one type, where 0 reads as "None".
void Vtl15CwvasClamps::updateLabels()
{
    if (m_currentClampsType == kAutomaticClamps) {
        const Vtl::AutomaticAccessoriesInfoDataContainer& accessories =
            document(Vtl15CagPresenterSettings::SettingsSource_Remote).automaticAccessories();
        for (int i = 0; i < 4; ++i)
            m_labels[i]->setText(accessories.accessoryName(i) + QLatin1Char(' ') + tr("(Auto)"));
        return;
    }
    const QString type = m_currentClampsType == 0
        ? tr("None")
        : QString::fromStdString(CommonRepresentations::clampDisplayName(m_currentClampsType));
    for (QLabel* label : m_labels)
        label->setText(type + QLatin1Char('\n') + tr("(from settings)"));
}

} // namespace Vtl15
