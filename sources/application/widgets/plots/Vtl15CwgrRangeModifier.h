#pragma once

#include "Vtl15CmgrDoubleRange.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QGroupBox>

#include <memory>

class QGridLayout;

namespace Vtl15 {

class Vtl15CmgrVerticalRange;
class Vtl15CmgrVerticalRangeCommander;
class Vtl15CwgrRangeModifierPrivate;
class Vtl15IwgrSeparateGraphCalc;

// The "Graph scale sets" box beside a graph: a row per vertical range of the graph with its
// name, an automatic toggle, minimum and maximum and a "Set" button, two rows side by side per
// grid row. It also switches the separate-graphs display, which stretches the ranges of the
// left and the right scale so that the left scale's waveforms fill the upper half of the plot
// and the right scale's the lower half, and stretches them back. The ranges belong to the
// graph's range commander; the box reads them through the list it is given for as long as that
// list's owner lives. GUI thread.
class Vtl15CwgrRangeModifier : public QGroupBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgrRangeModifier(QWidget* parent = nullptr);
    ~Vtl15CwgrRangeModifier() override;

    // Replaces the rows by one per range of the list (not owned; null for none). While owner
    // is given, the list counts as empty once the owner is destroyed.
    void setRanges(const QList<Vtl15CmgrVerticalRange*>* ranges, QObject* owner = nullptr);
    // The edited ranges; empty without list or after its owner went.
    QList<Vtl15CmgrVerticalRange*> ranges() const;
    int rowCount() const { return m_rows.size(); }
    Vtl15CwgrRangeModifierPrivate* row(int index) const { return m_rows.value(index); }
    QGridLayout* gridLayout() const { return m_layout; }

    // Switches the separate-graphs display and emits signalRangeChanged().
    void setSeparateGraphs(bool separate);
    // Fills every row again from its range.
    void refresh();

    virtual bool isSeparateGraphs() const { return m_separateGraphs; }
    // Switches the separate-graphs display without signal; the present state again changes
    // nothing. Without commander, or without a range selected on a bank, that bank's scale is
    // left as it is; a range selected on both banks is stretched once.
    virtual void applySeparateGraphs(bool separate);
    // The source of the ranges selected on the two scales; not owned, null after it went.
    virtual void setCommander(Vtl15CmgrVerticalRangeCommander* commander);
    // Side 0 left, 1 right; the caller owns the result.
    virtual std::unique_ptr<Vtl15IwgrSeparateGraphCalc> createScaleCalc(int side,
                                                                        bool separate) const;
    // Puts the range and flag into row index and gives them to its range as they are (not as
    // the row's boxes round them); nothing for an index outside the rows.
    virtual void applyRange(int index, const Vtl15CmgrDoubleRange& range, bool automatic);
    // Remembers the automatic flags of the two scales' ranges.
    virtual void rememberAutomaticFlags(bool separate);

    QSize minimumSizeHint() const override;

signals:
    void signalRangeChanged();
    void signalSetRangeButtonClicked();

public slots:
    // A row's "Set": its values go to its range.
    void slotValueChanged();
    // A row's automatic toggle.
    void slotChangedAuto(bool bAuto);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void removeRows();
    void placeRow(int index, Vtl15CwgrRangeModifierPrivate* row);
    void fillRow(int index);
    void writeRow(int index);
    void retranslate();
    int senderRow() const;

    QList<Vtl15CwgrRangeModifierPrivate*> m_rows;
    const QList<Vtl15CmgrVerticalRange*>* m_ranges = nullptr;
    QPointer<QObject> m_rangesOwner;
    bool m_hasRangesOwner = false;
    QGridLayout* m_layout = nullptr;
    QPointer<Vtl15CmgrVerticalRangeCommander> m_commander;
    bool m_separateGraphs = false;
    bool m_leftWasAutomatic = false;
    bool m_rightWasAutomatic = false;
};

} // namespace Vtl15
