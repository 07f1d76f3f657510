#pragma once

#include "Vtl15CasR26aAnalyzer.h"

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmsDateTime;
class Vtl15CmsR26Analyzer;
class Vtl15CmsR26ClampsOrientation;
class Vtl15CmsR26RegistrationEnable;
class Vtl15IasAnalyzerLookup;
class Vtl15IasSettingsDocuments;

// The settings adapter of the R26 family: moves a whole R26 analyzer record (memory split, card
// geometry, the four points) and its analyzer-wide parts between the records and the settings
// document of an index (0 the edited document, 1 the one read from the analyzer). Any other index
// logs "Value not handled in switch:" and works on document 0.
//
// Threads: it runs on its caller's thread and changes the documents the source hands out without
// a lock; a document is used by one thread at a time.
class Vtl15CasR26
{
public:
    static constexpr int kLocalDocumentIndex = 0;
    static constexpr int kRemoteDocumentIndex = 1;

    // modelName: the module name the point converters read for; documents is not owned and must
    // outlive the adapter (null makes every conversion a logged no-op and the status ones give
    // Status_NotSet); lookup as for the general converter (not owned; null takes the installed
    // lookup at each conversion, so that the points name their analyzer model).
    Vtl15CasR26(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    Vtl15CasR26(const Vtl15CasR26&) = delete;
    Vtl15CasR26& operator=(const Vtl15CasR26&) = delete;
    ~Vtl15CasR26() = default;

    const QString& modelName() const { return m_modelName; }

    // Record to document: the memory part, then each point of number 1 to 4 into the document
    // point of that number. Status_NotSet without a document source.
    Status read(int documentIndex, const Vtl15CmsR26Analyzer& analyzer) const;
    // Document to record: the memory part, then each point filled into a copy of the record's
    // point that then replaces it. Status_NotSet without a document source.
    Status write(int documentIndex, Vtl15CmsR26Analyzer& analyzer) const;

    void readSecurity(int documentIndex, const Vtl15CmsR26Analyzer& analyzer) const;
    // As Vtl15CasR26aAnalyzer::writeSecurity.
    Status writeSecurity(int documentIndex, Vtl15CmsR26Analyzer& analyzer) const;
    void readTime(int documentIndex, const Vtl15CmsDateTime& dateTime) const;
    void writeTime(int documentIndex, Vtl15CmsDateTime& dateTime) const;
    void readControl(int documentIndex, const Vtl15CmsR26RegistrationEnable& enable) const;
    // The active point and the recording command (one the analyzer does not take as 0).
    void writeControl(int documentIndex, Vtl15CmsR26RegistrationEnable& enable) const;
    void readClampsOrientation(int documentIndex,
                               const Vtl15CmsR26ClampsOrientation& orientation) const;
    void writeClampsOrientation(int documentIndex, Vtl15CmsR26ClampsOrientation& orientation) const;

private:
    const Vtl15CasR26aAnalyzer& section(int documentIndex) const;

    QString m_modelName;
    Vtl15IasSettingsDocuments* m_documents = nullptr;
    const Vtl15IasAnalyzerLookup* lookup() const;

    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
    Vtl15CasR26aAnalyzer m_localSection;
    Vtl15CasR26aAnalyzer m_remoteSection;
};

} // namespace Vtl15
