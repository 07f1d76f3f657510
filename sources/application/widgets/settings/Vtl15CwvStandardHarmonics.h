#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwv50160HarmonicsInterharmonics.h"
#include "form_Vtl15CwvStandardHarmonics.h"

#include <QtCore/QPair>

#include <array>

class QButtonGroup;

namespace Vtl15 {

class Vtl15CwgCanvas;
class Vtl15CwgDoubleSpinBox;

// The norm page of the harmonic limits: voltage and current THD, the per-order voltage and
// current limits (tables with bar graphs), the GOST harmonic factor, the short-circuit-ratio
// ranges and the IEEE 519 current-distortion tables. What it shows depends on the norm's kind
// (EN 50160-like, GOST, micro-installations, IEEE 519). Every change goes at once into the
// tracker's current norm. GUI thread.
class Vtl15CwvStandardHarmonics : public Vtl15Iwv50160HarmonicsInterharmonics
{
    Q_OBJECT

public:
    static constexpr int kVoltageColumns = 49; // orders 2 to 50
    static constexpr int kShortColumns = 39;   // orders 2 to 40

    // The six per-order editors; column c of each is harmonic order c + 2.
    enum Editor : int {
        Editor_VoltagePartial = 0,
        Editor_VoltageWeek = 1,
        Editor_GostPartial = 2,
        Editor_GostWeek = 3,
        Editor_CurrentPartial = 4,
        Editor_CurrentWeek = 5, // neither loaded nor stored: no norm holds these limits
        Editor_Count = 6
    };

    // The three groups of short-circuit-ratio ranges, by the prefix of their edits.
    enum IntervalGroup : int {
        IntervalGroup_OddHarmonics = 0,        // "LimitOddHarmonics", five types
        IntervalGroup_OddAndEvenHarmonics = 1, // "LimitOddAndEvenHarmonics", five types
        IntervalGroup_SmallOddHarmonics = 2,   // "LimitSmallOddHarmonics", three types
        IntervalGroup_Count = 3
    };

    static constexpr int kFirstOrder = 2;
    static constexpr int kGostLastOrder = 40;
    static constexpr int kLimitTableMinimumHeightPx = 230;
    static constexpr int kSmallLimitTableMinimumHeightPx = 160;

    explicit Vtl15CwvStandardHarmonics(QWidget* parent = nullptr);
    ~Vtl15CwvStandardHarmonics() override;

    void retranslate() override;
    void store() override;
    void setEditable(bool editable) override;
    void load(const Norm& norm) override;

    // The lower (upper false) or upper (upper true) edit of an interval type of a group; null
    // where the group has none. A type outside the group logs "Invalid odd harmonics interval
    // type:" with the type.
    Vtl15CwgDoubleSpinBox* oddIntervalEdit(IntervalGroup group, int type, bool upper) const;

    const Ui_Vtl15CwvStandardHarmonics& form() const { return ui; }
    QTableWidget* table(Editor editor) const { return m_editors[std::size_t(editor)].table; }
    Vtl15CwgCanvas* canvas(Editor editor) const { return m_editors[std::size_t(editor)].canvas; }
    Vtl15CwhXyBarSettingsHarmonics* graph(Editor editor) const
    {
        return m_editors[std::size_t(editor)].graph;
    }
    Vtl15CwdSpinBoxDelegate* delegate(Editor editor) const
    {
        return m_editors[std::size_t(editor)].delegate;
    }
    // The delegate of the five short-circuit-ratio tables.
    Vtl15CwdSpinBoxDelegate* limitDelegate() const { return m_limitDelegate; }

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void slotChanged();
    void slotTableSelect();
    void slotGraphSelect(int column);
    void slotGraphChanged(int column, float value);
    // Switches the GOST tables and graphs between the partial and the week limits.
    void slotUpdateGostHarmonics();
    void slotVoltageHarmonicsTimeIntervalChanged();
    void slotCurrentHarmonicsTimeIntervalChanged();
    void slotOddAndEvenHarmonicsTableVisibilityChanged();
    void slotOddAndEvenHarmonicsTableVisibilityChangedSmall();

private:
    struct OrderEditor
    {
        QTableWidget* table = nullptr;
        Vtl15CwgCanvas* canvas = nullptr;
        Vtl15CwhXyBarSettingsHarmonics* graph = nullptr;
        Vtl15CwdSpinBoxDelegate* delegate = nullptr;
        int columns = 0;
    };
    using IntervalEdits = Vtl15CmgMap<int, QPair<Vtl15CwgDoubleSpinBox*, Vtl15CwgDoubleSpinBox*>>;

    void connectWidgets();
    QList<Vtl15CwgDoubleSpinBox*> valueBoxes() const;
    QList<QTableWidget*> limitTables() const;
    // The editor whose table or graph is the object; Editor_Count for none.
    Editor editorOf(const QObject* object) const;
    void selectInEditor(Editor editor, int column);

    void loadVisibility(const Norm& norm);
    void loadValues(const Norm& norm);
    void loadShownIntervals(const Norm& norm);
    void loadIntervals(IntervalGroup group, const Norm& norm);
    void loadGost(const Norm& norm);
    void loadOrders(Editor editor, const Norm& norm, int lastOrder, int table, double thd);
    void loadLimitTables(const Norm& norm);
    void storeOrders(Editor editor, Norm& norm, int lastOrder, int table) const;
    void storeIntervals(IntervalGroup group, Norm& norm) const;
    void storeOddAndEvenTables(Norm& norm, QTableWidget* odd, QTableWidget* even,
                               bool evenShown) const;

    Ui_Vtl15CwvStandardHarmonics ui{};
    std::array<OrderEditor, Editor_Count> m_editors;
    Vtl15CwdSpinBoxDelegate* m_limitDelegate = nullptr;
    QButtonGroup* m_voltageIntervalGroup = nullptr;
    std::array<IntervalEdits, IntervalGroup_Count> m_intervalEdits;
    bool m_editable = true;
};

} // namespace Vtl15
