/*
 * Offers two ways to the event colours over one array: by number, and by a named getter and setter
 * for each style. The named ones hold no logic of their own but pass a constant to eventStyle or
 * setEventStyle, so the range check and the shift to an index stay in one place. Getters return a
 * style by value, so editing the result leaves the stored colour alone until it is handed back
 * through a setter.
 */
#pragma once

#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

// The 28 colour styles of the event plots, numbered 1 to 28. The setters copy the given style's
// colour into the style of the same number and are silent.
class Vtl15CpaPlotEvent : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Sizes the storage and the default-colour table and is the upper limit of the number check.
    // Raising it also calls for new default colours, and for new named accessors if the added
    // styles are to be reachable by name.
    static constexpr int kStyleCount = 28;

    // Gives each style its colour from the default table, and explicit keeps a QObject pointer
    // from turning silently into a settings object.
    explicit Vtl15CpaPlotEvent(QObject* parent = nullptr);
    // Written out because QObject itself cannot be copied; the colours are taken over through
    // assign, and connections made to the source do not carry over.
    Vtl15CpaPlotEvent(const Vtl15CpaPlotEvent& other);
    ~Vtl15CpaPlotEvent() override = default;

    // Copies the 28 colours without a signal.
    Vtl15CpaPlotEvent& operator=(const Vtl15CpaPlotEvent& other);
    // The copy constructor calls this while the object is still being built, so an override in a
    // derived class does not run there, though it does for later assignments.
    virtual void assign(const Vtl15CpaPlotEvent& other);

    // By number 1 to 28; another number logs "Unhandled value" and reads style 1 (the setter
    // stores nothing).
    Vtl15CpaPlotMeasurePhaseType eventStyle(int number) const;
    // Takes over nothing but the colour, so any other attribute of the given style does not reach
    // the stored one.
    void setEventStyle(int number, const Vtl15CpaPlotMeasurePhaseType& style);

    // The styles by name, 01 to 28.
    Vtl15CpaPlotMeasurePhaseType eventStyle01() const { return eventStyle(1); }
    // The constant in each named accessor must match the number in its name. As these constants
    // lie within 1 to 28, the named accessors do not reach the warning or the fallback.
    void setEventStyle01(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(1, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle02() const { return eventStyle(2); }
    void setEventStyle02(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(2, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle03() const { return eventStyle(3); }
    void setEventStyle03(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(3, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle04() const { return eventStyle(4); }
    void setEventStyle04(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(4, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle05() const { return eventStyle(5); }
    void setEventStyle05(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(5, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle06() const { return eventStyle(6); }
    void setEventStyle06(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(6, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle07() const { return eventStyle(7); }
    void setEventStyle07(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(7, style); }
    // The leading zero belongs to the name alone: as an argument, 08 would be read as an octal
    // literal and not compile.
    Vtl15CpaPlotMeasurePhaseType eventStyle08() const { return eventStyle(8); }
    void setEventStyle08(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(8, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle09() const { return eventStyle(9); }
    void setEventStyle09(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(9, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle10() const { return eventStyle(10); }
    void setEventStyle10(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(10, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle11() const { return eventStyle(11); }
    void setEventStyle11(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(11, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle12() const { return eventStyle(12); }
    void setEventStyle12(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(12, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle13() const { return eventStyle(13); }
    void setEventStyle13(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(13, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle14() const { return eventStyle(14); }
    void setEventStyle14(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(14, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle15() const { return eventStyle(15); }
    void setEventStyle15(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(15, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle16() const { return eventStyle(16); }
    void setEventStyle16(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(16, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle17() const { return eventStyle(17); }
    void setEventStyle17(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(17, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle18() const { return eventStyle(18); }
    void setEventStyle18(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(18, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle19() const { return eventStyle(19); }
    void setEventStyle19(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(19, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle20() const { return eventStyle(20); }
    void setEventStyle20(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(20, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle21() const { return eventStyle(21); }
    void setEventStyle21(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(21, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle22() const { return eventStyle(22); }
    void setEventStyle22(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(22, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle23() const { return eventStyle(23); }
    void setEventStyle23(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(23, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle24() const { return eventStyle(24); }
    void setEventStyle24(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(24, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle25() const { return eventStyle(25); }
    void setEventStyle25(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(25, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle26() const { return eventStyle(26); }
    void setEventStyle26(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(26, style); }
    Vtl15CpaPlotMeasurePhaseType eventStyle27() const { return eventStyle(27); }
    void setEventStyle27(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(27, style); }
    // The last pair: 28 equals kStyleCount and maps to index 27, the end of the array.
    Vtl15CpaPlotMeasurePhaseType eventStyle28() const { return eventStyle(28); }
    void setEventStyle28(const Vtl15CpaPlotMeasurePhaseType& style) { setEventStyle(28, style); }

private:
    // Style n lies at index n - 1. The size is fixed, so a number that passed the range check
    // cannot point outside the array.
    std::array<Vtl15CpaPlotMeasurePhaseType, kStyleCount> m_styles;
};

} // namespace Vtl15
