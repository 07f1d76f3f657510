#pragma once

#include "Vtl15IwiAnalyzerModelSwitch.h"
#include "Vtl15Iws.h"
#include "ui_Vtl15CwsRecordingSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPointer>

#include <functional>

class QStackedWidget;

namespace Vtl {
class RemoteSettingsServices;
class RemoteSettingsSynchronizer;
} // namespace Vtl

namespace Vtl15 {

class Vtl15CdqSettings;
class Vtl15CwgStatusBar;
class Vtl15CwgTwix;
class Vtl15IcgMainModule;
class Vtl15IwiRecordingSettingsWindow;

// The "Advanced recording settings" screen: edits the locally kept recording configuration
// (settings document 0) beside the one read from the connected analyzer (document 1), sends all
// or one point's settings to the analyzer and receives them through its own synchronizer, shows
// per point whether the local settings are saved in the settings file and agree with the
// analyzer, and saves and loads settings files. Installed as the analyzer type page's model
// switch while it exists. GUI thread.
class Vtl15CwsRecordingSettings : public Vtl15Iws, public Vtl15IwiAnalyzerModelSwitch
{
    Q_OBJECT

public:
    // The stack indexes of the windows.
    enum Page {
        Page_Point = 0,
        Page_Standard = 1,
        Page_Voltage = 2,
        Page_Current = 3,
        Page_Power = 4,
        Page_Harmonics = 5,
        Page_Interharmonics = 6,
        Page_Analyzer = 7
    };
    // Point states shown in the trees: saved and synchronized 0, saved only 1, synchronized only
    // 2, neither 3; no valid analyzer unit 4.
    static int pointState(bool saved, bool synchronized);

    // A path for a file-dialog type of the program (1: save settings); empty when cancelled.
    using FileChooser = std::function<QString(int type)>;
    // Runs the save-changes question and gives its answer; tests replace it.
    using QuestionRunner = std::function<int(Vtl15CdqSettings& question)>;

    // The application installs these at start-up; the screen's synchronizer is made over the
    // services installed when the screen is built (none: the screen exchanges nothing).
    static void setFileChooser(const FileChooser& chooser);
    static void setServices(Vtl::RemoteSettingsServices* services);
    static void setQuestionRunner(const QuestionRunner& runner);

    explicit Vtl15CwsRecordingSettings(QWidget* parent = nullptr);
    ~Vtl15CwsRecordingSettings() override;

    // A point of document 0 is not saved to a file (the title's "*").
    bool hasUnsavedPoints() const;
    // Asks to save when a point of document 0 is unsaved and document 0 differs both from the
    // analyzer's document read last and from what the last receive gave it (unchanged settings
    // read from the analyzer ask nothing); false when the user stays.
    bool askSave();
    // Writes document 0 to the current settings file (asking for a path when saveAs or none).
    // False, with every point as it was, when no path is chosen or the write fails.
    bool saveSettings(bool saveAs);
    // Loads the default settings of the model into document 0 after askSave allows it.
    bool newSettings(Vtl15IcgMainModule* module);
    // The analyzer type page's model change: askSave, then exactly this model's defaults.
    bool switchToModel(Vtl15IcgMainModule* module) override;
    void clearCopiedSettings() override;
    // After a settings file was loaded into document 0 from outside.
    void settingsLoaded();
    void resetSelection();
    void resetLocalTree();

    void retranslate() override;

    Vtl15CwgTwix* twix() const { return m_ui.twix; }
    QStackedWidget* stackedWidget() const { return m_ui.stackedWidget; }
    Vtl::RemoteSettingsSynchronizer* synchronizer() const { return m_synchronizer; }
    // The eight windows in the order they are refreshed (analyzer first).
    QList<Vtl15IwiRecordingSettingsWindow*> windows() const;

signals:
    void enableAnalyzerActions(bool enable);

public slots:
    void slotLocalSelected(int iPoint, int iEntry);
    void slotRemoteSelected(int iPoint, int iEntry);
    void slotSendAll();
    void slotSendSelected();
    void slotReceive();
    void slotUpdateTwix();
    void slotConnectionChanged(bool bConnected);
    void slotUpdate();
    void operationCompleted(int operation, bool success);

    // Wide enough for the configuration menus beside the shown settings page, so that the
    // sub-window opens with the pages unscrolled sideways where the work area has the room.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateTitle();
    void markNew();
    // Lets only the shown page decide the size of the pages (see the constructor).
    void fitPagesToShownPage();
    void givePagesTheirWidth();
    void refreshWindows();
    void showEntry(int iPoint, int iEntry, int side);
    void beginOperation();
    void finishOperation();
    void updateRemoteAvailability();
    bool loadDefaults(Vtl15IcgMainModule* module);
    // Document 0 holds what the loaded document 1 holds.
    bool holdsReadDocument() const;
    // Document 0 as a settings file would hold it.
    static QByteArray localImage();

    Vtl::RemoteSettingsSynchronizer* m_synchronizer = nullptr;
    Ui_Vtl15CwsRecordingSettings m_ui{};
    // Document 0 as the last receive left it; empty after new or loaded settings. The receive
    // keeps what the analyzer does not hold (the norm name of a model without norm files), so
    // the analyzer's document alone would never match an unchanged receive.
    QByteArray m_receivedImage;
    // The main window's status line, when the screen was built inside it.
    QPointer<Vtl15CwgStatusBar> m_statusLine;
};

} // namespace Vtl15
