#pragma once

namespace Vtl15 {

class Vtl15CagTaskAdmiral;

// Sets the admiral's download flag for the lifetime of the scope and clears it when the scope
// ends, on every return path of the download it guards. Lives on the downloading thread.
class DownloadFlagScope
{
public:
    // admiral: not owned, must outlive the scope; null guards nothing.
    explicit DownloadFlagScope(Vtl15CagTaskAdmiral* admiral);
    ~DownloadFlagScope();
    DownloadFlagScope(const DownloadFlagScope&) = delete;
    DownloadFlagScope& operator=(const DownloadFlagScope&) = delete;

private:
    Vtl15CagTaskAdmiral* const m_admiral = nullptr;
};

} // namespace Vtl15
