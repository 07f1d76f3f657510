/*
 * Runs the window that lists the registered analyzers and lets the user add, edit, remove and
 * connect them and change their PIN, GSM and WiFi settings. The left stack shows the Add, Edit or
 * Remove page, the right stack a settings page opened from it, and the table is disabled until the
 * left page is accepted or rejected. A setting is either kept offline in the entry being edited
 * or, when canChangeOnline agrees, sent through the task admiral; processOperation continues when
 * the task comes back. Such chains read their values from the page widgets again at each step, so
 * a closed page must keep its contents until the last task is done.
 */
#include "Vtl15CwiAnalyzerBase.h"

#include "AnalyzerModelParts.h"
#include "Vtl15AnalyzerWifi.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CagSortFilterProxyModel.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdbAddNew.h"
#include "Vtl15CdbDevicePin.h"
#include "Vtl15CdbEdit.h"
#include "Vtl15CdbGsmPin.h"
#include "Vtl15CdbGsmSettings.h"
#include "Vtl15CdbRemove.h"
#include "Vtl15CdbSimCardPinEnter.h"
#include "Vtl15CdbSimCardUnlock.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerCodeWrite.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotSimCardPinChange.h"
#include "Vtl15CmotSimCardPinEnter.h"
#include "Vtl15CmotSimCardUnlock.h"
#include "Vtl15CmotWiFiConfigRead.h"
#include "Vtl15CmotWiFiConfigWrite.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpl.h"
#include "Vtl15Cwd3StateDelegate.h"
#include "Vtl15CwdCheckBoxDelegate.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "WiFiSettings.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

// A translatable text of this window as a row value of a code table.
constexpr const char* text(const char* source)
{
    // The return type turns the literal into a const char*, the value type of the tables below, so
    // that each row's pair fits its map. Nothing is translated here: the tables keep the source
    // text and tr() looks it up at the time of use, which lets a change of language take effect
    // without rebuilding them.
    return source;
}

constexpr int kIconSizePx = 24;
constexpr int kLargeIconSizePx = 48;
constexpr int kRightEmptyPage = 0;
// Only marked for translation here; slotDialogAccept passes it to tr(). The context string has to
// stay equal to the qualified class name, or the lookup finds no translation.
const char kSaveFailedText[] = QT_TRANSLATE_NOOP(
    "Vtl15::Vtl15CwiAnalyzerBase",
    "The analyzer database could not be saved: the change is lost when the program ends.");
// These two keys name the items of an entry's additional info. storeGsmAddress writes them and
// showGsmSettingsOffline reads them back, so changing one makes the addresses already stored under
// it unreachable.
const char kGsmAddressKey[] = "ip";
const char kGsmPortKey[] = "port";

using CalibrationPeriod = Vtl15CpcAnalyzerBase::CalibrationPeriod;
using RemainderPeriod = Vtl15CpcAnalyzerBase::RemainderPeriod;

// The configured periods and the items of the two reminder combo boxes.
const Vtl15CmgMap<CalibrationPeriod, int>& calibrationItems()
{
    // The number of each row is an item position in comboBox_1, so the form must list its items in
    // this order. refresh goes from period to item and slotCalibrationChanged back again; a period
    // added to one side only would show or store the wrong one.
    static const Vtl15CmgMap<CalibrationPeriod, int> table = Vtl15CmgMap<CalibrationPeriod, int>()
        << qMakePair(Vtl15CpcAnalyzerBase::CalibrationPeriod_6Months, 0)
        << qMakePair(Vtl15CpcAnalyzerBase::CalibrationPeriod_12Months, 1)
        << qMakePair(Vtl15CpcAnalyzerBase::CalibrationPeriod_18Months, 2)
        << qMakePair(Vtl15CpcAnalyzerBase::CalibrationPeriod_24Months, 3);
    return table;
}

const Vtl15CmgMap<RemainderPeriod, int>& remainderItems()
{
    // The same pairing for comboBox_2: item 0 is a week, item 1 two weeks, item 2 a month.
    static const Vtl15CmgMap<RemainderPeriod, int> table = Vtl15CmgMap<RemainderPeriod, int>()
        << qMakePair(Vtl15CpcAnalyzerBase::RemainderPeriod_Week, 0)
        << qMakePair(Vtl15CpcAnalyzerBase::RemainderPeriod_2Weeks, 1)
        << qMakePair(Vtl15CpcAnalyzerBase::RemainderPeriod_Month, 2);
    return table;
}

// The first key, in key order, whose item is index; the first key when none is.
template <typename Key>
Key keyOfItem(const Vtl15CmgMap<Key, int>& table, int index)
{
    // The map is sorted by period, not by item, so the way back is a linear search. Item 2 of the
    // calibration box, for example, passes 0 and 1 and returns CalibrationPeriod_18Months.
    for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
        if (row.value() == index)
            return row.key();
    }
    return static_cast<Key>(0);
}

const Vtl15CmgMap<int, const char*>& settingNames()
{
    // Keyed by int because the kind of setting travels as an int through canChangeOnline and
    // showMediumWarning to settingName.
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << qMakePair(int(Vtl15CwiAnalyzerBase::Setting_Pin),
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "PIN")))
        << qMakePair(int(Vtl15CwiAnalyzerBase::Setting_Gsm),
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "GSM")))
        << qMakePair(int(Vtl15CwiAnalyzerBase::Setting_WiFi),
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "WiFi")));
    return table;
}

const Vtl15CmgMap<Vtl15Imd::Medium, const char*>& mediumTexts()
{
    // The texts serve messages to the user. A medium without a row here is logged and shown as
    // "#Invalid#" by mediumText, so a new medium needs its row.
    static const Vtl15CmgMap<Vtl15Imd::Medium, const char*> table =
        Vtl15CmgMap<Vtl15Imd::Medium, const char*>()
        << qMakePair(Vtl15Imd::Medium_Usb,
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "USB")))
        << qMakePair(Vtl15Imd::Medium_Radio,
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "XR-9")))
        << qMakePair(Vtl15Imd::Medium_GSM,
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "GSM")))
        << qMakePair(Vtl15Imd::Medium_WiFi,
                     text(QT_TRANSLATE_NOOP("Vtl15::Vtl15CwiAnalyzerBase", "WiFi")));
    return table;
}

// Asked anew at each use rather than kept: the wizard can change the connection in the middle of a
// slot, so a unit fetched before it ran may be out of date afterwards. Callers test isValid() to
// learn whether an analyzer is connected.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

