#pragma once

#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15Ics.h"

namespace Vtl15 {

class Vtl15Icf;
class Vtl15IcsR26Documents;
class Vtl15IenNormDocuments;
class Vtl15ImgDirTreeLayout;

// The session of an R26-family card read as a drive: the two settings reads only, built from the
// card's own files (each point's configuration file, the card's size and the space each point
// uses), then the norm files below the card root and the default norm. No telegram is sent; every
// other session operation answers Status_NotSupported. Runs on the transfer commander's thread.
class Vtl15CcsR26Card : public Vtl15Ics
{
    Q_OBJECT

public:
    // documents, files: not owned. files is the card's files handler, which answers the disk
    // size; the card's task spooler owns both it and this session.
    explicit Vtl15CcsR26Card(const QString& moduleName, Vtl15IcsR26Documents* documents = nullptr,
                             Vtl15Icf* files = nullptr, QObject* parent = nullptr);
    ~Vtl15CcsR26Card() override;

    void setDocuments(Vtl15IcsR26Documents* documents) { m_documents = documents; }
    void setFiles(Vtl15Icf* files) { m_files = files; }

    // Settings read and remote settings read.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    Status settingsRead(Vtl15Imo& operation) override;
    // Leaves the edited document as it is.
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

    // The R26 family's defaults into the edited document: the user's file for the module, else
    // the resource ":/settings/default_OQTR26.settings".
    void loadDefaultSettings() override;
    // The recording data per second of the point, as the connected R26 session counts it
    // (Vtl15CcsR26::estimateR26Recording): the family's aggregate schema and 768 waveform bytes
    // per logged channel.
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;

    // The analyzer as last read from the card.
    const Vtl15CmsR26Analyzer& analyzer() const { return m_analyzer; }

protected:
    // The card root of the present unit: false without a valid unit with an access code.
    virtual bool presentCardRoot(QString& rootPath) const;
    // The card layout of the session's model; null when the model is not installed.
    virtual const Vtl15ImgDirTreeLayout* dirTreeSpecs() const;
    // The norm settings of the documents (the settings presenter); null skips the norm files.
    virtual Vtl15IenNormDocuments* normDocuments() const;
    virtual Status readSettings(bool remote);

private:
    static Status notOnCard(Vtl15Imo& operation);

    Vtl15IcsR26Documents* m_documents = nullptr;
    Vtl15Icf* m_files = nullptr;
    Vtl15CmsR26Analyzer m_analyzer;
};

} // namespace Vtl15
