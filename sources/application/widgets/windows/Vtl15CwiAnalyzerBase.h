#pragma once

#include "OwnTasks.h"
#include "Vtl15CdbRegisteredDevicesTableModel.h"
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15Imd.h"
#include "ui_Vtl15CwiAnalyzerBase.h"

#include <QtCore/QList>

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMainWindow>

class QHostAddress;
class QStackedWidget;
class QTableView;

namespace Vtl15 {

class Vtl15CagSortFilterProxyModel;
class Vtl15CdbAddNew;
class Vtl15CdbDevicePin;
class Vtl15CdbEdit;
class Vtl15CdbGsmPin;
class Vtl15CdbGsmSettings;
class Vtl15CdbSimCardPinEnter;
class Vtl15CdbSimCardUnlock;
class Vtl15CdbRemove;
class Vtl15Imo;

// The analyzer database window: the registered analyzers sorted by serial number, the add, edit
// and remove pages in a stacked area under the list, the connection to the selected analyzer and
// the calibration-reminder settings of the program configuration. Embedded in the analyzer-base
// screen, which owns it. GUI thread.
class Vtl15CwiAnalyzerBase : public QMainWindow
{
    Q_OBJECT

public:
    // Pages of the left stacked area.
    enum LeftPage : int {
        LeftPage_Add = 0,
        LeftPage_Edit = 1,
        LeftPage_Remove = 2
    };

    // Pages of the right stacked area.
    enum RightPage : int {
        RightPage_Empty = 0,
        RightPage_DevicePin = 1,
        RightPage_GsmPin = 2,
        RightPage_GsmSettings = 3,
        RightPage_WiFiSettings = 4
    };
    // The settings an entry's side pages change, as message 64 names them.
    enum SettingKind : int {
        Setting_Pin = 0,
        Setting_Gsm = 1,
        Setting_WiFi = 2
    };

    explicit Vtl15CwiAnalyzerBase(QWidget* parent = nullptr);
    ~Vtl15CwiAnalyzerBase() override;

    virtual void retranslate();
    virtual void updateIcons();
    // Handles a finished operation this window queued (each exactly once).
    virtual void processOperation(Vtl15Imo* operation);
    // Brings the table and the reminder controls up to date.
    void refresh();
    // Enables the list and its commands; Edit, Remove and Connect then follow the selection.
    void setListEnabled(bool enabled);

    // The connection wizard that Connect runs (the program's long-lived one, set by the
    // user-interface controller; not owned). Without it Connect warns and connects nothing.
    void setConnectionWizard(QDialog* wizard) { m_wizard = wizard; }
    QDialog* connectionWizard() const { return m_wizard.data(); }

    Vtl15CdbRegisteredDevicesTableModel& model() { return m_model; }
    QTableView* tableView() const { return m_ui.tableView; }
    QStackedWidget* leftArea() const { return m_ui.stackedWidget_left; }
    QStackedWidget* rightArea() const { return m_ui.stackedWidget_right; }
    Vtl15CdbAddNew* addPage() const { return m_ui.widgetAdd; }
    Vtl15CdbEdit* editPage() const { return m_ui.widgetEdit; }
    Vtl15CdbRemove* removePage() const { return m_ui.widgetRemove; }
    Vtl15CdbDevicePin* devicePinPage() const { return m_ui.widgetDevicePin; }
    Vtl15CdbGsmPin* gsmPinPage() const { return m_ui.widgetGsmPin; }
    Vtl15CdbGsmSettings* gsmSettingsPage() const { return m_ui.widgetGsmSettings; }
    Vtl15CdbSimCardPinEnter* simCardPinDialog() const { return m_simPin; }
    Vtl15CdbSimCardUnlock* simCardUnlockDialog() const { return m_simUnlock; }
    Vtl::WiFiSettings* wifiSettingsPage() const { return m_ui.widgetWiFiSettings; }
    // Whether the entry's model has a Wi-Fi module, and whether the connected analyzer's
    // firmware also runs it as an access point (versions compared as numbers).
    static bool isWiFiSupported(const Vtl15Imd& descriptor);
    static bool isWiFiAccessPointSupported(const Vtl15Imd& descriptor);
    // The task identifiers queued by this window and not completed yet.
    QList<quint32> pendingTaskIds() const { return m_ownTasks.ids(); }

