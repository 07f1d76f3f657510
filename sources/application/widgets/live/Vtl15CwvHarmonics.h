#pragma once

#include "Vtl15CalHarmonics.h"
#include "Vtl15CegrLiveHarmonicsGraph2d.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15IwvLivemode.h"
#include "ui_Vtl15CwvHarmonics.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSharedPointer>

class QAction;

namespace Vtl15 {

class Vtl15CpcWaveformInfo;

// The live view of the harmonics tab: the bars of the selected wire's harmonics (voltage and
// current, or the harmonics powers) over the harmonics table, with the scale menus, the voltage
// limits of the default norm, the hidden or held first harmonic and the extra entries (cos phi,
// angles, coefficients) of the plot's colour and visibility strip. Reads and writes the live
// presentation only through its presenter. Its form is the Designer form Vtl15CwvHarmonics.ui;
// the actions and scale menus are added in code. GUI thread.
class Vtl15CwvHarmonics : public Vtl15IwvLivemode
{
    Q_OBJECT

public:
    explicit Vtl15CwvHarmonics(QWidget* parent = nullptr);
    ~Vtl15CwvHarmonics() override;

    void updateTexts() override { }
    void updateAppearance() override;
    void updateValues() override;
    // Redraws appearance and values, only while visible.
    void updateAll() override;
    void retranslate() override;

    Vtl15CwgpCompositePlot* plot() const { return m_ui.plot; }
    Vtl15CwpTableHarmonics* tables() const { return m_ui.tables; }
    Vtl15CegrLiveHarmonicsGraph2d* graph() { return &m_graph; }
    // The keys of the series the graph draws, as last handed to it.
    const QList<Vtl15CmgValueTypeWithUnit>& series() const { return m_series; }
    // The extra strip entries by measure type.
    const QMap<quint8, QSharedPointer<Vtl15CpcWaveformInfo>>& additionalButtons() const
    {
        return m_additionalButtons;
    }
    QAction* voltageLimitsAction() const { return m_voltageLimits; }
    QAction* hideFirstHarmonicAction() const { return m_hideFirstHarmonic; }

    // The series the settings of the current wire ask for.
    QList<Vtl15CmgValueTypeWithUnit> seriesList() const;
    // Translated names of the extra strip entries; empty for another measure type.
    static QString additionalButtonName(int measureType);

public slots:
    void updateGraphs();
    void slotScaleVoltageToNominal();
    void slotScaleVoltageAuto();
    void slotScaleCurrentToNominal();
    void slotScaleCurrentAuto();
    void slotVoltageLimits();
    void slotHideFirstHarmonic(bool bChecked);
    void slotAdditionalButtonChanged();
    void slotHoldFirstHarmonic(bool bChecked);

private:
    void updateAdditionalButtons();
    void updateAdditionalButton(quint8 measureType);
    void retranslateAdditionalButtons();

    Ui_Vtl15CwvHarmonics m_ui{};
    Vtl15CalHarmonics m_presenter;
    QAction* m_voltageMenu = nullptr;
    QAction* m_currentMenu = nullptr;
    QAction* m_voltageNominal = nullptr;
    QAction* m_voltageAutomatic = nullptr;
    QAction* m_currentNominal = nullptr;
    QAction* m_currentAutomatic = nullptr;
    QAction* m_hideFirstHarmonic = nullptr;
    QAction* m_voltageLimits = nullptr;
    QAction* m_holdFirstHarmonic = nullptr;
    QMap<quint8, QSharedPointer<Vtl15CpcWaveformInfo>> m_additionalButtons;
    QList<Vtl15CmgValueTypeWithUnit> m_series;
    Vtl15CegrLiveHarmonicsGraph2d m_graph;
    bool m_harmonicAnglesOffered = false;
};

} // namespace Vtl15
