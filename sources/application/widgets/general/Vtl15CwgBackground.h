#pragma once

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace Vtl15 {

// The main window's work area behind the screens: a grey field with a picture and the logo
// anchored in its bottom-right corner at any size. GUI thread.
class Vtl15CwgBackground : public QWidget
{
    Q_OBJECT

public:
    static constexpr QRgb kFieldColour = 0x72747b;

    explicit Vtl15CwgBackground(QWidget* parent = nullptr);
    // The picture and the logo, their resources registered.
    static QStringList picturePaths();
    ~Vtl15CwgBackground() override = default;

    const QPixmap& picture() const { return m_picture; }
    const QPixmap& logo() const { return m_logo; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Tiles the part of the picture anchored at corner that the damaged area needs.
    void drawAnchored(const QPixmap& picture, const QPoint& corner, const QRect& damaged);

    QPainter m_painter;
    QPixmap m_picture;
    QPixmap m_logo;
};

} // namespace Vtl15
