#pragma once

#include "ActionChoiceDialog.h"

class QAction;
class QRect;

namespace Vtl {

// The start-up window: the four ways into the program (set up an analyzer and record, live
// mode, get recorded data from an analyzer, open a saved data file) with the check box "Show
// this window during startup", which is the display flag showStartupWindow of the program
// configuration. Every way of closing stores the check box and saves the user's configuration;
// an action then runs, after the window is closed: the main window's action is triggered, or the
// data file chosen in the file dialog (type 3) goes to the MIME dispatcher. The actions are the
// main window's and outlive the window. Lives for one exec on the main window's stack; exec gives
// 1 when an action was chosen, 0 when the window was closed. GUI thread.
class StartupWindowDialog : public ActionChoiceDialog
{
    Q_OBJECT

public:
    StartupWindowDialog(QWidget* parent, QAction* setupAndRecordingAction, QAction* liveModeAction,
                        QAction* recordedDataAction);
    ~StartupWindowDialog() override = default;

    // Stores the check box and saves the configuration, then closes with the result; a
    // configuration file that could not be written is reported (message 50) after closing.
    void done(int result) override;
    // Places the window over the work area (in screen coordinates), centred, its left and top
    // edges never outside the area's: it does not cover the menu and the tool bar beside the
    // area, however wide the tool bar's texts or tall the window are. Before the window is shown.
    void placeWithin(const QRect& workArea);

protected:
    // Escape closes the window as Close does (the program's dialogs otherwise ignore keys).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Accepts (which stores the check box), then triggers the action.
    void runAction(QAction* action);
    void openDataFile();

    QAction* m_setupAndRecordingAction = nullptr;
    QAction* m_liveModeAction = nullptr;
    QAction* m_recordedDataAction = nullptr;
};

} // namespace Vtl
