#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Formats the analyzer's card, erasing its recordings; with backupNorms the driver first saves the
// norm files the analyzer holds. An operation error does not disconnect the analyzer.
class Vtl15CmotDiskFormat final : public Vtl15Imo
{
public:
    explicit Vtl15CmotDiskFormat(bool backupNorms);

    Vtl15Imo* clone() const override { return new Vtl15CmotDiskFormat(*this); }
    Operation type() const override { return Operation_DiskFormat; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotDiskFormat& other) const;

    bool backupNorms() const { return m_backupNorms; }

private:
    bool m_backupNorms = false;
};

} // namespace Vtl15
