/*
 * Stacks read-only lines in a group box and gives access to their texts by position.
 */
#include "Vtl15CwgrMarkerComparisonPrivate.h"

#include "Vtl15CesStyler.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kMarginPx = 2;
constexpr int kSpacingPx = 2;

} // namespace

Vtl15CwgrMarkerComparisonPrivate::Vtl15CwgrMarkerComparisonPrivate(QWidget* parent)
    : QGroupBox(parent)
{
    setTitle(tr(""));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    layout->setSpacing(kSpacingPx);
    for (int i = 0; i < kLineCount; ++i) {
        auto* line = new QLineEdit(this);
        line->setReadOnly(true);
        layout->addWidget(line);
        m_lines.append(line);
    }
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

QString Vtl15CwgrMarkerComparisonPrivate::lineText(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index)->text() : QString();
}

void Vtl15CwgrMarkerComparisonPrivate::setLineText(int index, const QString& text)
{
    // Equal text is skipped because QLineEdit::setText() clears the selection and moves the
    // cursor, which would disturb a user copying from the line.
    if (index < 0 || index >= m_lines.size() || m_lines.at(index)->text() == text)
        return;
    m_lines.at(index)->setText(text);
}

} // namespace Vtl15
