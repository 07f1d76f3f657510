#pragma once

#include "Vtl15Iwv.h"

#include <QtCore/QVector>

class QBoxLayout;

namespace Vtl15 {

class Vtl15CwgCheckBoxHtml;
class Vtl15ImaHistoryProjection;

// Base of the result views of the analysis window (general, measurements, events): each gives
// the history band its projection, tells when its data changed and encloses every plot or
// report it starts in signalReportPlotGenerate(true) ... (false). GUI thread.
class Vtl15IwvPreview : public Vtl15Iwv
{
    Q_OBJECT

public:
    explicit Vtl15IwvPreview(QWidget* parent = nullptr);
    ~Vtl15IwvPreview() override;

    // The projection the history view shows for this preview; null while nothing is bound.
    virtual Vtl15ImaHistoryProjection* historyProjection() const = 0;
    // False while a report window this preview opened is still producing its report; the
    // analysis is not ready for another report meanwhile.
    virtual bool isReady() const;

    // Encloses one plot or report generation: signalReportPlotGenerate(true) when made and
    // (false) when destroyed, also when the generation ends early.
    class GenerationGuard
    {
    public:
        explicit GenerationGuard(Vtl15IwvPreview* preview);
        ~GenerationGuard();
        GenerationGuard(const GenerationGuard&) = delete;
        GenerationGuard& operator=(const GenerationGuard&) = delete;

    private:
        Vtl15IwvPreview* m_preview;
    };

    // The dynamic property of a row check box that holds its projection row.
    static constexpr const char* kRowProperty = "id";

    // The row check boxes under the layout, in row order.
    static QVector<Vtl15CwgCheckBoxHtml*> typeCheckBoxes(const QBoxLayout* layout);

signals:
    void dataChanged();
    void signalReportPlotGenerate(bool start);

public slots:
    // The rows of the history band were switched on or off; nothing by default.
    virtual void slotRowsChanged(bool changed = true);

protected:
    // Replaces the row check boxes of the layout (which ends in a spacer) by one checked row per
    // projection row; a change of any of them runs slotRowsChanged(false).
    void rebuildRows(QBoxLayout* layout);
    // Each row check box takes the projection's present name of its row.
    void retranslateRows(QBoxLayout* layout);
    // Every row check box takes the state without signals, then slotRowsChanged(false) runs once.
    void setAllRows(QBoxLayout* layout, bool checked);
};

} // namespace Vtl15
