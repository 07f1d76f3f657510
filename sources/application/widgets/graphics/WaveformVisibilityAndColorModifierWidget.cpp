#include "WaveformVisibilityAndColorModifierWidget.h"

#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgColorSelector.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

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
    // A push button shows plain text only: the rich-text name is a label inside it that leaves
    // the clicks to the button.
    m_nameButton = new QPushButton(this);
    m_nameButton->setCheckable(true);
    auto* nameLayout = new QHBoxLayout(m_nameButton);
    nameLayout->setContentsMargins(kToggleSpacingPx, 0, kToggleSpacingPx, 0);
    m_nameLabel = new QLabel(m_nameButton);
    m_nameLabel->setTextFormat(Qt::RichText);
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLayout->addWidget(m_nameLabel);
    connect(m_nameButton, &QPushButton::toggled, this,
            &WaveformVisibilityAndColorModifierWidget::slotVisibleChanged);
    m_layout->addWidget(m_nameButton);
    setWaveformInfo(info);
}

void WaveformVisibilityAndColorModifierWidget::setWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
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
    shown.replace(QLatin1Char(' '), QStringLiteral("&#160;"));
    shown.replace(QStringLiteral("<sub>"), QStringLiteral("<sub style=\"font-size:11pt;\">"));
    if (shown == m_text)
        return;
    m_text = shown;
    m_nameLabel->setText(m_text);
    m_nameButton->setMinimumWidth(m_nameLabel->sizeHint().width() + 2 * kToggleSpacingPx);
}

QString WaveformVisibilityAndColorModifierWidget::text() const
{
    return m_text;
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
    m_nameButton->setChecked(checked);
}

} // namespace Vtl15
