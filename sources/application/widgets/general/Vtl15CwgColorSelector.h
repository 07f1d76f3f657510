#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QPushButton>

namespace Vtl15 {

// A square push button filled with a vertical gradient of its colour (one step darker while
// pressed); clicking it opens a colour dialog. GUI thread.
class Vtl15CwgColorSelector : public QPushButton
{
    Q_OBJECT

public:
    explicit Vtl15CwgColorSelector(QWidget* parent = nullptr);
    ~Vtl15CwgColorSelector() override = default;

    // The program-wide template: its "@ColorT1@" ... "@ColorB2@" marks are replaced by the colours.
    static QString defaultStyleTemplate();
    // The style sheet of a colour drawn from a template.
    static QString colorStyle(const QString& styleTemplate, const QColor& color);

    QColor color() const { return m_color; }
    // Applied at once when visible, else when shown.
    void setColor(const QColor& color);

    QString styleTemplate() const { return m_styleTemplate; }
    // Takes effect at the next application of the colour style.
    void setStyleTemplate(const QString& styleTemplate);

    QSize sizeHint() const override;

signals:
    void signalColorChanged(const QColor& color);

public slots:
    void slotShowDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyColorStyle();

    QColor m_color;
    QString m_styleTemplate;
};

} // namespace Vtl15
