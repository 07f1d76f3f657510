#pragma once

#include "Vtl15Cpc50160DefaultNorm.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CpcAnalyzerBase.h"
#include "Vtl15CpcCurves.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CpcLanguage.h"
#include "Vtl15CpcSettingsDefault.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CpcUpdates.h"
#include "Vtl15CpiConfig.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The program configuration: the options the user sets once for the whole program. The groups
// from the default norm to the import options report their changes with the root's
// signalConfigChanged(); the default settings paths and the tariffs report only on their own
// signals, the curves not at all. Lives in the GUI thread.
class Vtl15Cpc : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpc(QObject* parent = nullptr);
    // Not copy-constructible: the bindings to the groups belong to one object.
    Vtl15Cpc(const Vtl15Cpc&) = delete;
    ~Vtl15Cpc() override = default;

    // Copies the groups from the default norm to the import options and the default settings
    // paths (which may signal, see Vtl15CpcSettingsDefault). The curves and the tariffs are not
    // touched: a caller that copies a whole configuration assigns the curve limits and the
    // tariffs itself afterwards.
    Vtl15Cpc& operator=(const Vtl15Cpc& other);

    Vtl15Cpc50160DefaultNorm& defaultNorm() { return m_defaultNorm; }
    const Vtl15Cpc50160DefaultNorm& defaultNorm() const { return m_defaultNorm; }
    Vtl15CpcDisplay& display() { return m_display; }
    const Vtl15CpcDisplay& display() const { return m_display; }
    Vtl15CpcLanguage& language() { return m_language; }
    const Vtl15CpcLanguage& language() const { return m_language; }
    Vtl15CpcAnalyzer& analyzer() { return m_analyzer; }
    const Vtl15CpcAnalyzer& analyzer() const { return m_analyzer; }
    Vtl15CpcAnalyzerBase& analyzerBase() { return m_analyzerBase; }
    const Vtl15CpcAnalyzerBase& analyzerBase() const { return m_analyzerBase; }
    Vtl15CpcUpdates& updates() { return m_updates; }
    const Vtl15CpcUpdates& updates() const { return m_updates; }
    Vtl15CpiConfig& importConfig() { return m_importConfig; }
    const Vtl15CpiConfig& importConfig() const { return m_importConfig; }
    Vtl15CpcCurves& curves() { return m_curves; }
    const Vtl15CpcCurves& curves() const { return m_curves; }
    Vtl15CpcSettingsDefault& settingsDefault() { return m_settingsDefault; }
    const Vtl15CpcSettingsDefault& settingsDefault() const { return m_settingsDefault; }
    Vtl15CpcTariffs& tariffs() { return m_tariffs; }
    const Vtl15CpcTariffs& tariffs() const { return m_tariffs; }

private:
    Vtl15Cpc50160DefaultNorm m_defaultNorm;
    Vtl15CpcDisplay m_display;
    Vtl15CpcLanguage m_language;
    Vtl15CpcAnalyzer m_analyzer;
    Vtl15CpcAnalyzerBase m_analyzerBase;
    Vtl15CpcUpdates m_updates;
    Vtl15CpiConfig m_importConfig;
    Vtl15CpcCurves m_curves;
    Vtl15CpcSettingsDefault m_settingsDefault;
    Vtl15CpcTariffs m_tariffs;
};

} // namespace Vtl15
