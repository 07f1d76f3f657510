#pragma once

#include <QtCore/QList>
#include <QtWidgets/QGroupBox>

class QLineEdit;

namespace Vtl15 {

// The box of a marker comparison: line 0 the horizontal distance of the two markers, line 1 the
// difference of their values. Both lines are read-only. GUI thread.
class Vtl15CwgrMarkerComparisonPrivate : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kLineCount = 2;

    explicit Vtl15CwgrMarkerComparisonPrivate(QWidget* parent = nullptr);
    ~Vtl15CwgrMarkerComparisonPrivate() override = default;

    // Index outside 0 and 1: empty text, no effect.
    QString lineText(int index) const;
    // A line is rewritten only when its text differs.
    void setLineText(int index, const QString& text);

private:
    QList<QLineEdit*> m_lines;
};

} // namespace Vtl15