    // The name of a setting kind in message 64; "Invalid setting" for another value.
    static QString settingName(int kind);
    // The name of a medium in message 64; "#Invalid#" (and a warning) for another medium.
    static QString mediumText(Vtl15Imd::Medium medium);

public slots:
    void slotAdd();
    void slotEdit();
    void slotRemove();
    void slotConnect();
    void slotClose();
    void slotWarningChanged();
    void slotCalibrationChanged(int iIndex);
    void slotRemainderChanged(int iIndex);
    void slotDialogReject();
    void slotDialogAccept();
    void slotDialogDevicePin();
    void slotDialogDevicePinReject();
    void slotDialogDevicePinAccept();
    void slotDialogGsmSettings();
    void slotDialogGsmSettingsAccept();
    void slotDialogGsmSettingsReject();
    void slotDialogGsmPin();
    void slotDialogGsmPinAccept();
    void slotDialogGsmPinReject();
    void slotDialogEnterPinAccept();
    void slotDialogEnterPinReject();
    void slotDialogUnlockAccept();
    void slotDialogUnlockReject();
    void slotDialogWiFiSettings();
    void slotDialogWiFiSettingsAccept();
    void slotDialogWiFiSettingsReject();
    void checkConnection(bool& rbConnected, bool& rbProper, const Vtl15::Vtl15Imd& rDescriptor);
    bool checkMedium(const Vtl15::Vtl15Imd& rDecriptor, Vtl15::Vtl15Imd::Medium eMedium);
    void connectWith(const Vtl15::Vtl15Imd& rDescriptor);
    void slotUpdateButtons();
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDevicesInTable();
    // The columns sized to their contents; the description, which the user may widen further,
    // as wide as its texts and at least the room the other columns leave.
    void fitColumns();
    void connectControls();
    void connectPages();
    // The visible-list row of the first selected table row; -1 without a selection.
    int selectedRow() const;
    void openLeftPage(int page);
    void closeRightPage();
    // The entry of the open add or edit page.
    Vtl15Imd currentDescriptor() const;
    Vtl15CmgAnalyzerAdditionalInfo currentAdditionalInfo() const;
    void setCurrentAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info);
    // Stores the GSM page's address and port as "ip" and "port" of the edited entry.
    void storeGsmAddress();
    void showGsmSettingsOffline();
    void showWiFiSettingsOffline();
    // Stores the Wi-Fi page's database values in the edited entry.
    void storeWiFiValues();
    // Whether the side page of the kind may exchange its values with the connected analyzer;
    // asks for a connection first and explains a refusal with a message.
    bool canChangeOnline(const Vtl15Imd& descriptor, int kind);
    void showMediumWarning(int kind);
    void queueOperation(const Vtl15Imo& operation);
    void writeAnalyzerCode(const QString& code);
    void changeSimPin(const QString& oldPin, const QString& newPin);
    void enterSimPin(const QString& pin);
    void unlockSimCard(const QString& puk, const QString& pin);
    void readGsmApnConfig();
    void writeGsmApnConfig(const QHostAddress& address, quint16 port, const QString& apn,
                           const QString& user, const QString& password);
    void readWiFiConfig();
    void writeWiFiConfig(const QString& ssid, const QString& key, bool keyRefresh, bool dhcp,
                         bool accessPoint, const QHostAddress& moduleIp,
                         const QHostAddress& netMask, const QHostAddress& gateway, quint16 port);
    // Writes the GSM page's values to the connected analyzer.
    void writeGsmPageValues();

    Vtl15CdbRegisteredDevicesTableModel m_model;
    OwnTasks m_ownTasks{OwnTasks::Match::Id};
    QPointer<QDialog> m_wizard;
    Vtl15CagSortFilterProxyModel* m_proxy = nullptr;
    Ui_Vtl15CwiAnalyzerBase m_ui{};
    Vtl15CdbSimCardPinEnter* m_simPin = nullptr;
    Vtl15CdbSimCardUnlock* m_simUnlock = nullptr;
    // Whether the status line tells of a failed save (cleared by the next good one).
    bool m_saveFailureShown = false;
};

} // namespace Vtl15
