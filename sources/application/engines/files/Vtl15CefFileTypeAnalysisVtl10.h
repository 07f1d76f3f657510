#pragma once

#include "Vtl15IefFileTypeMatcher.h"

namespace Vtl15 {

// Recognises an analysis file of the earlier generation: an SQLite database with a table
// "MeasurementPoint". The database is opened read-only and as unchangeable (no shared-memory or
// log file of write-ahead mode is made beside it) under a connection of its own, removed before
// returning, so nothing is created or changed on disk.
class Vtl15CefFileTypeAnalysisVtl10 final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 6;

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }
};

} // namespace Vtl15
