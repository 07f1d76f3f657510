/*
 * Keeps the event colours in an array and maps the style numbers 1 to 28 onto the indexes 0 to 27.
 * Reading and writing by number share one range check that logs a bad number; the read then falls
 * back to the first style, while the write drops the value.
 */
#include "Vtl15CpaPlotEvent.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Default colours of the styles 1 to 28.
const std::array<QColor, Vtl15CpaPlotEvent::kStyleCount>& defaultColors()
{
    // The order of the entries is the numbering: index 0 is style 1 and index 7 is style 8. An
    // entry left out would still compile and leave an invalid colour at the end.
    static const std::array<QColor, Vtl15CpaPlotEvent::kStyleCount> kColors = {
        {QColor(0x00, 0xb4, 0xff), QColor(0x00, 0xde, 0xff), QColor(0x00, 0x96, 0xff),
         QColor(0x7f, 0x00, 0xff), QColor(0x00, 0xff, 0x00), QColor(0x7f, 0x00, 0xff),
         QColor(0x7f, 0x00, 0xff), QColor(0x9a, 0x9e, 0xa3), QColor(0xff, 0x00, 0x00),
         QColor(0x7f, 0x00, 0xff), QColor(0x00, 0xff, 0x00), QColor(0x00, 0xff, 0x00),
         QColor(0xff, 0xff, 0x00), QColor(0x7f, 0x00, 0xff), QColor(0x7f, 0x00, 0xff),
         QColor(0xff, 0xff, 0x00), QColor(0xc8, 0xff, 0x00), QColor(0xff, 0xdc, 0x00),
         QColor(0xe6, 0xff, 0x00), QColor(0xff, 0x00, 0xff), QColor(0xff, 0x00, 0xc8),
         QColor(0xff, 0x00, 0xb4), QColor(0xc8, 0x00, 0xff), QColor(0xff, 0x00, 0x96),
         QColor(0x00, 0x00, 0xff), QColor(0xff, 0x00, 0x00), QColor(0x7f, 0x00, 0xff),
         QColor(0x00, 0xc8, 0xff)}};
    return kColors;
}

bool isStyleNumber(int number)
{
    if (number >= 1 && number <= Vtl15CpaPlotEvent::kStyleCount)
        return true;
    qWarning() << "Unhandled value" << number;
    return false;
}

} // namespace

Vtl15CpaPlotEvent::Vtl15CpaPlotEvent(QObject* parent)
    : Vtl15Ipg(parent)
{
    // Both arrays are sized by kStyleCount, so one index serves both.
    for (size_t i = 0; i < m_styles.size(); ++i)
        m_styles[i].setColor(defaultColors()[i]);
}

Vtl15CpaPlotEvent::Vtl15CpaPlotEvent(const Vtl15CpaPlotEvent& other)
    : Vtl15Ipg(other)
{
    assign(other);
}

Vtl15CpaPlotEvent& Vtl15CpaPlotEvent::operator=(const Vtl15CpaPlotEvent& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlotEvent::assign(const Vtl15CpaPlotEvent& other)
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        m_styles[i].setColor(other.m_styles[i].color());
}

Vtl15CpaPlotMeasurePhaseType Vtl15CpaPlotEvent::eventStyle(int number) const
{
    // Style 5 is read from index 4; the subtraction is made only for a number that passed the
    // check.
    return m_styles[static_cast<size_t>(isStyleNumber(number) ? number - 1 : 0)];
}

void Vtl15CpaPlotEvent::setEventStyle(int number, const Vtl15CpaPlotMeasurePhaseType& style)
{
    if (isStyleNumber(number))
        m_styles[static_cast<size_t>(number - 1)].setColor(style.color());
}

} // namespace Vtl15
