/*
 * Erases recorded data from the connected analyzer's card, by measurement point or by formatting
 * the card, and shows the space each point uses. Remove and Format ask for confirmation, refuse
 * during a recording, queue a task for the present unit, switch the buttons off and note in
 * m_awaiting which end they wait for. Completed tasks come back through slotTaskCompleted, which
 * also sees tasks queued by other windows; m_awaiting tells it which results to announce. Close's
 * enabled state carries the busy state from one recomputation of the buttons to the next.
 */
#include "Vtl15CdeEraseData.h"

#include "EraseDataScreens.h"
#include "ReadRemoteSettingsTelegram.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalAnalyzerStatus.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiMemory.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15Imo.h"
#include "Vtl15ImtcCapabilities.h"
#include "Vtl15Status.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kUsagePrecision = 2;
// The recording state in which removal and format are refused.
constexpr int kRecordingState = 2;

const char kHelpPage[] = "qthelp://oqt/doc/html/analyzer_remote_control.html";
const char kFormatNoticeIcon[] = ":/pixmaps/dialogs/generals/attention.png";

// Asked for at each use, since the analyzer can change or go while the dialog exists. The unit may
// be invalid, so callers test isValid before they use it.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

void queue(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation)
{
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, operation)))
        qWarning() << "unable to queue task" << operation.type();
}

} // namespace

Vtl15CdeEraseData::Vtl15CdeEraseData(QWidget* parent, EraseDataScreens* screens)
    : Vtl15CwgDialog(parent)
    , m_screens(screens)
{
    m_ui.setupUi(this);
    // The four lists run in parallel: entry i belongs to measurement point number i + 1. Their
    // order is what ties a box, bar and label to the point's data.
    m_pictures = {m_ui.label_2, m_ui.label_4, m_ui.label_5, m_ui.label_6};
    m_boxes = {m_ui.checkBox_1, m_ui.checkBox_2, m_ui.checkBox_3, m_ui.checkBox_4};
    m_bars = {m_ui.progressBar, m_ui.progressBar_2, m_ui.progressBar_3, m_ui.progressBar_4};
    m_usages = {m_ui.labelUsage_1, m_ui.labelUsage_2, m_ui.labelUsage_3, m_ui.labelUsage_4};
    connect(m_ui.toolButton_remove, &QToolButton::clicked, this,
            &Vtl15CdeEraseData::slotButtonRemove);
    connect(m_ui.toolButton_format, &QToolButton::clicked, this,
            &Vtl15CdeEraseData::slotButtonFormat);
    connect(m_ui.toolButton_close, &QToolButton::clicked, this,
            &Vtl15CdeEraseData::slotButtonClose);
    // clicked comes from the user's action, not from setChecked, so code that changes a box must
    // update the buttons itself, as showEvent does.
    for (QCheckBox* box : m_boxes)
        connect(box, &QCheckBox::clicked, this, &Vtl15CdeEraseData::slotSelectPoints);
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdeEraseData::slotTaskCompleted);
    // The commander is known here only as a QObject, hence the connection by name. The names are
    // looked up at run time: a renamed signal or slot still compiles, but the connection then
    // fails.
    if (QObject* commander = admiral->transferCommander())
        connect(commander, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged(bool)));
    applyPointAvailability();
    updateButtons(true);
    setHelpPage(QString::fromLatin1(kHelpPage));
}

Vtl15CdeEraseData::~Vtl15CdeEraseData()
{
    // The notice may belong to the parent's window rather than to this dialog, so it would not be
    // deleted along with it. Without a notice the pointer is null and the delete does nothing.
    delete m_formatProgressDialog.data();
}

void Vtl15CdeEraseData::retranslate()
{
    m_ui.retranslateUi(this);
}

// This and the next two accessors return null for an index outside 0 to kPointCount - 1, so the
// caller has to test the result.
QCheckBox* Vtl15CdeEraseData::pointCheckBox(int index) const
{
    return index >= 0 && index < kPointCount ? m_boxes[index] : nullptr;
}

