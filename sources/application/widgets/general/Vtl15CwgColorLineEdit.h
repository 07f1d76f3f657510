#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLineEdit;

namespace Vtl15 {

// A read-only line whose text is drawn in a colour of the owner's choice: the marker read-outs
// show a marker's lines in the colour of its waveform. A colour that would not read at 4.5:1 on
// the line's field is drawn in its own hue darkened (or lightened) just enough; the field is
// looked at again whenever the line's style changes. GUI thread.
class Vtl15CwgColorLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgColorLineEdit(QWidget* parent = nullptr);
    ~Vtl15CwgColorLineEdit() override = default;

    // The colour given, also where the text is drawn darker.
    QColor color() const { return m_color; }
    // An equal colour leaves the palette and the style sheet untouched.
    void setColor(const QColor& color);
    QString text() const;
    // The line is rewritten only when the text differs.
    void setText(const QString& text);

    QLineEdit* lineEdit() const { return m_lineEdit; }

protected:
    bool event(QEvent* event) override;

private:
    void applyColor();
    // The background a line in this place has under its style.
    QColor fieldColor();

    QColor m_color = Qt::black;
    // The field colour the shown text was chosen for.
    QColor m_field;
    QLineEdit* m_lineEdit = nullptr;
    QHBoxLayout* m_layout = nullptr;
};

} // namespace Vtl15
