#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeimRawDataFeederFactory.h"

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The factory of part-file feeders of a folder import: "POINT<p+1>/yyyyMMdd/yyMMdd<part>.<kind>"
// for the context's point (the models with recording folders: the card layout's folder of the
// recording), over the days of the context's range, or of the whole recording when the range is
// not set.
class Vtl15CeimJoinRawDataFeederFactory final : public Vtl15IeimRawDataFeederFactory
{
public:
    // The context must outlive the factory and its feeders.
    explicit Vtl15CeimJoinRawDataFeederFactory(Vtl15CmimArchiveImportContex* context);

    std::unique_ptr<Vtl15IeimRawDataFeeder> createFeeder(const QString& extension) const override;

    // The days that have a folder of the point, from the first day's start to the end of the last
    // one: the whole recording; an invalid range when there is none.
    Vtl15CmtDateTimeRange recordedDays() const;

    // The QDate format of the kind's part files, "%1" left for the part number; empty when the
    // context has no card layout for a model with recording folders.
    QString fileFormat(const QString& extension) const;

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
};

} // namespace Vtl15