QProgressBar* Vtl15CdeEraseData::pointProgressBar(int index) const
{
    return index >= 0 && index < kPointCount ? m_bars[index] : nullptr;
}

QLabel* Vtl15CdeEraseData::pointUsageLabel(int index) const
{
    return index >= 0 && index < kPointCount ? m_usages[index] : nullptr;
}

void Vtl15CdeEraseData::applyPointAvailability()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    // Without an analyzer the boxes keep their state; slotConnectionChanged calls again once one
    // is connected.
    if (!unit.isValid())
        return;
    if (presentUnitAnalyzerSpecsQuery()) {
        // These meters' cards are not reached from here: only Close stays.
        for (int index = 0; index < kPointCount; ++index) {
            m_bars[index]->setEnabled(false);
            m_pictures[index]->setEnabled(false);
            m_boxes[index]->setEnabled(false);
        }
        m_ui.toolButton_remove->setEnabled(false);
        m_ui.toolButton_format->setEnabled(false);
        return;
    }
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    // A module without a layout leaves the boxes as they are.
    if (!layout)
        return;
    // Boxes count from 0, points from 1: if the layout records points 1 to 3, boxes 0 to 2 are
    // enabled and box 3 is disabled.
    const QList<Vtl15CmgMeasurementPointNumber>& recorded = layout->measurementPoints();
    for (int index = 0; index < kPointCount; ++index)
        m_boxes[index]->setEnabled(
            recorded.contains(Vtl15CmgMeasurementPointNumber::fromNumber(index + 1)));
}

// Only queues the reading. The bars and labels change when the task completes and
// slotTaskCompleted calls showMemory.
void Vtl15CdeEraseData::requestPointSizes()
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (unit.isValid())
        queue(unit, Vtl15CmoiPointSize());
}

// The argument says whether the dialog is ready for a new action. Close follows it alone; Format
// also needs a model that permits it, and Remove at least one ticked box.
void Vtl15CdeEraseData::updateButtons(bool enabled)
{
    // A model without card access keeps its buttons off, whatever the state.
    const bool reachable = !presentUnitAnalyzerSpecsQuery();
    m_ui.toolButton_close->setEnabled(enabled);
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const Vtl15ImtcCapabilities* capabilities =
        unit.isValid() ? Vtl15CagTaskCommanderTransfer::capabilities(unit.medium()) : nullptr;
    // Format is ruled out only by capabilities that are known and deny online work. With no unit,
    // or none known for its medium, this condition lets it through.
    const bool formatAllowed = !unit.isValid() || !capabilities || capabilities->allowsOnlineWork();
    m_ui.toolButton_format->setEnabled(enabled && formatAllowed && reachable);
    bool ticked = false;
    for (const QCheckBox* box : m_boxes)
        ticked = ticked || box->isChecked();
    m_ui.toolButton_remove->setEnabled(enabled && ticked && reachable);
}

void Vtl15CdeEraseData::slotSelectPoints()
{
    // Close is off exactly while a removal or a format runs.
    updateButtons(m_ui.toolButton_close->isEnabled());
}

void Vtl15CdeEraseData::slotConnectionChanged(bool connected)
{
    // A lost connection changes nothing here; the next one sets the boxes for the module then
    // connected.
    if (connected)
        applyPointAvailability();
}

