#pragma once

#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15Imo.h"

namespace Vtl15 {

// Downloads screenshots of the analyzer (import commander). Being dequeued, missing files and a
// missing norm file do not disconnect the analyzer.
class Vtl15CmoiScreenDownload final : public Vtl15Imo
{
public:
    explicit Vtl15CmoiScreenDownload(const Vtl15CmdDownloadScreenConfig& config);

    Vtl15Imo* clone() const override { return new Vtl15CmoiScreenDownload(*this); }
    Operation type() const override { return Operation_ScreenDownload; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiScreenDownload& other) const;

    const Vtl15CmdDownloadScreenConfig& config() const { return m_config; }

    // At least one screenshot and a destination path.
    bool isValid() const { return m_config.isValid(); }

private:
    Vtl15CmdDownloadScreenConfig m_config;
};

} // namespace Vtl15
