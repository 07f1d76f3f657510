#pragma once

#include <QtWidgets/QScrollBar>

namespace Zul {

// A scroll bar over a 64-bit range: positions are kept relative to an origin and, for a range of
// 2^31 units or more, in thousands, so that they fit the slider's int. GUI thread.
class PlotScrollBar final : public QScrollBar
{
    Q_OBJECT

public:
    static constexpr qint64 kScale = 1000;
    static constexpr qint64 kScaledSpan = qint64(1) << 31;

    explicit PlotScrollBar(QWidget* parent = nullptr);
    ~PlotScrollBar() override;

    // Sets the origin and the scaling only; the slider's range is set by the other setters.
    void setRange64(qint64 minimum, qint64 maximum);
    void setMinimum64(qint64 minimum);
    void setMaximum64(qint64 maximum);
    void setValue64(qint64 value);
    void setPageStep64(qint64 length);

    qint64 minimum64() const;
    qint64 maximum64() const;
    qint64 value64() const;
    qint64 pageStep64() const;

    qint64 origin() const { return m_origin; }
    bool isScaled() const { return m_scaled; }

    // The slider value of a position and back; lengths map without the origin.
    int toSlider(qint64 position) const;
    qint64 fromSlider(int value) const;
    int lengthToSlider(qint64 length) const;
    qint64 lengthFromSlider(int value) const;

private:
    qint64 m_origin = 0;
    bool m_scaled = false;
};

} // namespace Zul
