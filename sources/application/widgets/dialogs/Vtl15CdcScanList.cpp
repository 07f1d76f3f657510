/*
 * Lists the analyzers the transfer units have found and starts the connection to the one picked. A
 * scan runs through the transfer commander, refreshList turns the found list into rows, and
 * slotTryConnect takes a row back to its analyzer. From there an analyzer with a stored PIN is
 * connected by a task queued here, and any other is made the present unit and handed on by signal.
 * The outcome of the page's own task comes back through slotTaskCompleted, which falls back to
 * asking for the PIN when the stored one is refused.
 */
#include "Vtl15CdcScanList.h"

#include "ConnectionTasks.h"
#include "ModelFacts.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

namespace Vtl15 {

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, as translate() finds a text by its
// context.
constexpr char kContext[] = "Vtl15::Vtl15CdcScanList";
constexpr int kScanDonePercent = 100;

// The text is the untranslated source. It is translated at each lookup, so the table need not
// change with the language.
struct MediumRow
{
    int medium;
    const char* text;
};

constexpr MediumRow kConnectionKinds[] = {
    {Vtl15Imd::Medium_Usb, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "USB connection")},
    {Vtl15Imd::Medium_Radio, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Wireless connection")},
    {Vtl15Imd::Medium_Serial, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Serial connection")},
    {Vtl15Imd::Medium_GSM, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "GSM connection")},
    {Vtl15Imd::Medium_WiFi, QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "WiFi connection")},
    {Vtl15Imd::Medium_SDCard,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Memory card connection")},
    {Vtl15Imd::Medium_Undefined,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdcScanList", "Undefined connection")},
};

} // namespace

Vtl15CdcScanList::Vtl15CdcScanList(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.toolButton_rescan, &QToolButton::clicked, this, &Vtl15CdcScanList::slotRescan);
    connect(m_ui.toolButton_select, &QToolButton::clicked, this, &Vtl15CdcScanList::slotSelect);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this, &Vtl15CdcScanList::signalCancel);
    connect(m_ui.listWidget, &QListWidget::itemSelectionChanged, this,
            &Vtl15CdcScanList::slotHighlighted);
    connect(m_ui.listWidget, &QListWidget::itemDoubleClicked, this,
            &Vtl15CdcScanList::slotSelected);
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CdcScanList::slotTaskCompleted);
    // The rows and the refusals.
    retranslate();
}

// Falls back to the Medium_Undefined row for a medium not in the table. That row must stay there,
// since without it the fallback would call itself without end.
QString Vtl15CdcScanList::connectionKindText(int medium)
{
    for (const MediumRow& row : kConnectionKinds) {
        if (row.medium == medium)
            return QCoreApplication::translate(kContext, row.text);
    }
    qWarning().noquote() << "Unhandled value: " << medium;
    return connectionKindText(Vtl15Imd::Medium_Undefined);
}

bool Vtl15CdcScanList::connectsWithoutPin(const QString& moduleName)
{
    // The Linux meters connect without a PIN.
    return isLinuxMeterModel(moduleName);
}

void Vtl15CdcScanList::retranslate()
{
    m_ui.retranslateUi(this);
    // After the texts: a button's text sets its shortcut to the text's mnemonic.
    m_ui.toolButton_rescan->setShortcut(QKeySequence(Qt::Key_F5));
    m_ui.toolButton_select->setShortcut(QKeySequence(Qt::Key_Return));
    m_ui.toolButton_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // The rows hold translated text, so a new language means building them again.
    refreshList();
    refreshRefusals();
}

// One line for each analyzer the commander refused. With no refusals or no commander the label is
// hidden and takes no room.
void Vtl15CdcScanList::refreshRefusals()
{
    QStringList lines;
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander()) {
        for (const ScanRefusal& refusal : commander->refusals())
            lines.append(refusal.text());
    }
    m_ui.label_notOffered->setText(lines.join(QLatin1Char('\n')));
    m_ui.label_notOffered->setVisible(!lines.isEmpty());
}

// Exactly 100 means done: it enables Rescan and hides the progress area, while any other value
// does the reverse.
void Vtl15CdcScanList::setScanProgress(int progress)
{
    m_progress = progress;
    m_ui.toolButton_rescan->setEnabled(progress == kScanDonePercent);
    m_ui.progressBar->setValue(progress);
    m_ui.progress->setVisible(progress != kScanDonePercent);
    repaint();
}

// Select also needs a current row, so enabling the controls on an empty list leaves it disabled.
// Pending events are processed before this returns, so a click or a cancel may be handled in the
// middle of the caller.
void Vtl15CdcScanList::setControlsEnabled(bool enabled)
{
    m_ui.toolButton_rescan->setEnabled(enabled);
    m_ui.toolButton_select->setEnabled(enabled && m_ui.listWidget->count() > 0
                                       && m_ui.listWidget->currentRow() >= 0);
    QCoreApplication::processEvents();
}

