#pragma once

#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15Imo.h"

namespace Vtl15 {

// Downloads the recorded data of measurement points (import commander). Being dequeued, missing
// files and a missing norm file do not disconnect the analyzer.
class Vtl15CmoiPointDownload final : public Vtl15Imo
{
public:
    explicit Vtl15CmoiPointDownload(const Vtl15CmdDownloadConfig& config);

    Vtl15Imo* clone() const override { return new Vtl15CmoiPointDownload(*this); }
    Operation type() const override { return Operation_PointDownload; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiPointDownload& other) const;

    const Vtl15CmdDownloadConfig& config() const { return m_config; }

private:
    Vtl15CmdDownloadConfig m_config;
};

} // namespace Vtl15
