#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QColorDialog>

namespace Vtl15 {

// The application's colour picker: a colour dialog with our own title and button texts that keeps
// the colour it was opened with until the user accepts another. GUI thread.
class Vtl15CwgColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    explicit Vtl15CwgColorDialog(const QColor& color, QWidget* parent = nullptr);
    ~Vtl15CwgColorDialog() override = default;

    // Opens at the stored colour; 1 when the user accepted (the stored colour is then the chosen
    // one), 0 otherwise with the stored colour untouched.
    int exec() override;
    QColor color() const { return m_color; }

private:
    QColor m_color;
};

} // namespace Vtl15