// A reference into the configuration itself, not a local set of values: what the reminder slots
// set through it is what refresh reads back a moment later.
Vtl15CpcAnalyzerBase& reminderSettings()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase();
}

} // namespace

Vtl15CwiAnalyzerBase::Vtl15CwiAnalyzerBase(QWidget* parent)
    : QMainWindow(parent)
{
    m_ui.setupUi(this);
    // The SIM card questions are dialogs of their own over the window.
    m_simPin = new Vtl15CdbSimCardPinEnter(this);
    // Both dialogs have to exist before retranslate, which calls into them.
    m_simUnlock = new Vtl15CdbSimCardUnlock(this);
    retranslate();
    m_ui.widgetAdd->setSidePagesAvailable(true, true, true);
    m_ui.widgetEdit->setSidePagesAvailable(true, true, true);

    updateIcons();
    setContextMenuPolicy(Qt::NoContextMenu);
    m_ui.toolBar->setToolButtonStyle(
        Vtl15CagPresenterConfiguration::instance()->configuration()->display().toolButtonStyle());

    // Has to come before connectControls: it creates m_proxy, and the view gets its selection
    // model with setModel. connectControls connects to signals of both.
    showDevicesInTable();
    connectControls();
    connectPages();

    // Escape closes the window; a later retranslate gives Close its "Ctrl+W" again.
    m_ui.actionClose->setShortcut(QKeySequence(Qt::Key_Escape));
    m_ui.stackedWidget_left->hide();
    m_ui.stackedWidget_right->setCurrentIndex(kRightEmptyPage);
    m_ui.stackedWidget_right->hide();
    m_ui.scrollArea_panels->hide();
    // The panels keep their whole height, with room for the scroll bar of their width: the
    // list above them gives way.
    m_ui.scrollArea_panels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, a left stack with a minimum height of 300 and a scroll bar of 17 give an area
    // at least 317 high, so the scroll bar does not cover the lower edge of the panels.
    m_ui.scrollArea_panels->setMinimumHeight(
        m_ui.stackedWidget_left->minimumHeight()
        + m_ui.scrollArea_panels->horizontalScrollBar()->sizeHint().height());
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            &Vtl15CwiAnalyzerBase::slotTaskCompleted);
    // QMainWindow makes itself a top-level window; clearing the flags turns it into an ordinary
    // child that sits inside its parent. Changing the flags hides a widget, which is why show()
    // has to follow.
    setWindowFlags(Qt::WindowFlags());
    slotUpdateButtons();
    show();
}

// The registered analyzers through the sorting proxy, yes/no columns as switches.
void Vtl15CwiAnalyzerBase::showDevicesInTable()
{
    m_proxy = new Vtl15CagSortFilterProxyModel(this);
    m_proxy->setSourceModel(&m_model);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->sort(Vtl15CdbRegisteredDevicesTableModel::Column_Serial, Qt::AscendingOrder);
    m_proxy->setFilterKeyColumn(Vtl15CdbRegisteredDevicesTableModel::Column_Serial);
    m_ui.tableView->sortByColumn(Vtl15CdbRegisteredDevicesTableModel::Column_Serial,
                                 Qt::AscendingOrder);
    // The header has no sections until the view has a model, so the resize mode of the description
    // column can be set only after this line.
    m_ui.tableView->setModel(m_proxy);
    // The yes/no columns and the GSM link state show as switches, not as their values.
    m_ui.tableView->setItemDelegateForColumn(Vtl15CdbRegisteredDevicesTableModel::Column_AutoPin,
                                             new Vtl15CwdCheckBoxDelegate(this));
    m_ui.tableView->setItemDelegateForColumn(Vtl15CdbRegisteredDevicesTableModel::Column_SimActive,
                                             new Vtl15Cwd3StateDelegate(this));
    m_ui.tableView->setItemDelegateForColumn(Vtl15CdbRegisteredDevicesTableModel::Column_Reminder,
                                             new Vtl15CwdCheckBoxDelegate(this));

    QHeaderView* header = m_ui.tableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The description column takes the room the others leave. It has to be Interactive for that: a
    // section in ResizeToContents mode ignores the size fitColumns gives it.
    header->setSectionResizeMode(Vtl15CdbRegisteredDevicesTableModel::Column_Description,
                                 QHeaderView::Interactive);
    // New, changed or re-sorted rows can alter the width of the other columns and so the room left
    // for the description; each of these signals therefore leads to a new fit.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &Vtl15CwiAnalyzerBase::fitColumns);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &Vtl15CwiAnalyzerBase::fitColumns);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &Vtl15CwiAnalyzerBase::fitColumns);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, &Vtl15CwiAnalyzerBase::fitColumns);
    fitColumns();
}

// Gives the description column the larger of its contents and the width left in the viewport. With
// a viewport of 800 and other columns of 500, contents of 200 give a width of 300 and fill the
// table; contents of 400 stay 400 and the table scrolls sideways.
void Vtl15CwiAnalyzerBase::fitColumns()
{
    constexpr int kDescription = Vtl15CdbRegisteredDevicesTableModel::Column_Description;
    QHeaderView* header = m_ui.tableView->horizontalHeader();
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != kDescription && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    // Sizing to the contents first makes the section size read below the width of the text.
    // Without it the previous, stretched width would count as contents and the column could grow
    // but never shrink.
    m_ui.tableView->resizeColumnToContents(kDescription);
    const int contents = header->sectionSize(kDescription);
    header->resizeSection(kDescription,
                          qMax(contents, m_ui.tableView->viewport()->width() - others));
}

void Vtl15CwiAnalyzerBase::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // There is nothing to fit until showDevicesInTable has made the proxy and given the view its
    // model.
    if (m_proxy)
        fitColumns();
}

