#include "Vtl15CdeMain.h"

#include "DialogPictures.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdeCloseToExpire.h"
#include "Vtl15CdeOutOfDate.h"
#include "Vtl15Cpc.h"

#include <QtCore/QVector>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace Vtl15 {

namespace {

bool anyReminded(const std::function<bool(const Vtl15CagRegisteredDevices&, int)>& listed)
{
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < devices->count(); ++i) {
        if (listed(*devices, i) && devices->device(i).remind())
            return true;
    }
    return false;
}

QWidget* pageHolding(QWidget* page, const QString& name, const QString& layoutName)
{
    auto* holder = new QWidget();
    holder->setObjectName(name);
    auto* grid = new QGridLayout(holder);
    grid->setObjectName(layoutName);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(page, 0, 0);
    return holder;
}

} // namespace

Vtl15CdeMain::Vtl15CdeMain(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    registerDialogPictures();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdeMain"));
    resize(960, 408);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(2);
    column->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(m_stack);
    m_closeToExpire = new Vtl15CdeCloseToExpire();
    m_closeToExpire->setObjectName(QStringLiteral("widget_close"));
    m_stack->addWidget(
        pageHolding(m_closeToExpire, QStringLiteral("page_0"), QStringLiteral("gridLayout")));
    m_outOfDate = new Vtl15CdeOutOfDate();
    m_outOfDate->setObjectName(QStringLiteral("widget_out"));
    m_stack->addWidget(
        pageHolding(m_outOfDate, QStringLiteral("page_1"), QStringLiteral("gridLayout_2")));
    m_stack->setCurrentIndex(Page_CloseToExpire);

    connect(m_outOfDate, &Vtl15CdeOutOfDate::signalConfirm, this, &Vtl15CdeMain::slotConfirmExpire);
    connect(m_closeToExpire, &Vtl15CdeCloseToExpire::signalConfirm, this,
            &Vtl15CdeMain::slotConfirmClose);
}

int Vtl15CdeMain::currentPage() const
{
    return m_stack->currentIndex();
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
        return devices.isCalibrationReminderDue(index) && !devices.isCalibrationExpired(index);
    });
}

int Vtl15CdeMain::exec()
{
    if (!isReminderEnabled())
        return Accepted;
    if (hasOutOfDateReminders())
        m_stack->setCurrentIndex(Page_OutOfDate);
    else if (hasCloseToExpireReminders())
        m_stack->setCurrentIndex(Page_CloseToExpire);
    else
        return Accepted;
    // The toggles write into the list at once; a run that is not confirmed takes them back.
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    const bool wasModified = devices->isModified();
    QVector<bool> reminders;
    for (int i = 0; i < devices->count(); ++i)
        reminders.append(devices->device(i).remind());
    const int result = Vtl15CwgDialog::exec();
    if (result != Accepted && devices->count() == reminders.size()) {
        for (int i = 0; i < reminders.size(); ++i) {
            Vtl15CmgAnalyzerUnit unit = devices->device(i);
            if (unit.remind() == reminders.at(i))
                continue;
            unit.setRemind(reminders.at(i));
            devices->setDevice(i, unit);
        }
        devices->setModified(wasModified);
    }
    return result;
}

void Vtl15CdeMain::accept()
{
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    if (devices->isModified())
        devices->save();
    Vtl15CwgDialog::accept();
}

void Vtl15CdeMain::slotConfirmClose()
{
    accept();
}

void Vtl15CdeMain::slotConfirmExpire()
{
    if (hasCloseToExpireReminders())
        m_stack->setCurrentIndex(Page_CloseToExpire);
    else
        accept();
}

} // namespace Vtl15
