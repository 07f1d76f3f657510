#pragma once

#include "Vtl15IwsScreens.h"
#include "Vtl15IwvLiveScreens.h"

namespace Vtl15 {

// The main window's way to the user-interface controller, the file-dialog factory and the MIME
// dispatcher: forwards each request to them. One object for the program (mainWindowScreens).
// GUI thread.
class MainWindowScreens final : public Vtl15IwsScreens, public Vtl15IwvLiveScreens
{
public:
    void showScreen(int type) override;
    bool isScreenOpen(int type) const override;
    int activeScreenType() const override;
    QWidget* openScreen(int type) override;
    void closeScreen(int type) override;
    QString chooseFile(int dialogType) override;
    void openFile(const QString& path) override;
    // The Analyzer settings screen, switched to its probes.
    void showProbesSetup() override;
    QObject* openLiveModeScreen() override;
};

// The program's one object, registered by the controller when it creates the main window.
MainWindowScreens* mainWindowScreens();

} // namespace Vtl15
