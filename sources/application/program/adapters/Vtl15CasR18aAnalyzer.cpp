/*
 * Builds the R35 base first, then the four R18 converters that the overridden accessors return;
 * specs goes only to memory and control.
 */
#include "Vtl15CasR18aAnalyzer.h"

namespace Vtl15 {

Vtl15CasR18aAnalyzer::Vtl15CasR18aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents,
                                           const Vtl15IasPointFolders* specs)
    : Vtl15CasR35aAnalyzer(documentIndex, documents)
    , m_r18Memory(documentIndex, documents, specs)
    , m_r18Time(documentIndex, documents)
    , m_r18Control(documentIndex, documents, specs)
    , m_r18GpsConfiguration(documentIndex, documents)
{
}

} // namespace Vtl15
