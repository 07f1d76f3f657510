/*
 * Holds one colour set per plotted quantity and finds it in two steps: a measure code is mapped to
 * the code that owns the set, then the owner to an array slot. The slots follow the key order of
 * the default-colour table, so that table also decides which codes have sets of their own. Reading
 * knows more aliases than writing does, so a code such as 29 can be read but not set.
 */
#include "Vtl15CpaPlot.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Codes stored in the set of another code.
const Vtl15CmgMap<int, int>& sharedStorage()
{
    // These pairs hold for writing as well as reading: setting code 45 overwrites the set that
    // code 11 shows.
    static const Vtl15CmgMap<int, int> kShared = Vtl15CmgMap<int, int>()
        << qMakePair(45, 11) << qMakePair(46, 13);
    return kShared;
}

// Codes drawn with the set of another code.
const Vtl15CmgMap<int, int>& readAliases()
{
    // Consulted by lookupCode after storageCode has found nothing. Each target must itself be a
    // key of the default-colour table, because measure() uses it without a further check.
    static const Vtl15CmgMap<int, int> kAliases = Vtl15CmgMap<int, int>()
        << qMakePair(29, 15) << qMakePair(30, 16) << qMakePair(35, 0) << qMakePair(128, 6)
        << qMakePair(129, 8) << qMakePair(195, 14) << qMakePair(196, 8) << qMakePair(202, 20)
        << qMakePair(234, 0) << qMakePair(235, 4) << qMakePair(245, 0) << qMakePair(246, 0)
        << qMakePair(247, 0) << qMakePair(248, 0);
    return kAliases;
}

// Base colours of the quantities 0 to 28, then of the codes with sets of their own beyond them.
const Vtl15CmgMap<int, QColor>& defaultColors()
{
    // The 29 rows for 0 to 28 and the nine codes after them make the 38 of kMeasureCount. Adding
    // or removing a row shifts the slots of the higher codes and needs a matching count.
    static const Vtl15CmgMap<int, QColor> kColors = Vtl15CmgMap<int, QColor>()
        << qMakePair(0, QColor(Qt::blue)) << qMakePair(1, QColor(Qt::red))
        << qMakePair(2, QColor(Qt::darkBlue)) << qMakePair(3, QColor(Qt::darkRed))
        << qMakePair(4, QColor(Qt::darkGreen)) << qMakePair(5, QColor(Qt::darkGreen))
        << qMakePair(6, QColor(Qt::darkMagenta)) << qMakePair(7, QColor(Qt::darkYellow))
        << qMakePair(8, QColor(Qt::darkCyan)) << qMakePair(9, QColor(139, 119, 101))
        << qMakePair(10, QColor(Qt::darkRed)) << qMakePair(11, QColor(Qt::darkGray))
        << qMakePair(12, QColor(Qt::green)) << qMakePair(13, QColor(Qt::magenta))
        << qMakePair(14, QColor(Qt::yellow)) << qMakePair(15, QColor(Qt::blue))
        << qMakePair(16, QColor(Qt::red)) << qMakePair(17, QColor(Qt::darkCyan))
        << qMakePair(18, QColor(Qt::green)) << qMakePair(19, QColor(Qt::magenta))
        << qMakePair(20, QColor(Qt::blue)) << qMakePair(21, QColor(Qt::red))
        << qMakePair(22, QColor(Qt::blue)) << qMakePair(23, QColor(Qt::green))
        << qMakePair(24, QColor(Qt::darkBlue)) << qMakePair(25, QColor(Qt::darkRed))
        << qMakePair(26, QColor(Qt::darkGreen)) << qMakePair(27, QColor(Qt::darkYellow))
        << qMakePair(28, QColor(Qt::magenta))
        // Temperature, the tan(phi) quadrants (as tan(phi)), the reactive-energy quadrants (as
        // reactive energy) and the harmonic angles of voltage and current (as the angles).
        << qMakePair(36, QColor(Qt::darkYellow)) << qMakePair(203, QColor(Qt::darkGray))
        << qMakePair(204, QColor(Qt::darkGray)) << qMakePair(205, QColor(Qt::darkGray))
        << qMakePair(206, QColor(Qt::magenta)) << qMakePair(207, QColor(Qt::magenta))
        << qMakePair(208, QColor(Qt::magenta)) << qMakePair(224, QColor(Qt::darkCyan))
        << qMakePair(225, QColor(Qt::darkCyan));
    return kColors;
}

} // namespace

