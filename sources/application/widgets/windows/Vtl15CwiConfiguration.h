#pragma once

#include "Vtl15CmgMap.h"
#include "ui_Vtl15CwiConfiguration.h"

#include <QtWidgets/QMainWindow>

#include <array>

class QAction;

namespace Vtl15 {

class Vtl15Cpc;
class Vtl15CpaConfiguration;
class Vtl15CdfAnalysis;
class Vtl15CdfApplication;
class Vtl15CdfImport;
class Vtl15CdfLiveMode;
class Vtl15CdfSettings;
class Vtl15CdfMedia;
class Vtl15CdfReport;

// The window of the program's own configuration inside the configuration screen: a tool bar of
// option pages over a stacked widget. The pages edit working copies that the window fills from
// the presenters on every show and configuration change, writes back and saves on Save, and
// throws away on Cancel. It holds, while it lives, the working copy of the program configuration
// (on its application page), of the live-mode settings (on its live-mode page), of the
// analysis colours (on its colour settings page) and of the communication media (on its media
// page). GUI thread.
class Vtl15CwiConfiguration : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 7;

    explicit Vtl15CwiConfiguration(QWidget* parent = nullptr);
    ~Vtl15CwiConfiguration() override = default;

    // Re-applies the texts of the form; the configuration screen calls it on a language change.
    virtual void retranslate();
    // Tool-bar icons in the size of the display class (48 px and the "hd_" files on a large
    // screen, else 24 px).
    virtual void updateIcons();

    Vtl15CdfApplication* applicationPage() const { return m_ui.widget_1; }
    Vtl15CdfSettings* settingsPage() const { return m_ui.widget_2; }
    Vtl15CdfLiveMode* liveModePage() const { return m_ui.widget_3; }
    Vtl15CdfAnalysis* analysisPage() const { return m_ui.widget_4; }
    Vtl15CdfMedia* mediaPage() const { return m_ui.widget_7; }
    Vtl15CdfImport* importPage() const { return m_ui.widget_5; }
    Vtl15CdfReport* reportPage() const { return m_ui.widget_6; }
    // The working copies; the program configuration's is the application page's.
    Vtl15Cpc* editedConfiguration() const;
    Vtl15CpaConfiguration* editedPresentationConfiguration();

    // The translator's language number of a country of the language group (3 for any other);
    // country 0 (none chosen) stands for the system's country.
    static int languageForCountry(int country, int systemCountry);
    static const Vtl15CmgMap<int, int>& languageByCountry();

public slots:
    void slotFactory();
    void slotLoad();
    void slotSave();
    void slotSaveAs();
    void slotClicked1();
    void slotClicked2();
    void slotClicked3();
    void slotClicked4();
    void slotClicked5();
    void slotClicked6();
    void slotClicked7();
    void slotCancel();
    void slotUpdate();
    void slotEnabledAccept(bool isEnabled);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(int index);
    void reloadPages();
    void storePages();
    void applyToolButtonStyle();
    void closeScreenWindow();

    Ui_Vtl15CwiConfiguration m_ui{};
    // The page actions of the tool bar in page order.
    std::array<QAction*, kPageCount> m_pageActions{};
};

} // namespace Vtl15
