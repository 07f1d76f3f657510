#pragma once

#include <QtWidgets/QTimeEdit>

namespace Vtl15 {

// A time edit of half hours: every time set is rounded down to the half hour, the minute
// section steps by 30 minutes and carries into the hour, and typing accepts only 00 and 30 as
// minutes. Always-wrap keeps wrapping on; without it the edit wraps only while the minute section
// is current and the time lies strictly inside its range, so steps stop at the bounds. The
// latest time is 23:30. GUI thread.
class Vtl15CwgTimeEditHalfHourStep : public QTimeEdit
{
    Q_OBJECT

public:
    static constexpr int kStepSeconds = 1800;

    // Always-wrap on.
    explicit Vtl15CwgTimeEditHalfHourStep(QWidget* parent = nullptr);
    // Always-wrap off.
    Vtl15CwgTimeEditHalfHourStep(const QTime& time, QWidget* parent = nullptr);
    ~Vtl15CwgTimeEditHalfHourStep() override;

    // The same hour with minute 30 from minute 30 on, else minute 0.
    static QTime roundedToHalfHour(const QTime& time);

    void setMinimumTime(const QTime& time);
    void setMaximumTime(const QTime& time);
    bool isAlwaysWrap() const { return m_alwaysWrap; }
    void setAlwaysWrap(bool alwaysWrap);

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

public slots:
    void setTime(const QTime& rTime);
    void slotTimeChanged(const QTime& rTime);

protected:
    bool event(QEvent* event) override;

private:
    void applyWrapping(const QTime& time);

    bool m_alwaysWrap = true;
};

} // namespace Vtl15
