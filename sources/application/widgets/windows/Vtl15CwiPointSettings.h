#pragma once

#include "RecordingPeriod.h"
#include "Vtl15IwiRecordingSettingsWindow.h"

#include <QtCore/QVector>

namespace Vtl {
class RegistrationTimeline;
}

namespace Vtl15 {

class Vtl15CwvPoint;
class Vtl15CwvPointAdditional;

// The measurement point's basic and additional settings and, for an opened analysis, its recordings.
// Built in the constructor. GUI thread.
class Vtl15CwiPointSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiPointSettings(QWidget* parent = nullptr);
    ~Vtl15CwiPointSettings() override = default;

    // The recordings of the opened analysis and the time offset (ns) they are shown with; an
    // empty list disables the recordings tab, which stays visible.
    void setRegistrations(const QVector<RecordingPeriod>& registrations, qint64 span);
    const QVector<RecordingPeriod>& registrations() const { return m_registrations; }
    qint64 registrationSpan() const { return m_registrationSpan; }

private:
    static constexpr int kTabCountWithTimeline = 3;

    // Enables the additional tab when the model lets the event periods be set.
    void applyAdditionalTabRule();

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    QVector<RecordingPeriod> m_registrations;
    qint64 m_registrationSpan = 0;
    Vtl15CwvPoint* m_base = nullptr;
    Vtl15CwvPointAdditional* m_additional = nullptr;
    Vtl::RegistrationTimeline* m_timeline = nullptr;
};

} // namespace Vtl15
