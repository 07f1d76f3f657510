#pragma once

#include "Vtl15CcsR35Card.h"
#include "Vtl15CefR57ConfigurationFile.h"

namespace Vtl15 {

// The session of an OQT-R57 card (and of the R91 meters' cards) read as a drive: the family's
// card session with the OQT-R57 settings adapter and configuration file. The card keeps each recording with its own
// configuration, not a file per point, so a settings read takes no point from the card: the
// documents get the card's geometry and the norm files of the card folder and keep their
// points. The memory estimate counts the R57 line's waveform bytes. Runs on the transfer
// commander's thread.
class Vtl15CcsR57Card : public Vtl15CcsR35Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR57Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR57Card() override;

    Vtl15IefR35ConfigurationFile& configurationFile() override { return m_ownConfigurationFile; }
    // Status_Ok at once: no point is read from the card.
    Status readPointConfigurations(Vtl15CmsR35Analyzer& record, const Vtl15CmgAnalyzerUnit& unit,
                                   const Vtl15ImgDirTreeLayout& layout) override;
    // Empty: the card needs no point file.
    QString missingCardFile(const QString& root, const Vtl15ImgDirTreeLayout& layout) const override
    {
        Q_UNUSED(root)
        Q_UNUSED(layout)
        return QString();
    }

protected:
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                          const Vtl15IasAnalyzerLookup* lookup) const override;
    bool readsCardSettings() const override { return true; }
    // waveformBytesPerChannelR57: 614 also without a fixed nominal frequency.
    int waveformRecordSize(quint8 nominalFrequencyCode) const override;

private:
    Vtl15CefR57ConfigurationFile m_ownConfigurationFile;
};

} // namespace Vtl15
