#pragma once

#include "Vtl15IeimRawDataFeederFactory.h"

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The factory of whole-day-file feeders of a card import (the R26 family):
// "POINT<p+1>/yyyyMMdd/yyyyMMdd.<kind>" for the context's point, over the days of the context's
// range, or of the whole recording when the range is not set.
class Vtl15CeimRawDataFeederFactory final : public Vtl15IeimRawDataFeederFactory
{
public:
    // The context must outlive the factory and its feeders.
    explicit Vtl15CeimRawDataFeederFactory(Vtl15CmimArchiveImportContex* context);

    std::unique_ptr<Vtl15IeimRawDataFeeder> createFeeder(const QString& extension) const override;

    // The QDate format of the kind's day files.
    QString fileFormat(const QString& extension) const;

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
};

} // namespace Vtl15
