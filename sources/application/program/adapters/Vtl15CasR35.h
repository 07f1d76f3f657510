#pragma once

#include "Vtl15CasR35aAnalyzer.h"
#include "Vtl15IasR35Base.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IasAnalyzerLookup;
class Vtl15IasSettingsDocuments;

// The settings adapter of the R35 family: turns a whole settings document into the analyzer
// record (disk quota, GPS configuration, one recording configuration per point) and back, the
// analyzer-wide parts through the section of the document index and the points through the R35
// measurement-point converter. Holds no settings of its own.
//
// Threads: it runs on its caller's thread and changes the documents the source hands out
// without a lock; a document is used by one thread at a time. A caller on a commander thread
// therefore gives the adapter a source of private documents, fills them, and lets the GUI thread
// take the values over by assigning them to the presenter's documents. The period time offset it
// stores before each whole conversion is process-wide (Vtl15CpsPeriods::setPeriodTimeOffset).
class Vtl15CasR35 : public Vtl15IasR35Base
{
public:
    // The edited document and the one read from the analyzer.
    static constexpr int kLocalDocumentIndex = 0;
    static constexpr int kRemoteDocumentIndex = 1;

    // modelName is the module name of the analyzer model; documents supplies the documents and
    // the clock group (not owned, must outlive the adapter; null makes every conversion a logged
    // failure); lookup finds the model for the read general sections (not owned, may be null).
    Vtl15CasR35(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    Vtl15CasR35(const Vtl15CasR35&) = delete;
    Vtl15CasR35& operator=(const Vtl15CasR35&) = delete;
    ~Vtl15CasR35() override = default;

    // Memory and GPS through the section of the index, the period time offset from the clock
    // group's analyzer values, then the points. Status_NotSet without a document source.
    Status read(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                const QString& firmwareVersion) const override;
    // Disk quota and GPS through the section of the index, the period time offset, then all four
    // points. Status_NotSet without a document source.
    Status write(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const override;

    Vtl15IasR35aAnalyzer& localSection() override { return m_localSection; }
    const Vtl15IasR35aAnalyzer& localSection() const override { return m_localSection; }
    Vtl15IasR35aAnalyzer& remoteSection() override { return m_remoteSection; }
    const Vtl15IasR35aAnalyzer& remoteSection() const override { return m_remoteSection; }

    // 0 the local, 1 the remote section; any other index logs "Value not handled in switch:" and
    // gives the local section.
    Vtl15IasR35aAnalyzer& section(int documentIndex);
    const Vtl15IasR35aAnalyzer& section(int documentIndex) const;

    // Points 1 to 4: each read from the record's configuration of its number, or from the
    // default configuration when the record has none. The first point failure is returned; the
    // other points are still read.
    virtual Status readMeasurementPoints(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                                         const QString& firmwareVersion) const;
    // Points 1 to 4, each written into a copy of the record's configuration of its number, which
    // then replaces the record's. Status as readMeasurementPoints().
    virtual Status writeMeasurementPoints(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const;

    const QString& modelName() const { return m_modelName; }

protected:
    Vtl15IasSettingsDocuments* documents() const { return m_documents; }
    const Vtl15IasAnalyzerLookup* lookup() const { return m_lookup; }
    // Stores the seconds from the analyzer's local clock to UTC, from the clock group's analyzer
    // values, for the recording-periods converter.
    void storePeriodTimeOffset() const;

private:
    Status readAll(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                   const QString& firmwareVersion) const;
    Status writeAll(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const;

    Vtl15CasR35aAnalyzer m_localSection;
    Vtl15CasR35aAnalyzer m_remoteSection;
    QString m_modelName;
    Vtl15IasSettingsDocuments* m_documents = nullptr;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