void Vtl15CdeEraseData::showEvent(QShowEvent* event)
{
    if (!presentUnitAnalyzerSpecsQuery())
        requestPointSizes();
    // Ticks from an earlier showing are dropped, so that a removal starts from a fresh choice.
    for (QCheckBox* box : m_boxes)
        box->setChecked(false);
    // Needed because setChecked emits no clicked signal. Passing on Close's state keeps the
    // buttons off if the dialog is shown again while a task runs.
    updateButtons(m_ui.toolButton_close->isEnabled());
    Vtl15CwgDialog::showEvent(event);
    // Puts the focus on the dialog itself, not on one of its controls.
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CdeEraseData::slotButtonClose()
{
    close();
}

void Vtl15CdeEraseData::slotButtonRemove()
{
    if (Vtl15IdgMessages::exec(Message_ConfirmRemoveData) != 1)
        return;
    // Looked up after the question, since the analyzer can disconnect while the message is open.
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    if (Vtl15CalAnalyzerStatus().presentRecordingState() == kRecordingState) {
        Vtl15IdgMessages::exec(Message_RemoveWhileRecording);
        return;
    }
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    if (!layout) {
        qWarning() << "unable to obtain dir tree specs";
        return;
    }
    Vtl15CmdRemoveConfig removal;
    const Vtl15CagPresenterSettings* settings = Vtl15CagPresenterSettings::instance();
    // Goes through the points the module records, not through the boxes, so a tick on a point the
    // module lacks adds nothing to the removal.
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        const int index = point.index();
        // The range test comes first because the index is used to address m_boxes.
        if (index < 0 || index >= kPointCount || !m_boxes[index]->isChecked())
            continue;
        // Each chosen point is passed with its EN 50160 setting, taken from the remote settings
        // source.
        removal.setPoint(
            point,
            settings->isEn50160Enabled(Vtl15CagPresenterSettings::SettingsSource_Remote, point));
    }
    queue(unit, Vtl15CmoiPointRemove(removal));
    updateButtons(false);
    // Marks the removal as this dialog's own, so that its end or failure is announced. A removal
    // queued by another window only has the sizes read again.
    m_awaiting = Awaiting_Removal;
}

void Vtl15CdeEraseData::slotButtonFormat()
{
    if (Vtl15IdgMessages::exec(Message_ConfirmFormatCard) != 1)
        return;
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    if (Vtl15CalAnalyzerStatus().presentRecordingState() == kRecordingState) {
        Vtl15IdgMessages::exec(Message_FormatWhileRecording);
        return;
    }
    // A notice left from an earlier format is deleted before the pointer is overwritten.
    delete m_formatProgressDialog.data();
    QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    m_formatProgressDialog = new Vtl15Cdg(owner);
    m_formatProgressDialog->setContent(
        Vtl15Cdg::ButtonSet_None,
        QCoreApplication::translate("Vtl15CdeEraseData", "Card formatting"),
        QString::fromLatin1(kFormatNoticeIcon),
        {QCoreApplication::translate("Vtl15CdeEraseData",
                                     "Card formatting in progress. Please wait.")});
    // open returns at once, unlike exec, so the format can be queued while the notice is up. The
    // notice has no buttons; concludeFormat or concludeFailure closes it.
    m_formatProgressDialog->open();
    queue(unit, Vtl15CmotDiskFormat(true));
    updateButtons(false);
    m_awaiting = Awaiting_Format;
}

void Vtl15CdeEraseData::showMemory()
{
    // The sizes are taken from the import presenter's model, not from the completed task.
    const Vtl15CpiMemory& memory = Vtl15CagPresenterImport::instance()->importModel()->memory();
    for (int index = 0; index < kPointCount; ++index) {
        const Vtl15CmgMeasurementPointNumber point =
            Vtl15CmgMeasurementPointNumber::fromNumber(index + 1);
        // The bar ignores values outside its range and would go on showing the last reading.
        m_bars[index]->setValue(memory.spaceUtilizationBarValue(point));
        const quint64 bytes = memory.dataSize(point);
        m_usages[index]->setText(
            QStringLiteral(" %1%2").arg(Vtl15CegByteSizeFormatter::number(bytes, kUsagePrecision),
                                        Vtl15CegByteSizeFormatter::unit(bytes)));
    }
}

