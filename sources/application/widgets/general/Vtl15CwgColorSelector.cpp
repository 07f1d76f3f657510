/*
 * Turns a colour into a style sheet by filling the marks of a template, and lets the user change
 * that colour by a click. The colour and the template are only stored while the button is hidden;
 * showEvent then builds the style from both. signalColorChanged comes from the dialog path alone,
 * so setColor called by code stays silent.
 */
#include "Vtl15CwgColorSelector.h"

#include <QtWidgets/QColorDialog>

namespace Vtl15 {

namespace {

// In percent: lighter(120) multiplies the brightness by 1.2 and darker(120) divides it by 1.2.
constexpr int kShadeFactor = 120;

QString rgbText(const QColor& color)
{
    // The alpha part is dropped, so a translucent colour is shown opaque on the button.
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

Vtl15CwgColorSelector::Vtl15CwgColorSelector(QWidget* parent)
    : QPushButton(parent)
    , m_styleTemplate(defaultStyleTemplate())
{
    connect(this, &QPushButton::clicked, this, &Vtl15CwgColorSelector::slotShowDialog);
}

QString Vtl15CwgColorSelector::defaultStyleTemplate()
{
    // In a style sheet selector "--" stands for the "::" of the C++ class name.
    return QStringLiteral(
        "Vtl15--Vtl15CwgColorSelector\n"
        "{\n"
        "\t\t/*color: #333;*/\n"
        "\t\t/*border: 1px solid #555;*/\n"
        "\t\t/*border-radius: 5px;*/\n"
        "\t\t/*padding: 3px;*/\n"
        "\t\tbackground: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0 @ColorT1@, "
        "stop:0.2 @ColorC1@, stop:0.8 @ColorC1@, stop:1 @ColorB1@);\n"
        "}\n"
        "Vtl15--Vtl15CwgColorSelector:pressed\n"
        "{\n"
        "\t\tbackground: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0 @ColorT2@, "
        "stop:0.2 @ColorC2@, stop:0.8 @ColorC2@, stop:1 @ColorB2@);\n"
        "}\n");
}

QString Vtl15CwgColorSelector::colorStyle(const QString& styleTemplate, const QColor& color)
{
    // A grey of 100 gives about 120, 100 and 83 from top to bottom, and about 100, 83 and 69 while
    // pressed.
    const QColor top = color.lighter(kShadeFactor);
    const QColor bottom = color.darker(kShadeFactor);
    QString style = styleTemplate;
    style.replace(QStringLiteral("@ColorT1@"), rgbText(top));
    style.replace(QStringLiteral("@ColorC1@"), rgbText(color));
    style.replace(QStringLiteral("@ColorB1@"), rgbText(bottom));
    style.replace(QStringLiteral("@ColorT2@"), rgbText(top.darker(kShadeFactor)));
    style.replace(QStringLiteral("@ColorC2@"), rgbText(color.darker(kShadeFactor)));
    style.replace(QStringLiteral("@ColorB2@"), rgbText(bottom.darker(kShadeFactor)));
    return style;
}

void Vtl15CwgColorSelector::setColor(const QColor& color)
{
    m_color = color;
    if (isVisible())
        applyColorStyle();
}

void Vtl15CwgColorSelector::setStyleTemplate(const QString& styleTemplate)
{
    m_styleTemplate = styleTemplate;
}

QSize Vtl15CwgColorSelector::sizeHint() const
{
    // Only the height of the normal hint counts, which makes the button square.
    const int side = QPushButton::sizeHint().height();
    return QSize(side, side);
}

void Vtl15CwgColorSelector::showEvent(QShowEvent* event)
{
    applyColorStyle();
    QWidget::showEvent(event);
}

void Vtl15CwgColorSelector::slotShowDialog()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setCurrentColor(m_color);
    dialog.setWindowTitle(tr("Select color"));
    // Accepting the same colour counts as no change: no restyling and no signal.
    if (dialog.exec() != QDialog::Accepted || dialog.currentColor() == m_color)
        return;
    // Stored before the signal goes out, so a receiver that asks color() gets the new value.
    setColor(dialog.currentColor());
    emit signalColorChanged(m_color);
}

void Vtl15CwgColorSelector::applyColorStyle()
{
    // Emptied first so the style is recomputed even when the text is unchanged.
    setStyleSheet(QString());
    setStyleSheet(colorStyle(m_styleTemplate, m_color));
}

} // namespace Vtl15
