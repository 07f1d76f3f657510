#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>

namespace Vtl15 {

class Vtl15CwdHtmlViewDelegate;

// A combo box whose items and current text are HTML fragments (subscripts of phase and harmonic
// indices, bold): the closed box draws its current text as rich text on one line, and the
// drop-down list draws its items with the HTML delegate and widens itself to the widest item.
// GUI thread.
class Vtl15CwgHtmlComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int marginValue READ marginValue WRITE setMarginValue)
    Q_PROPERTY(int marginDelegateValue READ marginDelegateValue WRITE setMarginDelegateValue)
    Q_PROPERTY(int marginPixmapIndicatorValue READ marginPixmapIndicatorValue WRITE
                   setMarginPixmapIndicatorValue)
    Q_PROPERTY(QPixmap pixmapIndicatorValue READ pixmapIndicatorValue WRITE setPixmapIndicatorValue)

public:
    static constexpr int kDefaultMarginPx = 10;
    static constexpr int kMinimumWidthPx = 150;
    static constexpr int kMinimumHeightPx = 24;

    explicit Vtl15CwgHtmlComboBox(QWidget* parent = nullptr);
    ~Vtl15CwgHtmlComboBox() override = default;

    // The HTML form of a plain label: non-breaking spaces keep it on one line.
    static QString htmlForm(const QString& text);

    int marginValue() const { return m_margin; }
    void setMarginValue(int margin) { m_margin = margin; }
    // Scales the current text vertically to the font's line height when it is taller.
    bool heightFit() const { return m_heightFit; }
    void setHeightFit(bool fit) { m_heightFit = fit; }
    int marginDelegateValue() const;
    void setMarginDelegateValue(int margin);
    int marginPixmapIndicatorValue() const;
    void setMarginPixmapIndicatorValue(int margin);
    QPixmap pixmapIndicatorValue() const;
    void setPixmapIndicatorValue(const QPixmap& picture);
    Vtl15CwdHtmlViewDelegate* htmlDelegate() const { return m_delegate; }

    // The widest item's rich text plus the frame, button and icon room.
    int contentWidth() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int chromeWidth() const;

    Vtl15CwdHtmlViewDelegate* m_delegate = nullptr;
    int m_margin = kDefaultMarginPx;
    bool m_heightFit = false;
};

} // namespace Vtl15
