/*
 * Decides at start-up whether a calibration reminder is due and runs it as a modal dialog of two
 * stacked pages. exec() scans the shared registered-analyzer list to choose the first page, and
 * copies the reminder flags before the event loop starts. Each page's confirm signal moves control
 * on: the out-of-date page leads to the close-to-expiry page if that has entries, otherwise to
 * accept(), which saves the list. A result other than Accepted makes exec() restore the copied
 * flags.
 */
#include "Vtl15CdeMain.h"

#include "DialogPictures.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdeCloseToExpire.h"
#include "Vtl15CdeOutOfDate.h"
#include "Vtl15Cpc.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

namespace {

// Stops at the first analyzer that passes the test and has its reminder on; an empty list gives
// false.
bool anyReminded(const std::function<bool(const Vtl15CagRegisteredDevices&, int)>& listed)
{
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < devices->count(); ++i) {
        if (listed(*devices, i) && devices->device(i).remind())
            return true;
    }
    return false;
}

} // namespace

Vtl15CdeMain::Vtl15CdeMain(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    registerDialogPictures();
    m_ui.setupUi(this);

    connect(m_ui.widget_out, &Vtl15CdeOutOfDate::signalConfirm, this,
            &Vtl15CdeMain::slotConfirmExpire);
    connect(m_ui.widget_close, &Vtl15CdeCloseToExpire::signalConfirm, this,
            &Vtl15CdeMain::slotConfirmClose);
}

int Vtl15CdeMain::currentPage() const
{
    return m_ui.stackedWidget->currentIndex();
}

void Vtl15CdeMain::retranslate()
{
    setWindowTitle(tr("Certificate of calibration"));
}

bool Vtl15CdeMain::isReminderEnabled()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase().isWarning();
}

bool Vtl15CdeMain::hasOutOfDateReminders()
{
    return anyReminded([](const Vtl15CagRegisteredDevices& devices, int index) {
        return devices.isCalibrationExpired(index);
    });
}

bool Vtl15CdeMain::hasCloseToExpireReminders()
{
    return anyReminded([](const Vtl15CagRegisteredDevices& devices, int index) {
        // Expired analyzers are left out here, so one whose reminder is also due counts for the
        // out-of-date page alone.
        return devices.isCalibrationReminderDue(index) && !devices.isCalibrationExpired(index);
    });
}

int Vtl15CdeMain::exec()
{
    if (!isReminderEnabled())
        return Accepted;
    if (hasOutOfDateReminders())
        m_ui.stackedWidget->setCurrentIndex(Page_OutOfDate);
    else if (hasCloseToExpireReminders())
        m_ui.stackedWidget->setCurrentIndex(Page_CloseToExpire);
    else
        return Accepted;
    // The toggles write into the list at once; a run that is not confirmed takes them back.
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    // Taken before the pages can change anything, so that changes already pending before this run
    // still count as unsaved after an undo.
    const bool wasModified = devices->isModified();
    QVector<bool> reminders;
    for (int i = 0; i < devices->count(); ++i)
        reminders.append(devices->device(i).remind());
    const int result = Vtl15CwgDialog::exec();
    // The saved flags are matched to the analyzers by index, so they are put back only while the
    // list still has its former length.
    if (result != Accepted && devices->count() == reminders.size()) {
        for (int i = 0; i < reminders.size(); ++i) {
            Vtl15CmgAnalyzerUnit unit = devices->device(i);
            if (unit.remind() == reminders.at(i))
                continue;
            unit.setRemind(reminders.at(i));
            devices->setDevice(i, unit);
        }
        // Comes after the setDevice() calls so that the earlier state has the last word: a list
        // unmodified before the run is unmodified again after one switched reminder is undone.
        devices->setModified(wasModified);
    }
    return result;
}

void Vtl15CdeMain::accept()
{
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    // A list that cannot be written keeps the dialog open: closed, it would look confirmed
    // while the reminders came back at the next start.
    if (devices->isModified() && devices->save() != Status_Ok) {
        Vtl15IdgMessages::exec(Message_RegisteredAnalyzersNotSaved);
        return;
    }
    Vtl15CwgDialog::accept();
}

void Vtl15CdeMain::slotConfirmClose()
{
    accept();
}

void Vtl15CdeMain::slotConfirmExpire()
{
    if (hasCloseToExpireReminders())
        m_ui.stackedWidget->setCurrentIndex(Page_CloseToExpire);
    else
        accept();
}

} // namespace Vtl15
