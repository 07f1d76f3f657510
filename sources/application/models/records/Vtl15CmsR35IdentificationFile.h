#pragma once

#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35DiskQuotaGeometry.h"
#include "Vtl15CmsR35Pin.h"
#include "Vtl15Ims.h"

class QDebug;

namespace Vtl15 {

// The identification file an R35-family analyzer keeps on its card: who it is, its access code
// and its card geometry with the per-point quota.
class Vtl15CmsR35IdentificationFile : public Vtl15Ims
{
public:
    Vtl15CmsR35IdentificationFile() = default;
    Vtl15CmsR35IdentificationFile(const Vtl15CmsR35IdentificationFile&) = default;
    Vtl15CmsR35IdentificationFile& operator=(const Vtl15CmsR35IdentificationFile&) = default;
    ~Vtl15CmsR35IdentificationFile() override;

    const Vtl15CmsR35AnalyzerInfo& analyzerInfo() const { return m_analyzerInfo; }
    void setAnalyzerInfo(const Vtl15CmsR35AnalyzerInfo& info) { m_analyzerInfo = info; }
    const Vtl15CmsR35Pin& code() const { return m_code; }
    void setCode(const Vtl15CmsR35Pin& code) { m_code = code; }
    const Vtl15CmsR35DiskQuotaGeometry& diskQuotaSpecs() const { return m_diskQuotaSpecs; }
    void setDiskQuotaSpecs(const Vtl15CmsR35DiskQuotaGeometry& specs) { m_diskQuotaSpecs = specs; }

    friend bool operator==(const Vtl15CmsR35IdentificationFile& a,
                           const Vtl15CmsR35IdentificationFile& b)
    {
        return a.m_analyzerInfo == b.m_analyzerInfo && a.m_code == b.m_code
            && a.m_diskQuotaSpecs == b.m_diskQuotaSpecs;
    }
    friend bool operator!=(const Vtl15CmsR35IdentificationFile& a,
                           const Vtl15CmsR35IdentificationFile& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35AnalyzerInfo m_analyzerInfo;
    Vtl15CmsR35Pin m_code;
    Vtl15CmsR35DiskQuotaGeometry m_diskQuotaSpecs;
};

// The three parts; the code prints masked.
QDebug operator<<(QDebug debug, const Vtl15CmsR35IdentificationFile& record);

} // namespace Vtl15