// The tool bar, the reminder and the table selection.
void Vtl15CwiAnalyzerBase::connectControls()
{
    connect(m_ui.actionTB1, &QAction::triggered, this, &Vtl15CwiAnalyzerBase::slotAdd);
    connect(m_ui.actionTB2, &QAction::triggered, this, &Vtl15CwiAnalyzerBase::slotEdit);
    connect(m_ui.actionTB3, &QAction::triggered, this, &Vtl15CwiAnalyzerBase::slotRemove);
    connect(m_ui.actionTB4, &QAction::triggered, this, &Vtl15CwiAnalyzerBase::slotConnect);
    connect(m_ui.actionClose, &QAction::triggered, this, &Vtl15CwiAnalyzerBase::slotClose);
    // clicked and the activated signals below come from the user only, not from setChecked or
    // setCurrentIndex. That matters because their slots call refresh, which sets these very
    // controls; with toggled or currentIndexChanged the slots would call themselves again.
    connect(m_ui.groupBox, &QGroupBox::clicked, this, &Vtl15CwiAnalyzerBase::slotWarningChanged);
    connect(m_ui.comboBox_1, QOverload<int>::of(&QComboBox::activated), this,
            &Vtl15CwiAnalyzerBase::slotCalibrationChanged);
    connect(m_ui.comboBox_2, QOverload<int>::of(&QComboBox::activated), this,
            &Vtl15CwiAnalyzerBase::slotRemainderChanged);
    // A model reset empties the selection without a selectionChanged signal, so the buttons need
    // this second trigger to notice that no row is selected any more.
    connect(m_proxy, &QAbstractItemModel::modelReset, this,
            &Vtl15CwiAnalyzerBase::slotUpdateButtons);
    connect(m_ui.tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Vtl15CwiAnalyzerBase::slotUpdateButtons);
}

// The accept and reject of every page and the side pages they open.
void Vtl15CwiAnalyzerBase::connectPages()
{
    // Add, Edit and Remove share one accept and one reject slot. The settings pages opened from
    // Add and Edit share their slots as well, and these find out through currentDescriptor and
    // currentAdditionalInfo which of the two pages they work for.
    connect(m_ui.widgetAdd, &Vtl15CdbAddNew::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogReject);
    connect(m_ui.widgetAdd, &Vtl15CdbAddNew::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogAccept);
    connect(m_ui.widgetEdit, &Vtl15CdbEdit::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogReject);
    connect(m_ui.widgetEdit, &Vtl15CdbEdit::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogAccept);
    connect(m_ui.widgetRemove, &Vtl15CdbRemove::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogReject);
    connect(m_ui.widgetRemove, &Vtl15CdbRemove::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogAccept);
    connect(m_ui.widgetAdd, &Vtl15CdbAddNew::signalChangePin, this,
            &Vtl15CwiAnalyzerBase::slotDialogDevicePin);
    connect(m_ui.widgetEdit, &Vtl15CdbEdit::signalChangePin, this,
            &Vtl15CwiAnalyzerBase::slotDialogDevicePin);
    connect(m_ui.widgetDevicePin, &Vtl15CdbDevicePin::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogDevicePinReject);
    connect(m_ui.widgetDevicePin, &Vtl15CdbDevicePin::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogDevicePinAccept);
    connect(m_ui.widgetAdd, &Vtl15CdbAddNew::signalChangeGsm, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmSettings);
    connect(m_ui.widgetEdit, &Vtl15CdbEdit::signalChangeGsm, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmSettings);
    connect(m_ui.widgetGsmSettings, &Vtl15CdbGsmSettings::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmSettingsAccept);
    connect(m_ui.widgetGsmSettings, &Vtl15CdbGsmSettings::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmSettingsReject);
    connect(m_ui.widgetGsmSettings, &Vtl15CdbGsmSettings::signalChangeGsmPin, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmPin);
    connect(m_ui.widgetGsmPin, &Vtl15CdbGsmPin::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmPinAccept);
    connect(m_ui.widgetGsmPin, &Vtl15CdbGsmPin::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogGsmPinReject);
    connect(m_ui.widgetAdd, &Vtl15CdbAddNew::signalChangeWiFi, this,
            &Vtl15CwiAnalyzerBase::slotDialogWiFiSettings);
    connect(m_ui.widgetEdit, &Vtl15CdbEdit::signalChangeWiFi, this,
            &Vtl15CwiAnalyzerBase::slotDialogWiFiSettings);
    connect(m_ui.widgetWiFiSettings, &Vtl::WiFiSettings::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogWiFiSettingsAccept);
    connect(m_ui.widgetWiFiSettings, &Vtl::WiFiSettings::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogWiFiSettingsReject);
    connect(m_simPin, &Vtl15CdbSimCardPinEnter::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogEnterPinAccept);
    connect(m_simPin, &Vtl15CdbSimCardPinEnter::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogEnterPinReject);
    connect(m_simUnlock, &Vtl15CdbSimCardUnlock::signalAccept, this,
            &Vtl15CwiAnalyzerBase::slotDialogUnlockAccept);
    connect(m_simUnlock, &Vtl15CdbSimCardUnlock::signalReject, this,
            &Vtl15CwiAnalyzerBase::slotDialogUnlockReject);
}

Vtl15CwiAnalyzerBase::~Vtl15CwiAnalyzerBase()
{
    // The view and the proxy go before the model they look at.
    delete m_ui.tableView;
    m_ui.tableView = nullptr;
    delete m_proxy;
    m_proxy = nullptr;
}

void Vtl15CwiAnalyzerBase::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.widgetAdd->retranslate();
    m_ui.widgetEdit->retranslate();
    m_ui.widgetRemove->retranslate();
    m_ui.widgetDevicePin->retranslate();
    m_ui.widgetGsmPin->retranslate();
    m_ui.widgetGsmSettings->retranslate();
    m_simPin->retranslate();
    m_simUnlock->retranslate();
    m_ui.widgetWiFiSettings->retranslate();

    m_model.retranslate();
    // The constructor calls retranslate before the view has a model; the header then has no
    // description section whose mode could be set. Later calls measure the columns again because
    // translated headings differ in width.
    if (m_ui.tableView->model()) {
        QHeaderView* header = m_ui.tableView->horizontalHeader();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(Vtl15CdbRegisteredDevicesTableModel::Column_Description,
                                     QHeaderView::Interactive);
        fitColumns();
    }
}

void Vtl15CwiAnalyzerBase::updateIcons()
{
    // Prefix and size change together: on a high resolution screen the name becomes
    // "hd_icon_analyzers_base_add_new_analyser.png" and the tool bar uses 48 pixels, otherwise the
    // plain name and 24. Each icon needs both files in the resources.
    QString prefix;
    int size = kIconSizePx;
    if (Vtl15CagScreenGeometry().isHighResolution()) {
        prefix = QStringLiteral("hd_");
        size = kLargeIconSizePx;
    }
    m_ui.toolBar->setIconSize(QSize(size, size));
    const QString folder = QStringLiteral(":pixmaps/dialogs/analyzerbase/") + prefix;
    m_ui.actionTB1->setIcon(
        QIcon(QPixmap(folder + QStringLiteral("icon_analyzers_base_add_new_analyser.png"))));
    m_ui.actionTB2->setIcon(
        QIcon(QPixmap(folder + QStringLiteral("icon_analyzers_base_edit_analyser.png"))));
    m_ui.actionTB3->setIcon(
        QIcon(QPixmap(folder + QStringLiteral("icon_analyzers_base_delete_analyser.png"))));
    m_ui.actionTB4->setIcon(
        QIcon(QPixmap(folder + QStringLiteral("icon_analyzers_base_connect_selected.png"))));
}

