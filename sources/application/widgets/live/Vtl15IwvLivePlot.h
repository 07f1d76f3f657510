#pragma once

#include "Vtl15IwvLivemode.h"

class QAction;

namespace Vtl15 {

class Vtl15CalCurves;
class Vtl15CwgpCompositePlot;

// Base of the live views that draw voltage and current curves over time (the time plot and the
// waveforms): the plot's context menu offers per quantity a scale from the nominal values or an
// automatic one, and the checked scale of each quantity stays with the plot when its curves are
// made anew. GUI thread.
class Vtl15IwvLivePlot : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    ~Vtl15IwvLivePlot() override = default;

    // The scale menus' texts and the plot's own.
    void retranslate() override;
    void updateTexts() override { }
    void updateAppearance() override { }
    // Redraws texts, appearance and values.
    void updateAll() override;

    QAction* voltageMenuAction() const { return m_voltageMenu; }
    QAction* currentMenuAction() const { return m_currentMenu; }
    QAction* voltageNominalAction() const { return m_voltageNominal; }
    QAction* voltageAutoAction() const { return m_voltageAuto; }
    QAction* currentNominalAction() const { return m_currentNominal; }
    QAction* currentAutoAction() const { return m_currentAuto; }

public slots:
    void slotScaleVoltageToNominal();
    void slotScaleVoltageAuto();
    void slotScaleCurrentToNominal();
    void slotScaleCurrentAuto();

protected:
    // The nominal scales: voltage up to nominalVoltageFactor times the nominal voltage, current
    // up to the nominal current, each from zero or, when symmetric, from as far below zero.
    Vtl15IwvLivePlot(double nominalVoltageFactor, bool symmetric, QWidget* parent);

    // Puts the scale menus into the plot's context menu, translates the view and marks it for
    // print styling; once, after the form is set up.
    void finishForm(Vtl15CwgpCompositePlot* plot);
    // The graph's background and grid in the colours of the first wire's curves, then a repaint;
    // nothing without a graph.
    void paintGraphColors(Vtl15CalCurves& presenter);
    // The checked scale of each quantity to the plot's present scales.
    void applyScales();

private:
    void applyNominalScale(int quantity, double maximum);

    const double m_nominalVoltageFactor;
    const bool m_symmetric;
    Vtl15CwgpCompositePlot* m_plot = nullptr;
    QAction* m_voltageMenu = nullptr;
    QAction* m_currentMenu = nullptr;
    QAction* m_voltageNominal = nullptr;
    QAction* m_voltageAuto = nullptr;
    QAction* m_currentNominal = nullptr;
    QAction* m_currentAuto = nullptr;
};

} // namespace Vtl15
