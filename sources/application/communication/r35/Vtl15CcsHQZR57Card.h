#pragma once

#include "Vtl15CcsR57Card.h"
#include "Vtl15CefHQZR57ConfigurationFile.h"

namespace Vtl15 {

// The session of an HQZ-R57 card read as a drive: the OQT-R57 card session (no point taken from
// the card, the R57 line's waveform bytes in the memory estimate) with the HQZ-R57 settings
// adapter and configuration file. Runs on the transfer commander's thread.
class Vtl15CcsHQZR57Card : public Vtl15CcsR57Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsHQZR57Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsHQZR57Card() override;

    Vtl15IefR35ConfigurationFile& configurationFile() override { return m_ownConfigurationFile; }

protected:
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                          const Vtl15IasAnalyzerLookup* lookup) const override;

private:
    Vtl15CefHQZR57ConfigurationFile m_ownConfigurationFile;
};

} // namespace Vtl15
