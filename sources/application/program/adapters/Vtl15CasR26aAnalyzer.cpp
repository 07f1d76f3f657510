/*
 * Passes each part of the analyzer's settings to a member converter made for that part, so most
 * methods only forward. Memory and security are taken from the analyzer record itself, while time,
 * control and clamp orientation come as separate records. When writing, memory and security are
 * merged into what the analyzer already holds.
 */
#include "Vtl15CasR26aAnalyzer.h"

#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15CmsR26RegistrationProtection.h"

namespace Vtl15 {

// The base and the five converters get the same index and document collection, so they all work on
// one document.
Vtl15CasR26aAnalyzer::Vtl15CasR26aAnalyzer(int documentIndex, Vtl15IasSettingsDocuments* documents)
    : Vtl15IasR26(documentIndex, documents)
    , m_memory(documentIndex, documents)
    , m_security(documentIndex, documents)
    , m_time(documentIndex, documents)
    , m_control(documentIndex, documents)
    , m_clampsOrientation(documentIndex, documents)
{
}

void Vtl15CasR26aAnalyzer::readMemory(const Vtl15CmsR26Analyzer& analyzer) const
{
    // Allocation and disk geometry are separate parts of the record and are read in two steps.
    m_memory.readAllocation(analyzer.memoryAllocation());
    m_memory.readGeometry(analyzer.diskGeometry());
}

void Vtl15CasR26aAnalyzer::readSecurity(const Vtl15CmsR26Analyzer& analyzer) const
{
    m_security.read(analyzer.registrationProtection());
}

void Vtl15CasR26aAnalyzer::readTime(const Vtl15CmsDateTime& dateTime) const
{
    m_time.read(dateTime);
}

void Vtl15CasR26aAnalyzer::readControl(const Vtl15CmsR26RegistrationEnable& enable) const
{
    m_control.read(enable);
}

void Vtl15CasR26aAnalyzer::readClampsOrientation(
    const Vtl15CmsR26ClampsOrientation& orientation) const
{
    m_clampsOrientation.read(orientation);
}

void Vtl15CasR26aAnalyzer::writeTime(Vtl15CmsDateTime& dateTime) const
{
    m_time.write(dateTime);
}

void Vtl15CasR26aAnalyzer::writeControl(Vtl15CmsR26RegistrationEnable& enable) const
{
    m_control.write(enable);
}

void Vtl15CasR26aAnalyzer::writeClampsOrientation(Vtl15CmsR26ClampsOrientation& orientation) const
{
    m_clampsOrientation.write(orientation);
}

void Vtl15CasR26aAnalyzer::writeMemory(Vtl15CmsR26Analyzer& analyzer) const
{
    // The converter fills a scratch allocation, from which only the shares are taken over. The
    // other fields of the analyzer's allocation keep their values instead of being replaced by
    // those of a new object.
    Vtl15CmsR26MemoryAllocation filled;
    m_memory.write(filled);
    Vtl15CmsR26MemoryAllocation allocation = analyzer.memoryAllocation();
    allocation.setShares(filled.shares());
    analyzer.setMemoryAllocation(allocation);
}

Status Vtl15CasR26aAnalyzer::writeSecurity(Vtl15CmsR26Analyzer& analyzer) const
{
    // Filled on the record's own copy, so that a refused code and a field the document does not
    // carry keep the analyzer's values while the flags of the same write still reach it.
    Vtl15CmsR26RegistrationProtection protection = analyzer.registrationProtection();
    const Status status = m_security.write(protection);
    // Stored whatever the status is; the caller learns of a refusal only through the returned
    // value.
    analyzer.setRegistrationProtection(protection);
    return status;
}

} // namespace Vtl15
