#pragma once

#include "Vtl15Iwv.h"
#include "ui_Vtl15CwvSettingsPreview.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmaAnalysisContex;

// The configuration page of the analysis window: the settings the opened recording was made
// with (analyzer, measurement point, norm, voltage, current, power, harmonics, interharmonics),
// read from the archive into the recording's settings document and shown read-only, one window
// at a time as the configuration menu chooses. Its form is the Designer form
// Vtl15CwvSettingsPreview.ui. GUI thread.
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

    QStackedWidget* stackedWidget() const { return m_ui.stackedWidget; }
    Vtl15CwiPointSettings* pointWindow() const { return m_ui.windowPoint; }
    Vtl15CwvStandardPreview* standardWindow() const { return m_ui.window50160; }
    Vtl15CwiPowerSettings* powerWindow() const { return m_ui.windowPower; }
    Vtl15CwiAnalyzerSimple* analyzerWindow() const { return m_ui.windowAnalyzer; }

signals:
    void signalUpdateMenu();

public slots:
    void slotConfigurationSelected(int iPoint, int iEntry);
    void slotUpdate();

private:
    ::Ui_Vtl15CwvSettingsPreview m_ui{};
};

} // namespace Vtl15
