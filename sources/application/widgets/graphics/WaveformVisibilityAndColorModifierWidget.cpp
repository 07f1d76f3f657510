/*
 * Keeps the colour button, the name button and the bound waveform information in step in both
 * directions. A click travels from a button through its slot into the information, and
 * signalChanged comes back through slotWaveformInfoChanged, which refreshes both buttons. The loop
 * ends because a button set to the check state it already has does not emit toggled.
 */
#include "WaveformVisibilityAndColorModifierWidget.h"

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgColorSelector.h"

#include <QtWidgets/QHBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kToggleSpacingPx = 4;

} // namespace

WaveformVisibilityAndColorModifierWidget::WaveformVisibilityAndColorModifierWidget(
    QWidget* parent, const QSharedPointer<Vtl15CpcWaveformInfo>& info)
    : QFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(kToggleSpacingPx);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_colorButton = new Vtl15CwgColorSelector(this);
    connect(m_colorButton, &Vtl15CwgColorSelector::signalColorChanged, this,
            &WaveformVisibilityAndColorModifierWidget::slotColorChanged);
    m_colorButton->setFocusPolicy(Qt::NoFocus);
    m_colorButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_layout->addWidget(m_colorButton);
    m_nameButton = new Vtl::HtmlPushButton(this);
    connect(m_nameButton, &QAbstractButton::toggled, this,
            &WaveformVisibilityAndColorModifierWidget::slotVisibleChanged);
    m_layout->addWidget(m_nameButton);
    setWaveformInfo(info);
}

void WaveformVisibilityAndColorModifierWidget::setWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    // The old information is let go first, so its later changes no longer reach this toggle.
    // Disconnecting a default-constructed connection does nothing, which covers the first call.
    disconnect(m_infoConnection);
    m_info = info;
    if (!m_info)
        return;
    setText(m_info->displayName());
    m_colorButton->setColor(m_info->color());
    m_nameButton->setChecked(m_info->isVisible());
    m_infoConnection = connect(m_info.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
                               &WaveformVisibilityAndColorModifierWidget::slotWaveformInfoChanged);
}

void WaveformVisibilityAndColorModifierWidget::slotWaveformInfoChanged()
{
    if (!m_info)
        return;
    m_colorButton->setColor(m_info->color());
    setText(m_info->displayName());
    m_nameButton->setChecked(m_info->isVisible());
}

void WaveformVisibilityAndColorModifierWidget::slotColorChanged(const QColor& color)
{
    if (m_info)
        m_info->setColor(color);
}

void WaveformVisibilityAndColorModifierWidget::slotVisibleChanged(bool visible)
{
    // Writes only a real difference, so a refresh that sets the button from the information does
    // not write the same value back.
    if (m_info && m_info->isVisible() != visible)
        m_info->setVisible(visible);
}

void WaveformVisibilityAndColorModifierWidget::setColor(const QColor& color)
{
    m_colorButton->setColor(color);
    if (m_info)
        m_info->setColor(color);
}

QColor WaveformVisibilityAndColorModifierWidget::color() const
{
    return m_colorButton->color();
}

void WaveformVisibilityAndColorModifierWidget::setText(const QString& text)
{
    QString shown = text;
    // Blanks go first: the replacement for the subscript tag contains a blank of its own, which
    // would otherwise become an entity inside the tag.
    shown.replace(QLatin1Char(' '), QStringLiteral("&#160;"));
    shown.replace(QStringLiteral("<sub>"), QStringLiteral("<sub style=\"font-size:11pt;\">"));
    m_nameButton->setText(shown);
}

QString WaveformVisibilityAndColorModifierWidget::text() const
{
    // Reads back what the button was given, so the result carries the replacements made by setText
    // rather than the plain display name.
    return m_nameButton->text();
}

void WaveformVisibilityAndColorModifierWidget::updateText()
{
    if (m_info)
        setText(m_info->displayName());
}

bool WaveformVisibilityAndColorModifierWidget::isChecked() const
{
    return m_nameButton->isChecked();
}

void WaveformVisibilityAndColorModifierWidget::setChecked(bool checked)
{
    // Reaches the information only through the toggled signal, so an unchanged state writes
    // nothing.
    m_nameButton->setChecked(checked);
}

} // namespace Vtl15
