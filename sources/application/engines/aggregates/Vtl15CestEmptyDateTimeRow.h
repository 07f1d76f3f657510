#pragma once

#include "Vtl15IestRowReader.h"

namespace Vtl15 {

// A row reader without rows, standing in for stored data that is absent: every seek answers the
// invalid date-time, every count 0. One thread.
class Vtl15CestEmptyDateTimeRow final : public Vtl15IestRowReader
{
public:
    Vtl15CestEmptyDateTimeRow(Vtl15CmtDateTimeSpan nominalSpan, quint8 flag);

    qint64 storedSize() const override { return 0; }
    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    Vtl15CmtDateTime seekAtOrAfter(Vtl15CmtDateTime) override { return {}; }
    Vtl15CmtDateTime seekAfter(Vtl15CmtDateTime) override { return {}; }
    Vtl15CmtDateTime seekExact(Vtl15CmtDateTime) override { return {}; }
    Vtl15CmtDateTime seekIndex(quint32) override { return {}; }
    Vtl15CmtDateTime previous() override { return {}; }
    Vtl15CmtDateTime next() override { return {}; }
    Vtl15CmtDateTime advance() override { return {}; }
    qint64 currentIndex() const override { return 0; }
    Vtl15CmtDateTime current() const override { return {}; }
    Vtl15CmtDateTimeSpan currentSpan() const override { return {}; }
    qint64 countInRange(const Vtl15CmtDateTimeRange&) const override { return 0; }
    QString className() const override;
};

} // namespace Vtl15
