#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/Qt>

namespace Vtl15 {

// Display options of the program configuration: full screen, tool-button texts and the two
// question windows. Every setter signals a real change with signalConfigChanged().
class Vtl15CpcDisplay : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file keys of the four flags.
    static constexpr char kKeyFullscreen[] = "Fullscreen";
    static constexpr char kKeyTextUnderIconOnToolBar[] = "TextUnderIconOnToolBar";
    static constexpr char kKeyShowStartupWindow[] = "ShowStartupWindow";
    static constexpr char kKeyShowAnalyzerSettingsModesWindow[] = "ShowAnalyzerSettingsModesWindow";

    explicit Vtl15CpcDisplay(QObject* parent = nullptr);
    ~Vtl15CpcDisplay() override = default;

    // Copies the four flags. No signal.
    Vtl15CpcDisplay& operator=(const Vtl15CpcDisplay& other);

    bool isFullscreen() const { return m_fullscreen; }
    void setFullscreen(bool fullscreen);
    bool isTextUnderIconOnToolBar() const { return m_textUnderIconOnToolBar; }
    void setTextUnderIconOnToolBar(bool textUnderIcon);
    bool showStartupWindow() const { return m_showStartupWindow; }
    void setShowStartupWindow(bool show);
    bool showAnalyzerSettingsModesWindow() const { return m_showAnalyzerSettingsModesWindow; }
    void setShowAnalyzerSettingsModesWindow(bool show);

    // Text under the icon when that flag is set, else the icon only.
    Qt::ToolButtonStyle toolButtonStyle() const;

private:
    void store(bool& field, bool value);

    bool m_fullscreen = false;
    bool m_textUnderIconOnToolBar = true;
    bool m_showStartupWindow = true;
    bool m_showAnalyzerSettingsModesWindow = true;
};

} // namespace Vtl15