// Brings texts, table, buttons and reminder controls in line with the present state. It runs at
// each show and after each change of a reminder setting. The reset of the view also drops the
// selected row, so a caller that still needs the row has to read it first.
void Vtl15CwiAnalyzerBase::refresh()
{
    retranslate();
    m_ui.tableView->reset();
    // The reset above clears the selection without a signal, so the buttons are updated by hand.
    slotUpdateButtons();
    const Vtl15CpcAnalyzerBase& settings = reminderSettings();
    m_ui.groupBox->setChecked(settings.isWarning());
    m_ui.comboBox_1->setEnabled(settings.isWarning());
    m_ui.comboBox_2->setEnabled(settings.isWarning());
    // A configured period without a row in the table falls back to item 0, the shortest one.
    m_ui.comboBox_1->setCurrentIndex(calibrationItems().value(settings.calibrationPeriod(), 0));
    m_ui.comboBox_2->setCurrentIndex(remainderItems().value(settings.remainderPeriod(), 0));
}

void Vtl15CwiAnalyzerBase::setListEnabled(bool enabled)
{
    m_ui.tableView->setEnabled(enabled);
    m_ui.actionTB1->setEnabled(enabled);
    m_ui.actionTB2->setEnabled(enabled);
    m_ui.actionTB3->setEnabled(enabled);
    m_ui.actionTB4->setEnabled(enabled);
    // Comes last because enabling the list has just switched on Edit, Remove and Connect as well,
    // and these need a selected row.
    slotUpdateButtons();
}

void Vtl15CwiAnalyzerBase::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    refresh();
    m_ui.tableView->setFocus(Qt::OtherFocusReason);
}

// The row in the list of registered analyzers, not the position in the table, which changes with
// the sorting. It is read from the item through kRowRole and fits device(), setRow and setIndex;
// -1 means that nothing is selected, and callers test for it.
int Vtl15CwiAnalyzerBase::selectedRow() const
{
    const QModelIndexList rows = m_ui.tableView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return -1;
    return rows.first().data(Vtl15CdbRegisteredDevicesTableModel::kRowRole).toInt();
}

void Vtl15CwiAnalyzerBase::slotUpdateButtons()
{
    const bool selected = !m_ui.tableView->selectionModel()->selectedRows(0).isEmpty();
    m_ui.actionTB2->setEnabled(selected);
    m_ui.actionTB3->setEnabled(selected);
    m_ui.actionTB4->setEnabled(selected);
}

// The common start of Add, Edit and Remove. The right stack goes back to its empty page first, so
// that a settings page of an earlier visit does not appear beside the new one. slotDialogReject
// undoes all of this.
void Vtl15CwiAnalyzerBase::openLeftPage(int page)
{
    setListEnabled(false);
    m_ui.stackedWidget_right->setCurrentIndex(kRightEmptyPage);
    m_ui.stackedWidget_right->show();
    m_ui.stackedWidget_left->setCurrentIndex(page);
    m_ui.stackedWidget_left->show();
    // The two panels scroll side by side where the window is narrower than they need.
    m_ui.scrollArea_panels->show();
}

void Vtl15CwiAnalyzerBase::slotAdd()
{
    openLeftPage(LeftPage_Add);
    m_ui.widgetAdd->reset();
}

void Vtl15CwiAnalyzerBase::slotEdit()
{
    openLeftPage(LeftPage_Edit);
    const int row = selectedRow();
    // Without a row the page is not loaded; the action is disabled when nothing is selected, and
    // this covers a call that comes all the same.
    if (row >= 0)
        m_ui.widgetEdit->setRow(row);
}

void Vtl15CwiAnalyzerBase::slotRemove()
{
    openLeftPage(LeftPage_Remove);
    const int row = selectedRow();
    if (row >= 0) {
        m_ui.widgetRemove->setIndex(row);
        m_ui.widgetRemove->updateQuestion();
    }
}

// Closes both panels and gives the list back. It serves the reject of the three left pages and is
// also the first step of an accept.
void Vtl15CwiAnalyzerBase::slotDialogReject()
{
    setListEnabled(true);
    m_ui.stackedWidget_right->setCurrentIndex(kRightEmptyPage);
    m_ui.stackedWidget_right->hide();
    m_ui.stackedWidget_left->hide();
    m_ui.scrollArea_panels->hide();
}

void Vtl15CwiAnalyzerBase::slotDialogAccept()
{
    slotDialogReject();
    // Both files are written even when the first fails. The list in memory keeps the change
    // either way; a failed write is told on the window's status line, since the change would
    // be gone at the next start.
    const Status settings = Vtl15CagConfigurationTracker::instance()->saveUserSettings();
    const Status devices = Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->save();
    if (devices != Status_Ok || settings != Status_Ok)
        statusBar()->showMessage(tr(kSaveFailedText));
    else if (m_saveFailureShown)
        statusBar()->clearMessage();
    // Remembers whether the message on the status line is ours. After a failed and then a
    // successful save the message is cleared; at the next successful save there is nothing to
    // clear and the line is left alone.
    m_saveFailureShown = devices != Status_Ok || settings != Status_Ok;
}

// Only one analyzer can be present at a time here, so an existing connection ends the attempt with
// a message before the selection is looked at.
void Vtl15CwiAnalyzerBase::slotConnect()
{
    if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid()) {
        Vtl15IdgMessages::exec(Message_AlreadyConnected);
        return;
    }
    const int row = selectedRow();
    if (row < 0)
        return;
    connectWith(
        Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance()->device(row).medium());
}

// Runs the connection wizard for one analyzer and returns nothing: the user may have cancelled or
// chosen another analyzer, and there may be no wizard at all. A caller that needs the connection
// has to check it afterwards, as canChangeOnline does.
void Vtl15CwiAnalyzerBase::connectWith(const Vtl15::Vtl15Imd& rDescriptor)
{
    if (m_wizard.isNull()) {
        qWarning() << "no connection wizard";
        return;
    }
    Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter* devices =
        Vtl15CagRegisteredDevicesWithoutSimulatorsAdapter::instance();
    // The serial is set for the time of the wizard only. exec() returns when the wizard is closed,
    // and the empty string then takes the serial back so that it does not affect a later search.
    devices->setSearchedSerial(rDescriptor.serial());
    m_wizard->exec();
    devices->setSearchedSerial(QString());
}

