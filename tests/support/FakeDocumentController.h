#pragma once

#include "Vtl15Icd.h"

#include <atomic>
#include <functional>

namespace VtlTest {

// A download controller with a scripted status: it reports progress 0 and 100 around a hook
// that runs on the import commander's thread (a test may queue sub-tasks there).
class FakeDocumentController final : public Vtl15::Vtl15Icd
{
    Q_OBJECT

public:
    FakeDocumentController();
    ~FakeDocumentController() override = default;

    QSet<Vtl15::Vtl15Imo::Operation> supportedOperations() const override;
    Vtl15::Status process(Vtl15::Vtl15Imo& operation) override;

    void setStatus(Vtl15::Status status) { m_status.store(status); }
    void setHook(std::function<void(Vtl15::Vtl15Imo&, FakeDocumentController&)> hook);
    int discards() const { return m_discards.load(); }
    void setDiscarded(bool discarded) override;
    // Its medium holds no recordings.
    bool isDateFolder(const QString&, const QString&) const override { return false; }
    bool isRecordingFile(const QString&, const QString&) const override { return false; }

private:
    std::atomic<int> m_status{Vtl15::Status_Ok};
    std::atomic<int> m_discards{0};
    std::function<void(Vtl15::Vtl15Imo&, FakeDocumentController&)> m_hook;
};

} // namespace VtlTest