const Vtl15CmgMap<int, int>& Vtl15CpaPlot::measureSlots()
{
    static const Vtl15CmgMap<int, int> kSlots = [] {
        Vtl15CmgMap<int, int> table;
        int slot = 0;
        // Codes 0 to 28 keep their own number as slot, 36 gets 29, 203 to 208 get 30 to 35, and
        // 224 and 225 get 36 and 37.
        for (int code : defaultColors().keys())
            table << qMakePair(code, slot++);
        return table;
    }();
    return kSlots;
}

QList<int> Vtl15CpaPlot::measureCodes()
{
    return measureSlots().keys();
}

int Vtl15CpaPlot::storageCode(int code)
{
    // A code without a pair stands for itself: 45 gives 11 and 7 gives 7, while 29 stays 29, has
    // no slot and ends as -1.
    const int owner = sharedStorage().value(code, code);
    return measureSlots().contains(owner) ? owner : -1;
}

int Vtl15CpaPlot::lookupCode(int code)
{
    const int stored = storageCode(code);
    if (stored >= 0)
        return stored;
    return readAliases().value(code, -1);
}

Vtl15CpaPlot::Vtl15CpaPlot(QObject* parent)
    : Vtl15Ipg(parent)
{
    static_assert(kMeasureCount == 38, "one colour set per code of the plot settings");
    // Ties the table, which is filled at run time, to the fixed array size; Q_ASSERT is active in
    // debug builds only.
    Q_ASSERT(measureSlots().size() == kMeasureCount);
    setDefaultColors();
}

Vtl15CpaPlot::Vtl15CpaPlot(const Vtl15CpaPlot& other)
    : Vtl15Ipg(other)
{
    assign(other);
}

Vtl15CpaPlot& Vtl15CpaPlot::operator=(const Vtl15CpaPlot& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlot::assign(const Vtl15CpaPlot& other)
{
    for (size_t i = 0; i < m_measures.size(); ++i)
        m_measures[i] = other.m_measures[i];
    m_background = other.m_background;
    m_grid = other.m_grid;
}

Vtl15CpaPlotMeasure Vtl15CpaPlot::measure(int code) const
{
    int owner = lookupCode(code);
    if (owner < 0) {
        qWarning() << "Unhandled type:" << code;
        owner = 0;
    }
    return m_measures[static_cast<size_t>(measureSlots().value(owner))];
}

void Vtl15CpaPlot::setMeasure(int code, const Vtl15CpaPlotMeasure& measure)
{
    // Uses storageCode and not lookupCode, so a read alias such as 29 is refused here instead of
    // overwriting the set of 15.
    const int owner = storageCode(code);
    if (owner < 0) {
        qWarning() << "Unhandled type:" << code;
        return;
    }
    m_measures[static_cast<size_t>(measureSlots().value(owner))] = measure;
}

void Vtl15CpaPlot::setDefaultColors()
{
    // The sets emit their own signalDataChanged() here, but this class does not connect them, so
    // the plot itself stays silent.
    for (auto row = defaultColors().constBegin(); row != defaultColors().constEnd(); ++row)
        m_measures[static_cast<size_t>(measureSlots().value(row.key()))].setAllColors(row.value());
    m_background = QColor(255, 255, 255);
    m_grid = QColor(0, 0, 0);
}

} // namespace Vtl15
