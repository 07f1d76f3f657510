#pragma once

#include "PlotType.h"
#include "Vtl15CmtDateTime.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CwgrGraphDetailsPrivate;
class Vtl15IegeScene;

// The panel beside a plot that shows where the plotted data start, how long they last and where
// they end, for the scene the plot's viewport shows (times moved by the time shift). Event plots
// also show the event's own span, from the begin and end the events views set. The scene is not
// owned. GUI thread.
class Vtl15CwgrGraphDetails : public QFrame
{
    Q_OBJECT

public:
    Vtl15CwgrGraphDetails(qint64 timeShift, QWidget* parent = nullptr, PlotType type = PlotType());
    ~Vtl15CwgrGraphDetails() override;

    QSize minimumSizeHint() const override;
    // Stored only; the next slotStateChanged shows them.
    void setEventBegin(Vtl15CmtDateTime begin) { m_begin = begin; }
    void setEventEnd(Vtl15CmtDateTime end) { m_end = end; }
    QString startText() const;
    QString spanText() const;
    QString endText() const;
    Vtl15CwgrGraphDetailsPrivate* details() const { return m_details; }
    PlotType plotType() const { return m_plotType; }

public slots:
    // Takes the type; with a scene, stores it and refreshes the three texts.
    void slotStateChanged(Vtl15IegeScene* scene, PlotType type);
    void slotStateChanged(Vtl15IegeScene* scene);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    qint64 m_timeShift = 0;
    Vtl15CwgrGraphDetailsPrivate* m_details = nullptr;
    Vtl15IegeScene* m_scene = nullptr;
    Vtl15CmtDateTime m_begin;
    Vtl15CmtDateTime m_end;
    PlotType m_plotType;
};

} // namespace Vtl15
