#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtWidgets/QGroupBox>

class QLabel;

namespace Vtl15 {

class Vtl15CwgColorLineEdit;

// The framed box of a marker read-out: the date, position and value lines in the marker's
// colour, under a rich-text title that is drawn over the group box's own title area (the group
// box title itself is blank, padded to the label's width). GUI thread.
class Vtl15CwgrMarkerPrivate : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kDateLine = 0;
    static constexpr int kPositionLine = 1;
    static constexpr int kValueLine = 2;
    static constexpr int kLineCount = 3;

    explicit Vtl15CwgrMarkerPrivate(QWidget* parent = nullptr);
    ~Vtl15CwgrMarkerPrivate() override = default;

    QString titleText() const;
    // Shows the text in the label and pads the group box title with blanks to its width.
    void setTitleText(const QString& text);
    // Line 0's colour; invalid without lines.
    QColor color() const;
    void setColor(const QColor& color);
    // Index outside 0 ... 2: empty text, no effect. A line is rewritten only when it differs.
    QString lineText(int index) const;
    void setLineText(int index, const QString& text);
    QString dateText() const { return lineText(kDateLine); }
    void setDateText(const QString& text) { setLineText(kDateLine, text); }
    QString positionText() const { return lineText(kPositionLine); }
    void setPositionText(const QString& text) { setLineText(kPositionLine, text); }
    QString valueText() const { return lineText(kValueLine); }
    void setValueText(const QString& text) { setLineText(kValueLine, text); }
    QFont titleFont() const;
    void setTitleFont(const QFont& font);

    QLabel* titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect titleRect() const;

    QList<Vtl15CwgColorLineEdit*> m_lines;
    QLabel* m_titleLabel = nullptr;
};

} // namespace Vtl15