// The window is embedded, so closing itself would leave its surroundings open. It closes the
// parent of its parent instead; with fewer than two levels above it nothing happens.
void Vtl15CwiAnalyzerBase::slotClose()
{
    QWidget* screen = parentWidget();
    if (screen && screen->parentWidget())
        screen->parentWidget()->close();
}

// The value goes into the configuration first and refresh then reads it from there, which also
// enables or disables the two combo boxes. The two slots below work the same way.
void Vtl15CwiAnalyzerBase::slotWarningChanged()
{
    reminderSettings().setWarning(m_ui.groupBox->isChecked());
    refresh();
}

void Vtl15CwiAnalyzerBase::slotCalibrationChanged(int iIndex)
{
    reminderSettings().setCalibrationPeriod(keyOfItem(calibrationItems(), iIndex));
    refresh();
}

void Vtl15CwiAnalyzerBase::slotRemainderChanged(int iIndex)
{
    reminderSettings().setRemainderPeriod(keyOfItem(remainderItems(), iIndex));
    refresh();
}

// Static, so that it works from the kind alone. An unknown kind gives a fixed, untranslated text
// rather than an empty place in a message.
QString Vtl15CwiAnalyzerBase::settingName(int kind)
{
    const auto name = settingNames().constFind(kind);
    return name == settingNames().constEnd() ? QStringLiteral("Invalid setting") : tr(name.value());
}

QString Vtl15CwiAnalyzerBase::mediumText(Vtl15Imd::Medium medium)
{
    const auto text = mediumTexts().constFind(medium);
    if (text == mediumTexts().constEnd()) {
        qWarning() << "Invalid medium type:" << Vtl15Imd::mediumName(medium);
        return QStringLiteral("#Invalid#");
    }
    return tr(text.value());
}

// Anything other than the Add page counts as Edit. The index of the left stack stays valid while
// the stack is hidden, so a task that completes after the page was closed still finds the page
// opened last.
Vtl15Imd Vtl15CwiAnalyzerBase::currentDescriptor() const
{
    return m_ui.stackedWidget_left->currentIndex() == LeftPage_Add ? m_ui.widgetAdd->descriptor()
                                                                   : m_ui.widgetEdit->descriptor();
}

Vtl15CmgAnalyzerAdditionalInfo Vtl15CwiAnalyzerBase::currentAdditionalInfo() const
{
    return m_ui.stackedWidget_left->currentIndex() == LeftPage_Add
        ? m_ui.widgetAdd->additionalInfo()
        : m_ui.widgetEdit->additionalInfo();
}

// Unlike the getters above, this tests for Edit explicitly: with the Remove page in front nothing
// is written.
void Vtl15CwiAnalyzerBase::setCurrentAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info)
{
    if (m_ui.stackedWidget_left->currentIndex() == LeftPage_Add)
        m_ui.widgetAdd->setAdditionalInfo(info);
    else if (m_ui.stackedWidget_left->currentIndex() == LeftPage_Edit)
        m_ui.widgetEdit->setAdditionalInfo(info);
}

// Reports two things: whether an analyzer is connected, and whether it is the one described, by
// module and serial only. A different firmware or medium does not count as another analyzer.
// rbProper has a meaning only when rbConnected is true, so callers test that first.
void Vtl15CwiAnalyzerBase::checkConnection(bool& rbConnected, bool& rbProper,
                                           const Vtl15::Vtl15Imd& rDescriptor)
{
    const Vtl15CmgAnalyzerUnit present = presentUnit();
    rbConnected = present.isValid();
    rbProper = rDescriptor.module() == present.medium().module()
        && rDescriptor.serial() == present.medium().serial();
}

// Asks whether the described analyzer is present on one given medium. The descriptor is rebuilt
// with eMedium in place of its own, because the registered entry may name another medium than the
// one in use now.
bool Vtl15CwiAnalyzerBase::checkMedium(const Vtl15::Vtl15Imd& rDecriptor,
                                       Vtl15::Vtl15Imd::Medium eMedium)
{
    const Vtl15Imd onMedium(rDecriptor.name(), rDecriptor.serial(), rDecriptor.board(),
                            rDecriptor.firmware(), rDecriptor.module(), rDecriptor.path(), eMedium);
    return Vtl15CagUnitsTransfer::instance()->isPresentUnit(onMedium);
}

// Decides whether a setting can be changed in the analyzer itself. In turn it needs a connection,
// the right analyzer and USB or radio as medium; the first that fails is explained by a message
// and gives false. Callers then fall back to the offline form, which they show only when no
// analyzer is connected.
bool Vtl15CwiAnalyzerBase::canChangeOnline(const Vtl15Imd& descriptor, int kind)
{
    bool connected = false;
    bool proper = false;
    checkConnection(connected, proper, descriptor);
    // One attempt to connect through the wizard. Both flags are then read again, since the wizard
    // may have ended without a connection or with another analyzer.
    if (!connected) {
        connectWith(descriptor);
        checkConnection(connected, proper, descriptor);
    }
    if (!connected) {
        Vtl15IdgMessages::exec(Message_AnalyzerNotConnected);
        return false;
    }
    if (!proper) {
        Vtl15IdgMessages::exec(Message_OtherAnalyzerConnected);
        return false;
    }
    // An analyzer reached over GSM or WiFi is refused although it is connected: its PIN, GSM and
    // WiFi settings are changed over USB or radio only.
    if (!checkMedium(descriptor, Vtl15Imd::Medium_Usb)
        && !checkMedium(descriptor, Vtl15Imd::Medium_Radio)) {
        showMediumWarning(kind);
        return false;
    }
    // A missing access point mode is no refusal. The user is told, the page is told, and the rest
    // of the WiFi settings can still be changed, so the result stays true.
    if (kind == Setting_WiFi && !isWiFiAccessPointSupported(descriptor)) {
        Vtl15IdgMessages::exec(Message_NoWiFiAccessPoint);
        m_ui.widgetWiFiSettings->setAccessPointUnsupported();
    }
    return true;
}

bool Vtl15CwiAnalyzerBase::isWiFiSupported(const Vtl15Imd& descriptor)
{
    const Vtl15ImgAnalyzerFeatures* features = modelFeatures(descriptor.module());
    return features && features->hasWiFiModule();
}

