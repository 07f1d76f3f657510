#pragma once

#include "Vtl15Iwv50160.h"
#include "form_Vtl15CwvStandardBase.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

namespace Vtl15 {

// The norm page of the base limits: mains frequency (with and without synchronous connection),
// slow voltage changes and their percentiles, flicker, unbalance in its three forms and the
// frequency intervals. Which groups show follows the loaded norm's parameter availability.
// Every change the user makes is stored at once into the tracker's current norm, box by box:
// a box that cannot show the norm's value as it is (outside the box's range, finer than two
// decimals, missing) keeps that value in the norm until the user edits the box. GUI thread.
class Vtl15CwvStandardBase : public Vtl15Iwv50160
{
    Q_OBJECT

public:
    explicit Vtl15CwvStandardBase(QWidget* parent = nullptr);
    ~Vtl15CwvStandardBase() override = default;

    void retranslate() override;
    void store() override;
    void setEditable(bool editable) override;
    void load(const Norm& norm) override;

    // Shows the norm item's title (marked when the norm differs from the built-in one) and the
    // flag of its country. Owners call it before reload with the item's file name.
    void showNormTitle(const QString& normFile, const Norm& norm) override;
    // Whether the owner wants the averaging periods shown (for micro-installation norms only).
    void setAveragingVisible(bool visible);
    void updateAveraging(bool microinstallations);

    // The lower or upper threshold box of a frequency interval type 0 to 4; null where the row
    // has none, and null with a warning for any other type.
    Vtl15CwgDoubleSpinBox* frequencyIntervalEdit(int type, bool upper) const;

    const Ui_Vtl15CwvStandardBase& form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void slotChanged();

private:
    enum class Value {
        Time,
        Tolerance
    };
    // Which of the two boxes of a doubled value store takes.
    enum class Kind {
        Any,
        NotGost,
        Gost,
        NotMicroinstallations,
        Microinstallations
    };

    struct LimitBinding
    {
        Vtl15CwgDoubleSpinBox* Ui_Vtl15CwvStandardBase::*box;
        Value value;
        int type;
        int sign;
        bool inverted;
        Kind kind;
    };
    struct IntervalBoxes
    {
        Vtl15CwgDoubleSpinBox* Ui_Vtl15CwvStandardBase::*lower;
        Vtl15CwgDoubleSpinBox* Ui_Vtl15CwvStandardBase::*upper;
    };

    // The 43 limit boxes in form order and the parameter types in the order store writes them.
    static const QVector<LimitBinding> s_limitBindings;
    static const QVector<int> s_storeOrder;
    // The boxes of the frequency interval types 0 to 4.
    static const QVector<IntervalBoxes> s_frequencyIntervalBoxes;

    QVector<Vtl15CwgDoubleSpinBox*> intervalBoxes() const;
    void storeFrequencyIntervals(Norm& norm);
    // Whether store may write the box: it shows the norm's value or the user has edited it.
    bool isStorable(const Vtl15CwgDoubleSpinBox* box) const;
    void holdBack(const Vtl15CwgDoubleSpinBox* box);
    // A box leaves the held-back ones once its value differs from the one it was held with; a
    // change report without a new value (the pointer leaving after a reload) keeps it held.
    void slotBoxEdited();

    Ui_Vtl15CwvStandardBase ui{};
    bool m_noSyncFrequency = false;
    bool m_averagingVisible = false;
    bool m_editable = true;
    // Boxes that do not show their norm value as it is and have not been edited since, with the
    // value each showed when it was held back.
    QHash<const Vtl15CwgDoubleSpinBox*, double> m_heldBack;
};

} // namespace Vtl15
