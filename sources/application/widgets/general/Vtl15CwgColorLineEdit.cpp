#include "Vtl15CwgColorLineEdit.h"

#include "Vtl15CegColorModifier.h"
#include "Vtl15ValueTexts.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

namespace {

constexpr int kMarginPx = 3;
constexpr int kSpacingPx = 3;

} // namespace

Vtl15CwgColorLineEdit::Vtl15CwgColorLineEdit(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    m_layout->setSpacing(kSpacingPx);
    m_lineEdit = new QLineEdit();
    // The style sheets leave the text colour of a line so marked to the widget.
    m_lineEdit->setProperty("customColor", true);
    m_lineEdit->setReadOnly(true);
    applyColor();
    m_layout->addWidget(m_lineEdit);
}

void Vtl15CwgColorLineEdit::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    applyColor();
}

QString Vtl15CwgColorLineEdit::text() const
{
    return m_lineEdit ? m_lineEdit->text() : QString();
}

void Vtl15CwgColorLineEdit::setText(const QString& text)
{
    if (m_lineEdit && m_lineEdit->text() != text)
        m_lineEdit->setText(text);
}

bool Vtl15CwgColorLineEdit::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Polished for its first showing, moved under other widgets or restyled (the application's
    // style sheet, the print style), the line may stand on another field.
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::ParentChange:
    case QEvent::StyleChange:
        if (m_lineEdit && fieldColor() != m_field)
            applyColor();
        break;
    default: break;
    }
    return handled;
}

QColor Vtl15CwgColorLineEdit::fieldColor()
{
    // A line of its own would answer with the palette set for its text: a plain line in the
    // same place answers with the field its style paints.
    QLineEdit probe(this);
    probe.setReadOnly(true);
    probe.setProperty("customColor", true);
    probe.ensurePolished();
    return probe.palette().color(QPalette::Active, QPalette::Base);
}

void Vtl15CwgColorLineEdit::applyColor()
{
    const bool blocked = blockSignals(true);
    if (m_lineEdit) {
        m_field = fieldColor();
        const QColor shown = Vtl15CegColorModifier::readableOn(m_color, m_field);
        QPalette palette = this->palette();
        palette.setBrush(QPalette::All, QPalette::Text, QBrush(shown, Qt::SolidPattern));
        m_lineEdit->setPalette(palette);
        // The palette alone loses against an application style sheet; the alpha part is not
        // written, a style sheet colour of six digits has none.
        m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit{color:#%1;}").arg(rgbToText(shown)));
    }
    blockSignals(blocked);
}

} // namespace Vtl15