bool Vtl15CwiAnalyzerBase::isWiFiAccessPointSupported(const Vtl15Imd& descriptor)
{
    if (!isWiFiSupported(descriptor))
        return false;
    // No test for null is needed here: isWiFiSupported returned true, which it does only for a
    // module that has features.
    const Vtl15ImgAnalyzerFeatures* features = modelFeatures(descriptor.module());
    // The firmware comes from the connected unit, not from the descriptor, whose registered
    // firmware may be older than the one now in the analyzer. The answer therefore makes sense
    // only after the connection was checked.
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        presentUnit().medium().firmware(),
        features->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_WiFiAccessPoint));
}

void Vtl15CwiAnalyzerBase::showMediumWarning(int kind)
{
    Vtl15IdgMessages::exec(
        Message_InadequateConnection,
        {settingName(kind), mediumText(Vtl15Imd::Medium_Usb), mediumText(Vtl15Imd::Medium_Radio)});
}

// The counterpart of opening a settings page: the left page, disabled for that time, can be used
// again. The page closed here keeps its values, which the accept slots read after this call.
void Vtl15CwiAnalyzerBase::closeRightPage()
{
    m_ui.stackedWidget_right->setCurrentIndex(RightPage_Empty);
    m_ui.stackedWidget_left->setEnabled(true);
}

// Three outcomes: with the right analyzer on a proper medium the page opens online, without a
// connection it opens offline, and with an analyzer that was refused it does not open.
void Vtl15CwiAnalyzerBase::slotDialogDevicePin()
{
    const Vtl15Imd descriptor = currentDescriptor();
    const bool online = canChangeOnline(descriptor, Setting_Pin);
    m_ui.widgetDevicePin->setOffline(!online);
    m_ui.widgetDevicePin->setAnalyzerType(descriptor.module());
    m_ui.widgetDevicePin->clear();
    // A refusal while an analyzer is connected was explained by a message; the page stays
    // closed. Without a connection the PIN goes into the database only.
    if (!online && presentUnit().isValid()) {
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_Empty);
        return;
    }
    m_ui.stackedWidget_right->setCurrentIndex(RightPage_DevicePin);
    m_ui.stackedWidget_left->setEnabled(false);
}

// The new code is given to both the Add and the Edit page, so it need not be known which one is
// open. With an analyzer connected it is also written there, and the result is told when the task
// completes. Automatic PIN entry is switched on for the Add page only; a reject switches it off.
void Vtl15CwiAnalyzerBase::slotDialogDevicePinAccept()
{
    closeRightPage();
    const QString pin = m_ui.widgetDevicePin->pin();
    m_ui.widgetEdit->setAccessCode(pin);
    m_ui.widgetAdd->setAccessCode(pin);
    if (presentUnit().isValid())
        writeAnalyzerCode(pin);
    m_ui.widgetAdd->setAutoPinEnabled(true);
    m_ui.widgetAdd->setAutoPin(true);
}

void Vtl15CwiAnalyzerBase::slotDialogDevicePinReject()
{
    closeRightPage();
    m_ui.widgetAdd->setAutoPinEnabled(false);
    m_ui.widgetAdd->setAutoPin(false);
}

// The single way from this window to the task admiral. Remembering the task is what lets
// slotTaskCompleted tell it from the tasks of others, so an operation queued past this method
// would complete without any reaction here.
void Vtl15CwiAnalyzerBase::queueOperation(const Vtl15Imo& operation)
{
    const Vtl15CmgTask task(presentUnit(), operation);
    // Remembered before it is queued, so that the task is already known however soon its
    // completion is signalled.
    m_ownTasks.remember(task);
    // A refused task never completes: it is forgotten at once rather than kept for good.
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
        m_ownTasks.take(task);
}

void Vtl15CwiAnalyzerBase::writeAnalyzerCode(const QString& code)
{
    Vtl15CmotAnalyzerCodeWrite operation;
    operation.setCode(code);
    queueOperation(operation);
}

void Vtl15CwiAnalyzerBase::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    // The admiral reports the tasks of other windows too, such as the status requests of the
    // status line. take() also removes the task, so each one is handled once.
    if (!m_ownTasks.take(task))
        return;
    processOperation(task.operation());
}

// Continues where the slots stopped when they queued the task. Plain writes end with a message, a
// read fills its page and opens it only now, and an accepted SIM PIN or unlock leads on to the GSM
// write that had to wait for it.
void Vtl15CwiAnalyzerBase::processOperation(Vtl15Imo* operation)
{
    if (!operation)
        return;
    const bool ok = operation->status() == Status_Ok;
    switch (operation->type()) {
    case Vtl15Imo::Operation_AnalyzerCodeWrite:
    case Vtl15Imo::Operation_SimCardPinChange:
        Vtl15IdgMessages::exec(ok ? Message_SettingSetCompleted : Message_SettingSetFailed);
        break;
    case Vtl15Imo::Operation_GsmApnConfigWrite:
        Vtl15IdgMessages::exec(ok ? Message_SettingSetCompleted : Message_SettingSetFailed);
        // The entry keeps what was sent, also when the analyzer refused it.
        storeGsmAddress();
        break;
    case Vtl15Imo::Operation_WiFiConfigWrite:
        Vtl15IdgMessages::exec(ok ? Message_SettingSetCompleted : Message_SettingSetFailed);
        // As with the GSM address, the entry is brought in line with the page whether or not the
        // write succeeded.
        storeWiFiValues();
        break;
    case Vtl15Imo::Operation_WiFiConfigRead: {
        const auto* read = dynamic_cast<const Vtl15CmotWiFiConfigRead*>(operation);
        // A failed operation and one that is not of the expected class are treated alike: the page
        // is emptied and stays closed, so no old values can be taken for those of the analyzer.
        if (!ok || !read) {
            m_ui.widgetWiFiSettings->clear();
            Vtl15IdgMessages::exec(Message_SettingSetFailed);
            break;
        }
        // The port read from the analyzer goes into the entry at once, even if the page is later
        // rejected. The same info then supplies the external address, which is taken from the
        // entry and not from the analyzer.
        Vtl15CmgAnalyzerAdditionalInfo info = currentAdditionalInfo();
        setWifiPort(info, quint16(read->port()));
        setCurrentAdditionalInfo(info);
        m_ui.widgetWiFiSettings->clear();
        m_ui.widgetWiFiSettings->setOffline(false);
        m_ui.widgetWiFiSettings->loadFromAnalyzer(*read);
        m_ui.widgetWiFiSettings->loadExternalAddress(info);
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_WiFiSettings);
        m_ui.stackedWidget_left->setEnabled(false);
        break;
    }
    case Vtl15Imo::Operation_SimCardPinEnter:
    case Vtl15Imo::Operation_SimCardUnlock:
        // The SIM card now accepts access, so the values still held by the closed GSM page are
        // sent. That write completes as a task of its own and then stores the address.
        if (ok)
            writeGsmPageValues();
        else
            Vtl15IdgMessages::exec(Message_SettingSetFailed);
        break;
    case Vtl15Imo::Operation_GsmApnConfigRead: {
        const auto* read = dynamic_cast<const Vtl15CmotGsmApnConfigRead*>(operation);
        if (!ok || !read) {
            // Handled as for WiFi above: on failure the page is cleared and not opened, on success
            // it is filled, marked online and shown.
            m_ui.widgetGsmSettings->clearAll();
            Vtl15IdgMessages::exec(Message_SettingSetFailed);
            break;
        }
        m_ui.widgetGsmSettings->setValues(read->address(), read->port(), read->apn(),
                                          read->userName());
        m_ui.widgetGsmSettings->setOffline(false);
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_GsmSettings);
        m_ui.stackedWidget_left->setEnabled(false);
        break;
    }
    default: break;
    }
}

