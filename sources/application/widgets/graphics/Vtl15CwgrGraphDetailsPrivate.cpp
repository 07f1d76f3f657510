/*
 * Builds three captioned read-only lines inside a group box and gives access to them by index: 0
 * start, 1 time span, 2 end. The constructor fills the label and text lists in parallel, so one
 * index reaches a caption and its line. The captions come from retranslate(), which the
 * constructor calls last and which can be called again after a language change; the line contents
 * come from outside through setText().
 */
#include "Vtl15CwgrGraphDetailsPrivate.h"

#include "Vtl15CesStyler.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// retranslate() writes captions 0, 1 and 2 without a range check, so this must not drop below 3.
constexpr int kTextCount = 3;

} // namespace

Vtl15CwgrGraphDetailsPrivate::Vtl15CwgrGraphDetailsPrivate(PlotType type, QWidget* parent)
    : QWidget(parent)
    , m_group(new QGroupBox(this))
    , m_type(type)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 5, 0);
    outer->setSpacing(0);
    outer->addWidget(m_group);
    auto* inner = new QVBoxLayout(m_group);
    inner->setContentsMargins(3, 3, 3, 3);
    inner->setSpacing(2);
    for (int i = 0; i < kTextCount; ++i) {
        auto* label = new QLabel(m_group);
        auto* text = new QLineEdit(m_group);
        text->setReadOnly(true);
        text->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        inner->addWidget(label);
        inner->addWidget(text);
        m_labels.append(label);
        m_texts.append(text);
    }
    Vtl15CesStyler* styler = Vtl15CesStyler::instance();
    styler->markChangedForPrint(this);
    styler->markChangedForPrint(m_group);
    // Must follow the loop, since it indexes the labels made there.
    retranslate();
}

Vtl15CwgrGraphDetailsPrivate::~Vtl15CwgrGraphDetailsPrivate() = default;

QSize Vtl15CwgrGraphDetailsPrivate::minimumSizeHint() const
{
    return QSize(230, 50);
}

void Vtl15CwgrGraphDetailsPrivate::retranslate()
{
    const bool event = m_type.isEventPlot();
    m_group->setTitle(event ? tr("Event data") : tr("Graph data"));
    m_labels[0]->setText(tr("Start"));
    m_labels[1]->setText(event ? tr("Time span / Event span") : tr("Time span"));
    m_labels[2]->setText(tr("End"));
}

void Vtl15CwgrGraphDetailsPrivate::setText(int index, const QString& text)
{
    if (index < 0 || index >= m_texts.size())
        return;
    m_texts[index]->setText(text);
    // QLineEdit leaves the cursor at the end after setText(); moving it to 0 keeps the start of a
    // text wider than the line in view.
    if (!text.isEmpty())
        m_texts[index]->setCursorPosition(0);
}

QString Vtl15CwgrGraphDetailsPrivate::text(int index) const
{
    return index >= 0 && index < m_texts.size() ? m_texts[index]->text() : QString();
}

QString Vtl15CwgrGraphDetailsPrivate::label(int index) const
{
    return index >= 0 && index < m_labels.size() ? m_labels[index]->text() : QString();
}

QString Vtl15CwgrGraphDetailsPrivate::title() const
{
    return m_group->title();
}

} // namespace Vtl15