// Rebuilds the rows from the found list. Rows and found analyzers can differ in number: if the
// first of two found has no module, row 0 stores index 1, and slotTryConnect must go by the stored
// index, not by the row.
void Vtl15CdcScanList::refreshList()
{
    m_ui.listWidget->setUpdatesEnabled(false);
    // Rebuilding is no choice of the user's: the selection signals stay quiet.
    const QSignalBlocker quiet(m_ui.listWidget);
    // Read before clear(), which leaves no current row. What is kept is the position, not the
    // analyzer.
    const int current = m_ui.listWidget->currentRow();
    m_ui.listWidget->clear();
    Vtl15CmgAnalyzerUnitList& found = Vtl15CagUnitsTransfer::instance()->foundAnalyzers();
    const Vtl15CagModuleFactory* modules = Vtl15CagModuleFactory::instance();
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < found.count(); ++i) {
        const Vtl15Imd descriptor = found.at(i);
        const Vtl15IcgMainModule* module = modules->moduleForAnalyzer(descriptor);
        if (!module)
            continue;
        const QString notes = devices->notes(descriptor);
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        const QPixmap picture(description ? description->picture() : QString());
        const QString decoration =
            notes.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(notes);
        const QString text = tr("%1 [S/N: %2]%3 - %4")
                                 .arg(descriptor.name(), descriptor.serial(), decoration,
                                      connectionKindText(descriptor.medium()));
        auto* item = new QListWidgetItem(QIcon(picture), text);
        // A found analyzer of no known model has no row: each row keeps the index it shows.
        item->setData(Qt::UserRole, i);
        m_ui.listWidget->addItem(item);
    }
    // A rebuild while the user looks at the list (a late find, a language change) keeps the row.
    if (current >= 0 && current < m_ui.listWidget->count())
        m_ui.listWidget->setCurrentRow(current);
    m_ui.listWidget->setUpdatesEnabled(true);
}

void Vtl15CdcScanList::clearList()
{
    m_ui.listWidget->clear();
}

void Vtl15CdcScanList::slotRescan()
{
    setControlsEnabled(false);
    clearList();
    setScanProgress(0);
    runScan();
}

// A page still searching once scan() has returned, or when there is no commander, is brought to
// 100 here, so that the bar goes away and the controls can be used again.
void Vtl15CdcScanList::runScan()
{
    if (Vtl15CagTaskCommanderTransfer* commander = wizardTransferCommander())
        commander->scan();
    if (isSearching()) {
        setScanProgress(kScanDonePercent);
        setControlsEnabled(true);
    }
}

// Transfer work is discarded before slotTryConnect queues anything, so the discard cannot reach
// the new connect task. With no row selected the index is -1, which slotTryConnect answers with
// Status_ArgumentInvalid.
void Vtl15CdcScanList::slotSelect()
{
    Vtl15CagTaskAdmiral::instance()->discardTransferTasks();
    slotTryConnect(m_ui.listWidget->currentRow());
}

void Vtl15CdcScanList::slotSelected(QListWidgetItem* pItem)
{
    Vtl15CagTaskAdmiral::instance()->discardTransferTasks();
    slotTryConnect(pItem ? m_ui.listWidget->row(pItem) : -1);
}

void Vtl15CdcScanList::slotHighlighted()
{
    setControlsEnabled(true);
}

// Checks twice, since the row is an index into the widget and the number stored in it one into the
// found list, which may have changed since the rows were built. A stored PIN then leads straight
// to a connect task; otherwise the model decides between connecting without a PIN and asking for
// one.
void Vtl15CdcScanList::slotTryConnect(int iIndex)
{
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    Vtl15CmgAnalyzerUnitList& found = units->foundAnalyzers();
    if (iIndex < 0 || iIndex >= m_ui.listWidget->count()) {
        emit signalAnalyzerState(Status_ArgumentInvalid);
        return;
    }
    const int analyzer = m_ui.listWidget->item(iIndex)->data(Qt::UserRole).toInt();
    if (analyzer >= found.count()) {
        emit signalAnalyzerState(Status_ArgumentInvalid);
        return;
    }
    const Vtl15Imd descriptor = found.at(analyzer);
    const QVariant stored = Vtl15CagRegisteredDevices::instance()->automaticPin(descriptor);
    if (stored.isValid()) {
        // Kept without the code, because slotTaskCompleted makes this unit the present one when
        // the stored PIN is refused.
        units->setReconnectUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
        setControlsEnabled(false);
        emit signalEstablishmentProgress();
        m_pendingTask.rememberOnly(
            queueConnectionTask(Vtl15CmgAnalyzerUnit(descriptor, stored), Vtl15CmotUnitConnect()));
        return;
    }
    // Set before either signal: the PIN page reads the analyzer from the present unit when it
    // connects.
    units->setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor, QVariant()));
    if (connectsWithoutPin(descriptor.module()))
        emit signalTryConnect();
    else
        emit signalEnterPin();
}

void Vtl15CdcScanList::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    if (!m_pendingTask.take(task))
        return;
    int status = Status_Ok;
    if (!completedStatus(task, "Invalid operation argument", status))
        return;
    Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    switch (status) {
    case Status_Ok: emit signalAnalyzerState(Status_Ok); break;
    case Status_Analyzer_AccessDenied:
    case Status_Analyzer_Locked:
        // The stored PIN no longer opens the analyzer: the user is asked for it.
        Vtl15CagRegisteredDevices::instance()->clearAutomaticPin(units->reconnectUnit().medium());
        // The present unit was not set on the stored-PIN path, and the PIN page needs it. The
        // refused PIN has been cleared first, so picking this analyzer again does not send it once
        // more.
        units->setPresentUnit(units->reconnectUnit());
        emit signalEnterPin();
        break;
    case Status_Terminated: break;
    default:
        qWarning().noquote() << "Unable to setup connection with anylzer due to unproper "
                                "analyzer status. Analyzer status:"
                             << statusToString(Status(status));
        // Unlike the unit noted in slotTryConnect, the task's unit carries the stored PIN, so a
        // retry can use it without asking.
        units->setReconnectUnit(task.unit());
        emit signalAnalyzerState(status);
        break;
    }
}

void Vtl15CdcScanList::showEvent(QShowEvent* event)
{
    // slotTryConnect disabled the controls before leaving the page, so coming back to the list has
    // to enable them again.
    setControlsEnabled(true);
    QWidget::showEvent(event);
}

} // namespace Vtl15