void Vtl15CwiAnalyzerBase::changeSimPin(const QString& oldPin, const QString& newPin)
{
    Vtl15CmotSimCardPinChange operation;
    operation.setOldPin(oldPin);
    operation.setNewPin(newPin);
    queueOperation(operation);
}

void Vtl15CwiAnalyzerBase::enterSimPin(const QString& pin)
{
    Vtl15CmotSimCardPinEnter operation;
    operation.setPin(pin);
    queueOperation(operation);
}

void Vtl15CwiAnalyzerBase::unlockSimCard(const QString& puk, const QString& pin)
{
    Vtl15CmotSimCardUnlock operation;
    operation.setPuk(puk);
    operation.setNewPin(pin);
    queueOperation(operation);
}

void Vtl15CwiAnalyzerBase::readGsmApnConfig()
{
    queueOperation(Vtl15CmotGsmApnConfigRead());
}

void Vtl15CwiAnalyzerBase::writeGsmApnConfig(const QHostAddress& address, quint16 port,
                                             const QString& apn, const QString& user,
                                             const QString& password)
{
    Vtl15CmotGsmApnConfigWrite operation;
    operation.setAddress(address);
    operation.setPort(port);
    operation.setApn(apn);
    operation.setUserName(user);
    operation.setPassword(password);
    queueOperation(operation);
}

// Takes the values from the page at the time of the call. It may run well after the accept, once
// the SIM card question is answered, so nothing may reload the page in between.
void Vtl15CwiAnalyzerBase::writeGsmPageValues()
{
    writeGsmApnConfig(m_ui.widgetGsmSettings->address(), m_ui.widgetGsmSettings->port(),
                      m_ui.widgetGsmSettings->apn(), m_ui.widgetGsmSettings->user(),
                      m_ui.widgetGsmSettings->password());
}

void Vtl15CwiAnalyzerBase::storeGsmAddress()
{
    // The whole info is read, two items are replaced and it is set again, so the other items of
    // the entry, such as the WiFi values, are kept. Name of the access point, user and password
    // are not stored.
    Vtl15CmgAnalyzerAdditionalInfo info = currentAdditionalInfo();
    info.setItem(QLatin1String(kGsmAddressKey), m_ui.widgetGsmSettings->address().toString(),
                 false);
    info.setItem(QLatin1String(kGsmPortKey), QString::number(m_ui.widgetGsmSettings->port()),
                 false);
    setCurrentAdditionalInfo(info);
}

void Vtl15CwiAnalyzerBase::slotDialogGsmSettings()
{
    // A model whose GSM access data may be changed without a modem keeps them in the database
    // only: no connection is asked for.
    const Vtl15ImgAnalyzerFeatures* features = modelFeatures(currentDescriptor().module());
    if (features && features->gsmSettingsAvailable() && !features->hasGsmModem()) {
        showGsmSettingsOffline();
        return;
    }
    // Online, the page does not open here: the read is queued and processOperation opens the page
    // when the values have arrived.
    if (canChangeOnline(currentDescriptor(), Setting_Gsm))
        readGsmApnConfig();
    else
        showGsmSettingsOffline();
}

void Vtl15CwiAnalyzerBase::showGsmSettingsOffline()
{
    const Vtl15CmgAnalyzerAdditionalInfo info = currentAdditionalInfo();
    bool valid = false;
    // Text that is no number, or a missing item that gives none, leaves port 0. A number beyond
    // the range of a port wraps: 70000 becomes 70000 - 65536 = 4464.
    const uint port = info.text(QLatin1String(kGsmPortKey)).toUInt(&valid, 10);
    const QHostAddress address(info.text(QLatin1String(kGsmAddressKey)));
    m_ui.widgetGsmSettings->setValues(address, valid ? quint16(port % 65536u) : quint16(0),
                                      QString(), QString());
    m_ui.widgetGsmSettings->setOffline(true);
    // A refusal while an analyzer is connected was explained by a message; the page stays
    // closed.
    if (presentUnit().isValid()) {
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_Empty);
        return;
    }
    m_ui.stackedWidget_right->setCurrentIndex(RightPage_GsmSettings);
    m_ui.stackedWidget_left->setEnabled(false);
}

// An offline page only updates the entry. An online one first looks at what the SIM card asks for
// in the live status: the values are sent at once, or the PIN or PUK dialog is shown and the
// sending waits for its answer. If the connection was lost meanwhile, nothing is sent or stored.
void Vtl15CwiAnalyzerBase::slotDialogGsmSettingsAccept()
{
    closeRightPage();
    if (m_ui.widgetGsmSettings->isOffline()) {
        storeGsmAddress();
        return;
    }
    if (!presentUnit().isValid())
        return;
    const int request =
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().simCardRequest();
    switch (request) {
    case Vtl15CplStatusData::SimCardRequest_None:
    case Vtl15CplStatusData::SimCardRequest_Ready: writeGsmPageValues(); break;
    // show() returns at once, so this slot ends here. The way goes on through
    // slotDialogEnterPinAccept or slotDialogUnlockAccept and then processOperation.
    case Vtl15CplStatusData::SimCardRequest_Pin: m_simPin->show(); break;
    case Vtl15CplStatusData::SimCardRequest_Puk: m_simUnlock->show(); break;
    default: qWarning() << "unknown sim card request:" << request; break;
    }
}