// Reached straight from the end of a format, or from the settings reading that follows it when the
// recording settings are open. The sizes are requested again in either case, whoever queued the
// format.
void Vtl15CdeEraseData::concludeFormat()
{
    if (m_screens)
        m_screens->updateLiveModeTabs();
    requestPointSizes();
    if (m_formatProgressDialog)
        m_formatProgressDialog->accept();
    // Only the format this dialog queued is announced: a settings reading that another window
    // queued also ends here.
    if (m_awaiting == Awaiting_Format || m_awaiting == Awaiting_FormatSettings) {
        // Cleared before the message, which waits for the user: a completion handled in the
        // meantime must not announce the same format again.
        m_awaiting = Awaiting_Nothing;
        Vtl15IdgMessages::exec(Message_CardFormatted);
    }
}

void Vtl15CdeEraseData::concludeFailure(int type)
{
    // The removal or the format this dialog waits for failed: the user is told, and the
    // dialog is ready again instead of showing its notice for good.
    const bool removal = m_awaiting == Awaiting_Removal && type == Vtl15Imo::Operation_PointRemove;
    // A format is awaited in up to two stages, and only the task of the present stage counts. A
    // settings reading that fails during Awaiting_Format is therefore not taken for a failed
    // format.
    const bool format = (m_awaiting == Awaiting_Format && type == Vtl15Imo::Operation_DiskFormat)
        || (m_awaiting == Awaiting_FormatSettings
            && type == Vtl15Imo::Operation_SettingsReadRemote);
    // Other failures, a size reading's for example, change neither the awaited state nor the
    // buttons and show no message.
    if (!removal && !format)
        return;
    m_awaiting = Awaiting_Nothing;
    if (m_formatProgressDialog)
        m_formatProgressDialog->accept();
    Vtl15IdgMessages::exec(Message_OperationError);
    updateButtons(true);
}

void Vtl15CdeEraseData::slotTaskCompleted(Vtl15CmgTask task)
{
    const Vtl15Imo* operation = task.operation();
    // Without an operation there is no type or status to judge by. Analyzer status readings have
    // no bearing on the card and are passed over, failed ones included.
    if (!operation || operation->type() == Vtl15Imo::Operation_AnalyzerStatus)
        return;
    if (operation->status() != Status_Ok) {
        concludeFailure(operation->type());
        return;
    }
    switch (operation->type()) {
    case Vtl15Imo::Operation_PointSize: showMemory(); break;
    case Vtl15Imo::Operation_PointRemove:
        // Read again after any successful removal, so that the bars show the space it freed.
        requestPointSizes();
        if (m_awaiting == Awaiting_Removal) {
            m_awaiting = Awaiting_Nothing;
            Vtl15IdgMessages::exec(Message_DataRemoved);
        }
        break;
    case Vtl15Imo::Operation_DiskFormat:
        if (m_screens && m_screens->isRecordingSettingsOpen()) {
            // The conclusion waits for the settings that the format restored.
            const Vtl15CmgAnalyzerUnit unit = presentUnit();
            if (unit.isValid())
                queue(unit, ReadRemoteSettingsTelegram());
            // Only this dialog's own format moves on to the second stage. After another window's
            // format m_awaiting stays unchanged, and concludeFormat then shows no message.
            if (m_awaiting == Awaiting_Format)
                m_awaiting = Awaiting_FormatSettings;
            m_screens->refreshRecordingSettings();
            // Leaves before the updateButtons at the end, so buttons switched off for the format
            // stay off until the settings reading ends.
            return;
        }
        concludeFormat();
        break;
    case Vtl15Imo::Operation_SettingsReadRemote:
        // A reading that ends while the format still runs was queued before it (the main window
        // reads the settings before it opens the dialog): the format has not ended yet.
        if (m_awaiting == Awaiting_Format)
            return;
        concludeFormat();
        break;
    // Other kinds of task leave the buttons as they are.
    default: return;
    }
    updateButtons(true);
}

} // namespace Vtl15
