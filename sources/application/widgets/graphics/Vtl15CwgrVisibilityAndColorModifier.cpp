#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include "GraphicsLogging.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QDebug>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Vtl15 {

namespace {

constexpr int kToggleSpacingPx = 4;
constexpr int kStripMarginPx = 2;
constexpr int kStripSpacingPx = 2;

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

Vtl15CwgrVisibilityAndColorModifier::Vtl15CwgrVisibilityAndColorModifier(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kStripMarginPx, kStripMarginPx, kStripMarginPx, kStripMarginPx);
    m_layout->setSpacing(kStripSpacingPx);
    // Behind both sections, so the toggles keep to the left.
    m_layout->addStretch(1);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->applyStyleSheet(this);
        styler->markChangedForPrint(this);
    }
}

Vtl15CwgrVisibilityAndColorModifier::~Vtl15CwgrVisibilityAndColorModifier()
{
    // The toggles are children and go with the frame; they must not reach the informations'
    // signals in between.
    for (auto* toggle : qAsConst(m_first))
        toggle->setWaveformInfo({});
    for (auto* toggle : qAsConst(m_second))
        toggle->setWaveformInfo({});
}

int Vtl15CwgrVisibilityAndColorModifier::sectionEnd(const Section& section) const
{
    return &section == &m_first ? m_first.size() : m_first.size() + m_second.size();
}

void Vtl15CwgrVisibilityAndColorModifier::appendToggle(
    Section& section, const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    auto* toggle = new WaveformVisibilityAndColorModifierWidget(this, info);
    m_layout->insertWidget(sectionEnd(section), toggle);
    section.append(toggle);
}

void Vtl15CwgrVisibilityAndColorModifier::removeToggle(
    WaveformVisibilityAndColorModifierWidget* toggle)
{
    m_layout->removeWidget(toggle);
    toggle->setWaveformInfo({});
    toggle->hide();
    toggle->deleteLater();
}

bool Vtl15CwgrVisibilityAndColorModifier::containsEqual(const Section& section,
                                                        const Vtl15CpcWaveformInfo& info)
{
    for (auto* toggle : section)
        if (toggle->waveformInfo() && *toggle->waveformInfo() == info)
            return true;
    return false;
}

void Vtl15CwgrVisibilityAndColorModifier::addWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (info && !containsEqual(m_first, *info))
        appendToggle(m_first, info);
}

void Vtl15CwgrVisibilityAndColorModifier::addExtraWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (info && !containsEqual(m_second, *info))
        appendToggle(m_second, info);
}

bool Vtl15CwgrVisibilityAndColorModifier::syncSection(
    Section& section, const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    while (section.size() > infos.size())
        removeToggle(section.takeLast());
    const int kept = section.size();
    for (int i = 0; i < kept; ++i) {
        if (section.at(i)->waveformInfo() != infos.at(i)) {
            section.at(i)->setWaveformInfo(infos.at(i));
            section.at(i)->update();
        }
    }
    for (int i = kept; i < infos.size(); ++i)
        appendToggle(section, infos.at(i));
    return infos.size() > kept;
}

void Vtl15CwgrVisibilityAndColorModifier::setWaveformInfos(
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    syncSection(m_first, infos);
}

void Vtl15CwgrVisibilityAndColorModifier::setExtraWaveformInfos(
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    syncSection(m_second, infos);
}

void Vtl15CwgrVisibilityAndColorModifier::setWaveforms(
    const std::vector<std::shared_ptr<Vtl15ImgrWaveform>>& waveforms)
{
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> infos;
    infos.reserve(int(waveforms.size()));
    for (const auto& waveform : waveforms)
        infos.append(waveform ? waveform->waveformInfo() : QSharedPointer<Vtl15CpcWaveformInfo>());
    setWaveformInfos(infos);
}

void Vtl15CwgrVisibilityAndColorModifier::updateTexts()
{
    for (auto* toggle : qAsConst(m_first))
        toggle->updateText();
    for (auto* toggle : qAsConst(m_second))
        toggle->updateText();
}

QSharedPointer<Vtl15CpcWaveformInfo>
Vtl15CwgrVisibilityAndColorModifier::waveformInfoAt(int n) const
{
    if (n < 0 || n >= m_first.size()) {
        qCDebug(lcWidgetsGraphics) << "index out of range:" << n;
        return {};
    }
    return m_first.at(n)->waveformInfo();
}

QList<WaveformVisibilityAndColorModifierWidget*>
Vtl15CwgrVisibilityAndColorModifier::toggles(int section) const
{
    return section == 0 ? m_first : section == 1 ? m_second : Section();
}

} // namespace Vtl15
