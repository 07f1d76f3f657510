#pragma once

#include "Vtl15CasR18aAnalyzer.h"
#include "Vtl15CasR35.h"
#include "Vtl15IasPointFolders.h"

#include <optional>

namespace Vtl15 {

// The settings adapter of the R18: the analyzer-wide parts through the R18 sections and only the
// points of the R18's directory tree (point 1) through the R18 measurement-point converter. No
// GPS and no period time offset. Threads and documents as Vtl15CasR35.
class Vtl15CasR18 final : public Vtl15CasR35
{
public:
    // documents and lookup as Vtl15CasR35; specs gives the R18's points (not owned, may be null:
    // every whole conversion then stops after the analyzer-wide part). The points read name the
    // R18, or the model of moduleName (the R18's simulator), so that they go back to it.
    Vtl15CasR18(Vtl15IasSettingsDocuments* documents, const Vtl15IasAnalyzerLookup* lookup,
                const Vtl15IasPointFolders* specs);
    Vtl15CasR18(const QString& moduleName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup, const Vtl15IasPointFolders* specs);
    ~Vtl15CasR18() override = default;

    // Memory through the R18 section, then the tree's points; a current point outside the tree
    // becomes the tree's first. Status_NotSet without a document source; Status_NotFound, after
    // "unable to obtain dir tree specs", without analyzer features (the memory part stays read);
    // else the first point failure.
    Status read(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                const QString& firmwareVersion) const override;
    // Memory (no quota) through the R18 section, then the tree's points, each into a copy of the
    // record's configuration that then replaces it. Status as read().
    Status write(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const override;

    Vtl15IasR35aAnalyzer& localSection() override { return m_r18LocalSection; }
    const Vtl15IasR35aAnalyzer& localSection() const override { return m_r18LocalSection; }
    Vtl15IasR35aAnalyzer& remoteSection() override { return m_r18RemoteSection; }
    const Vtl15IasR35aAnalyzer& remoteSection() const override { return m_r18RemoteSection; }

private:
    std::optional<QList<Vtl15CmgMeasurementPointNumber>> treePoints() const;
    Status readAll(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                   const QString& firmwareVersion) const;
    Status writeAll(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const;

    Vtl15CasR18aAnalyzer m_r18LocalSection;
    Vtl15CasR18aAnalyzer m_r18RemoteSection;
    const Vtl15IasPointFolders* m_specs = nullptr;
};

} // namespace Vtl15
