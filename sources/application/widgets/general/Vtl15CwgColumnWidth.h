#pragma once

namespace Vtl15 {

// One column-width change a table view is to apply: the column and its new width in pixels.
class Vtl15CwgColumnWidth
{
public:
    Vtl15CwgColumnWidth() = default;
    Vtl15CwgColumnWidth(int column, int width)
        : m_column(column)
        , m_width(width)
    {
    }

    int column() const { return m_column; }
    int width() const { return m_width; }

private:
    int m_column = -1;
    int m_width = -1;
};

} // namespace Vtl15
