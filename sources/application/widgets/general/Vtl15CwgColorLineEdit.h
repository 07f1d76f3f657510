#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLineEdit;

namespace Vtl15 {

// A read-only line whose text is drawn in a colour of the owner's choice: the marker read-outs
// show a marker's lines in the colour of its waveform. GUI thread.
class Vtl15CwgColorLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgColorLineEdit(QWidget* parent = nullptr);
    ~Vtl15CwgColorLineEdit() override = default;

    QColor color() const { return m_color; }
    // An equal colour leaves the palette and the style sheet untouched.
    void setColor(const QColor& color);
    QString text() const;
    // The line is rewritten only when the text differs.
    void setText(const QString& text);

    QLineEdit* lineEdit() const { return m_lineEdit; }

private:
    void applyColor();

    QColor m_color = Qt::black;
    QLineEdit* m_lineEdit = nullptr;
    QHBoxLayout* m_layout = nullptr;
};

} // namespace Vtl15
