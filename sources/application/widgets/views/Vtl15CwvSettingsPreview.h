#pragma once

#include "Vtl15Iwv.h"

#include <QtCore/QSharedPointer>

class QStackedWidget;

namespace Vtl15 {

class Vtl15CmaAnalysisContex;
class Vtl15CwiAnalyzerSimple;
class Vtl15CwiCurrentSettings;
class Vtl15CwiHarmonicsSettings;
class Vtl15CwiInterharmonicsSettings;
class Vtl15CwiPointSettings;
class Vtl15CwiPowerSettings;
class Vtl15CwiVoltageSettings;
class Vtl15CwvStandardPreview;
class Vtl15IwiRecordingSettingsWindow;

// The configuration page of the analysis window: the settings the opened recording was made
// with (analyzer, measurement point, norm, voltage, current, power, harmonics, interharmonics),
// read from the archive into the recording's settings document and shown read-only, one window
// at a time as the configuration menu chooses. GUI thread.
class Vtl15CwvSettingsPreview : public Vtl15Iwv
{
    Q_OBJECT

public:
    // Stack pages by index.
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

    explicit Vtl15CwvSettingsPreview(QWidget* parent = nullptr);
    ~Vtl15CwvSettingsPreview() override;

    // Reads the recording's settings, identity and norm from the context's archive and shows
    // them; called by the analysis window when a new archive has been bound.
    void setAnalysisContext(const QSharedPointer<Vtl15CmaAnalysisContex>& context);

    void retranslate() override;

    QStackedWidget* stackedWidget() const { return m_stack; }
    Vtl15CwiPointSettings* pointWindow() const { return m_point; }
    Vtl15CwvStandardPreview* standardWindow() const { return m_standard; }
    Vtl15CwiPowerSettings* powerWindow() const { return m_power; }
    Vtl15CwiAnalyzerSimple* analyzerWindow() const { return m_analyzer; }

signals:
    void signalUpdateMenu();

public slots:
    void slotConfigurationSelected(int iPoint, int iEntry);
    void slotUpdate();

private:
    template <typename Window>
    Window* addPage(const char* page, const char* layout, const char* window);

    QStackedWidget* m_stack = nullptr;
    Vtl15CwiPointSettings* m_point = nullptr;
    Vtl15CwvStandardPreview* m_standard = nullptr;
    Vtl15CwiVoltageSettings* m_voltage = nullptr;
    Vtl15CwiCurrentSettings* m_current = nullptr;
    Vtl15CwiPowerSettings* m_power = nullptr;
    Vtl15CwiHarmonicsSettings* m_harmonics = nullptr;
    Vtl15CwiInterharmonicsSettings* m_interharmonics = nullptr;
    Vtl15CwiAnalyzerSimple* m_analyzer = nullptr;
};

} // namespace Vtl15
