#pragma once

#include "FakeGeneralAnalyzer.h"

#include "Vtl15IsxpsAnalyzerModels.h"

#include <QtCore/QString>

// Test catalogue of the analyzer configuration file codecs: one installed model, "OQT-R35",
// offering every clamp at every frequency, the measure codes 0-254 and the averaging times 1-17;
// whether its firmware has the quadrant and power-direction measures is chosen by the test.
class FakeAnalyzerModels final : public Vtl15::Vtl15IsxpsAnalyzerModels
{
public:
    static QString modelName() { return QStringLiteral("OQT-R35"); }

    FakeAnalyzerModels(bool quadrant, bool powerDirection)
        : m_quadrant(quadrant ? "1.10" : "9.99")
        , m_powerDirection(powerDirection ? "1.20" : "9.99")
    {
        const QList<quint8> clamps{0, 1, 2, 3, 4, 5, 8, 9, 16};
        m_model.clamps.clear();
        for (int frequency = 0; frequency < 256; ++frequency)
            m_model.clamps.insert(quint8(frequency), clamps);
        m_model.measures.remove(255);
        m_model.averaging.clear();
        for (quint8 code = 1; code <= 17; ++code)
            m_model.averaging << code;
        m_model.normVersion = QString();
        m_model.requiredVersion = QStringLiteral("1.00");
        m_model.currentVersion = QStringLiteral("1.00");
    }

    const Vtl15::Vtl15IpsAnalyzerCapabilities* modelByName(const QString& name) const override
    {
        return name == modelName() ? &m_model : nullptr;
    }
    QString moduleName(const Vtl15::Vtl15IpsAnalyzerCapabilities* model) const override
    {
        return model == &m_model ? modelName() : QString();
    }
    QString
    quadrantMeasuresMinimumFirmware(const Vtl15::Vtl15IpsAnalyzerCapabilities*) const override
    {
        return QString::fromLatin1(m_quadrant);
    }
    QString powerDirectionMinimumFirmware(const Vtl15::Vtl15IpsAnalyzerCapabilities*) const override
    {
        return QString::fromLatin1(m_powerDirection);
    }

    const Vtl15::Vtl15IpsAnalyzerCapabilities* model() const { return &m_model; }
    // For the tests that need the model to answer otherwise.
    FakeGeneralAnalyzer& analyzer() { return m_model; }

private:
    FakeGeneralAnalyzer m_model;
    const char* m_quadrant = nullptr;
    const char* m_powerDirection = nullptr;
};
