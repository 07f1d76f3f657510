#pragma once

#include "Vtl15CefR35ConfigurationFile.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15Ics.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;
class Vtl15IasAnalyzerLookup;
class Vtl15IasR35Base;
class Vtl15IasSettingsDocuments;
class Vtl15Icf;
class Vtl15ImgDirTreeLayout;

// The session of an R35-family card read as a drive: the settings controller of the card link.
// A settings read takes every point's configuration file and the card's geometry from the card,
// hands the image to the model's settings adapter (documents 0 and 1, the remote read document 1
// only), reads the norm files from the card folder and marks document 1 loaded. The card takes
// no telegrams: every other session operation answers Status_NotSupported. Runs on the transfer
// commander's thread.
class Vtl15CcsR35Card : public Vtl15Ics
{
    Q_OBJECT

public:
    explicit Vtl15CcsR35Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR35Card() override;

    // Settings read and remote settings read.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status settingsRead(Vtl15Imo& operation) override;
    Status settingsReadRemote(Vtl15Imo& operation) override;
    Status settingsWrite(Vtl15Imo& operation) override;
    Status settingsWriteSelected(Vtl15Imo& operation) override;
    Status dateTimeGet(Vtl15Imo& operation) override;
    Status dateTimeSet(Vtl15Imo& operation) override;
    Status analyzerControl(Vtl15Imo& operation) override;
    Status clampsOrientationGet(Vtl15Imo& operation) override;
    Status clampsOrientationSet(Vtl15Imo& operation) override;
    Status analyzerCodeWrite(Vtl15Imo& operation) override;
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    Status analyzerSettingsRead(Vtl15Imo& operation) override;
    Status analyzerSettingsWrite(Vtl15Imo& operation) override;
    Status automaticAccessoriesGet(Vtl15Imo& operation) override;

    // The same defaults as the model's connected session (defaultSettingsResource).
    void loadDefaultSettings() override;

    // The files handler of the same card link, which measures the card (not owned; the card
    // spooler sets its own). Null: a settings read fails with "files controller not found".
    void setFilesHandler(Vtl15Icf* files) { m_files = files; }

    // The model's settings adapter over the program's settings documents, made on first use
    // (createSettingsAdapter); null while no documents are installed.
    Vtl15IasR35Base* settingsAdapter();
    // The reader of the points' configuration files.
    virtual Vtl15IefR35ConfigurationFile& configurationFile() { return m_configurationFile; }

    // Not connected (-15) without a present unit holding an access code; the first failing
    // point, the disk size or a missing adapter end the read with their status and leave the
    // documents as they were. Unreadable norm files give Status_Analyzer_NormFileError after the
    // documents were filled.
    Status readSettings(bool remote);
    // Every point of the layout from its configuration file below the unit's drive path, in the
    // layout's order; the first failure ends the walk with its status.
    virtual Status readPointConfigurations(Vtl15CmsR35Analyzer& record,
                                           const Vtl15CmgAnalyzerUnit& unit,
                                           const Vtl15ImgDirTreeLayout& layout);

    // The first file below root that readPointConfigurations needs and does not find (its path
    // below root), empty when all are there or the session reads no card settings. Const and
    // stateless: the card link asks it on its scanning thread.
    virtual QString missingCardFile(const QString& root, const Vtl15ImgDirTreeLayout& layout) const;

    // The image of the last successful read.
    const Vtl15CmsR35Analyzer& analyzerState() const { return m_analyzer; }

    // Whether the settings of the module's card are read with the R35 configuration files and
    // adapter; the card of any other module answers the settings reads with Status_NotSupported
    // until it has its own reader.
    static bool readsCardSettingsOf(const QString& moduleName);

protected:
    // The model's adapter over the documents; the R35 adapter of the session's module here.
    virtual std::unique_ptr<Vtl15IasR35Base>
    createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                          const Vtl15IasAnalyzerLookup* lookup) const;
    // Whether this session reads its card's settings (readsCardSettingsOf its module here); a
    // model's card session with its own adapter answers true.
    virtual bool readsCardSettings() const;

private:
    static Status notOnCard(Vtl15Imo& operation);

    Vtl15CmsR35Analyzer m_analyzer;
    std::unique_ptr<Vtl15IasR35Base> m_adapter;
    Vtl15CefR35ConfigurationFile m_configurationFile;
    Vtl15Icf* m_files = nullptr;
};

} // namespace Vtl15