void Vtl15CwiAnalyzerBase::slotDialogGsmSettingsReject()
{
    closeRightPage();
}

// The SIM PIN is not kept in the entry, so this page has no offline form: it opens only when the
// described analyzer is connected, after one attempt with the wizard.
void Vtl15CwiAnalyzerBase::slotDialogGsmPin()
{
    const Vtl15Imd descriptor = currentDescriptor();
    bool connected = false;
    bool proper = false;
    checkConnection(connected, proper, descriptor);
    if (!connected && !m_wizard.isNull()) {
        m_wizard->exec();
        checkConnection(connected, proper, descriptor);
    }
    if (!connected)
        Vtl15IdgMessages::exec(Message_AnalyzerNotConnected);
    else if (!proper)
        Vtl15IdgMessages::exec(Message_OtherAnalyzerConnected);
    else
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_GsmPin);
}

void Vtl15CwiAnalyzerBase::slotDialogGsmPinAccept()
{
    // Goes back to the GSM settings first. When that queues a read, the read comes before the PIN
    // change in the order of queueing.
    slotDialogGsmSettings();
    if (presentUnit().isValid())
        changeSimPin(m_ui.widgetGsmPin->oldPin(), m_ui.widgetGsmPin->newPin());
    else
        closeRightPage();
}

void Vtl15CwiAnalyzerBase::slotDialogGsmPinReject()
{
    slotDialogGsmSettings();
    if (!presentUnit().isValid())
        closeRightPage();
}

void Vtl15CwiAnalyzerBase::readWiFiConfig()
{
    queueOperation(Vtl15CmotWiFiConfigRead());
}

// The three flags stand side by side and have the same type, so a swapped pair compiles without a
// warning; the order is key refresh, DHCP, access point.
void Vtl15CwiAnalyzerBase::writeWiFiConfig(const QString& ssid, const QString& key, bool keyRefresh,
                                           bool dhcp, bool accessPoint,
                                           const QHostAddress& moduleIp,
                                           const QHostAddress& netMask, const QHostAddress& gateway,
                                           quint16 port)
{
    Vtl15CmotWiFiConfigWrite operation;
    operation.setSsid(ssid);
    operation.setKey(key);
    operation.setKeyRefresh(keyRefresh);
    operation.setDhcp(dhcp);
    operation.setAccessPointMode(accessPoint);
    operation.setModuleIp(moduleIp);
    operation.setNetMask(netMask);
    operation.setGateway(gateway);
    operation.setPort(port);
    queueOperation(operation);
}

// Keeps the ports, the external address with its switch and the access point mode in the entry.
// SSID and key are left out, so they are not available when the page is opened offline.
void Vtl15CwiAnalyzerBase::storeWiFiValues()
{
    Vtl15CmgAnalyzerAdditionalInfo info = currentAdditionalInfo();
    setWifiPort(info, m_ui.widgetWiFiSettings->port());
    setWifiExternalEnabled(info, m_ui.widgetWiFiSettings->isExternalEnabled());
    setWifiExternalAddress(info, m_ui.widgetWiFiSettings->externalIp());
    setWifiExternalPort(info, m_ui.widgetWiFiSettings->externalPort());
    setWifiAccessPointMode(info, m_ui.widgetWiFiSettings->isAccessPointMode());
    setCurrentAdditionalInfo(info);
}

void Vtl15CwiAnalyzerBase::slotDialogWiFiSettings()
{
    const Vtl15Imd descriptor = currentDescriptor();
    // The page gets its analyzer before canChangeOnline runs, because that call may already tell
    // the page that the access point mode is not supported.
    m_ui.widgetWiFiSettings->setDescriptor(descriptor);
    if (canChangeOnline(descriptor, Setting_WiFi))
        readWiFiConfig();
    else
        showWiFiSettingsOffline();
}

void Vtl15CwiAnalyzerBase::showWiFiSettingsOffline()
{
    m_ui.widgetWiFiSettings->clear();
    m_ui.widgetWiFiSettings->setOffline(true);
    m_ui.widgetWiFiSettings->loadFromDatabase(currentAdditionalInfo());
    // A refusal while an analyzer is connected was explained by a message; the page stays
    // closed.
    if (presentUnit().isValid()) {
        m_ui.stackedWidget_right->setCurrentIndex(RightPage_Empty);
        return;
    }
    m_ui.stackedWidget_right->setCurrentIndex(RightPage_WiFiSettings);
    m_ui.stackedWidget_left->setEnabled(false);
}

void Vtl15CwiAnalyzerBase::slotDialogWiFiSettingsAccept()
{
    // The page is closed before its values are read; that works because closing only changes the
    // page shown and does not clear the widget.
    closeRightPage();
    if (m_ui.widgetWiFiSettings->isOffline()) {
        storeWiFiValues();
        return;
    }
    if (!presentUnit().isValid())
        return;
    writeWiFiConfig(m_ui.widgetWiFiSettings->ssid(), m_ui.widgetWiFiSettings->key(),
                    m_ui.widgetWiFiSettings->keyRefresh(), m_ui.widgetWiFiSettings->isDhcpMode(),
                    m_ui.widgetWiFiSettings->isAccessPointMode(),
                    m_ui.widgetWiFiSettings->moduleIp(), m_ui.widgetWiFiSettings->netMask(),
                    m_ui.widgetWiFiSettings->gateway(), m_ui.widgetWiFiSettings->port());
}

void Vtl15CwiAnalyzerBase::slotDialogWiFiSettingsReject()
{
    closeRightPage();
}

void Vtl15CwiAnalyzerBase::slotDialogEnterPinAccept()
{
    enterSimPin(m_simPin->pin());
}

// Nothing to undo: the settings page is already closed and nothing was sent, so the GSM values are
// simply not written. The same holds for a rejected unlock.
void Vtl15CwiAnalyzerBase::slotDialogEnterPinReject() { }

void Vtl15CwiAnalyzerBase::slotDialogUnlockAccept()
{
    // The PUK comes first and the new PIN second; both are strings, so a mix-up would go unnoticed
    // by the compiler and send the wrong code to the SIM card.
    unlockSimCard(m_simUnlock->puk(), m_simUnlock->pin());
}

void Vtl15CwiAnalyzerBase::slotDialogUnlockReject() { }

} // namespace Vtl15
