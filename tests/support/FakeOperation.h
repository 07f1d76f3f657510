#pragma once

#include "Vtl15Imo.h"

namespace VtlTest {

// An operation of any kind for the queue tests: its priority, removability and tolerated set are
// the kind's row of the operation table unless set; equal to another of the same kind and key.
class FakeOperation : public Vtl15::Vtl15Imo
{
public:
    explicit FakeOperation(Operation kind, int key = 0);

    Vtl15::Vtl15Imo* clone() const override { return new FakeOperation(*this); }
    Operation type() const override { return m_kind; }
    bool isRemovable() const override { return m_removable; }
    bool isEqual(const Vtl15::Vtl15Imo& other) const override;
    QSet<Vtl15::Status> toleratedStatuses() const override { return m_tolerated; }

    int key() const { return m_key; }
    void setRemovable(bool removable) { m_removable = removable; }
    void setTolerated(const QSet<Vtl15::Status>& tolerated) { m_tolerated = tolerated; }
    // What the fake spooler and handlers give it.
    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }

private:
    Operation m_kind;
    int m_key;
    bool m_removable;
    QSet<Vtl15::Status> m_tolerated;
    int m_result = 0;
};

} // namespace VtlTest
