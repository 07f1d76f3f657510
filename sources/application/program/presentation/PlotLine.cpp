#include "PlotLine.h"

PlotLine::PlotLine(QObject* parent)
    : Vtl15::Vtl15Ipg(parent)
{
}

PlotLine::PlotLine(const PlotLine& other)
    : Vtl15::Vtl15Ipg(other)
    , m_thickness(other.m_thickness)
{
}

PlotLine& PlotLine::operator=(const PlotLine& other)
{
    // The thickness is the whole record; a copy without it would silently reset the user's line
    // width wherever settings are copied.
    m_thickness = other.m_thickness;
    return *this;
}
