#pragma once

#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Reads the card geometry of an R26 analyzer ("Op", not "OP"): no request payload; the answer is
// the 40-byte geometry, or a status.
class Vtl15CtcR26DiskGeometryGet final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26DiskGeometryGet() = default;
    ~Vtl15CtcR26DiskGeometryGet() override;

    const Vtl15CmsR26DiskGeometry& diskGeometry() const { return m_record; }
    void setDiskGeometry(const Vtl15CmsR26DiskGeometry& record) { m_record = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26DiskGeometry m_record;
};

} // namespace Vtl15
