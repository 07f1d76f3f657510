/*
 * Answers an analyzer's capability questions from fields that a test may change between calls, and
 * keeps norms that a test builds from parameter lists. The two classes are independent of each
 * other. In the norm source, addNorm() must come first for a file name; norm() and countryOfNorm()
 * then look it up by that exact name.
 */
#pragma once

#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15IpsNormSource.h"

#include "Norm.h"
#include "NormParameters.h"

#include <QtCore/QMap>

#include <memory>
#include <vector>

// Test analyzer model whose every capability answer is a public field.
class FakeGeneralAnalyzer final : public Vtl15::Vtl15IpsAnalyzerCapabilities
{
public:
    int type = 5;
    bool npeMeasurable = true;
    bool nCalculationSelectable = true;
    bool nAlwaysCalculated = false;
    bool normSet = false;
    QString normVersion = QStringLiteral("1.30");
    // Clamps allowed per nominal frequency code; codes missing from the map allow none.
    QMap<quint8, QList<quint8>> clamps{{0, {0, 1, 2, 5}}, {1, {0, 1, 2, 5}}, {2, {0, 5}}};
    QSet<quint8> measures;
    QList<quint8> averaging{4, 10, 13};
    bool minimumCurrent = true;
    QString requiredVersion = QStringLiteral("1.30");
    QString currentVersion = QStringLiteral("1.40");

    FakeGeneralAnalyzer()
    {
        // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
        // end. All 256 codes are supported until a test narrows the set.
        for (int code = 0; code < 256; ++code)
            measures.insert(quint8(code));
    }

    int analyzerType() const override { return type; }
    bool isNpeVoltageMeasurable() const override { return npeMeasurable; }
    bool isNCurrentCalculationSelectable() const override { return nCalculationSelectable; }
    bool isNCurrentAlwaysCalculated() const override { return nAlwaysCalculated; }
    bool isNormSetSupported() const override { return normSet; }
    QString normSetVersion() const override { return normVersion; }
    // With the default map, code 2 gives {0, 5} and code 3, which is missing, gives an empty list.
    QList<quint8> clampsTypes(quint8 frequency) const override { return clamps.value(frequency); }
    QSet<quint8> supportedMeasures() const override { return measures; }
    QList<quint8> averagingCodes() const override { return averaging; }
    bool isMinimumCurrentSupported() const override { return minimumCurrent; }
    QString requiredFirmwareVersion() const override { return requiredVersion; }
    QString currentFirmwareVersion() const override { return currentVersion; }
};

// Test norm source: norms built from lists of available parameters, and a catalogue country
// per file name.
class FakeNormSource final : public Vtl15::Vtl15IpsNormSource
{
public:
    // Adding the same file name again replaces both its norm and its country, so a pointer
    // obtained earlier from norm() must not be used afterwards.
    void addNorm(const QString& fileName, const QList<int>& parameters, bool powerFifteen = false,
                 bool tanPhiFifteen = false, const QString& country = QString())
    {
        Norms::NormData data;
        // Every type is switched off first, so that exactly the listed parameters end up
        // available, whatever a new NormData starts with.
        for (Norms::NormParameters::Type type : Norms::NormParameters::types())
            data.availability().setAvailable(type, false);
        for (int type : parameters)
            data.availability().setAvailable(Norms::NormParameters::Type(type), true);
        data.setFifteenMinutesPowerRegistration(powerFifteen);
        data.setFifteenMinutesTanPhiRegistration(tanPhiFifteen);
        m_norms[fileName] = std::make_shared<Vtl15::Norm>(data);
        m_countries[fileName] = country;
    }

    // Null for a file name that was not added. The source keeps ownership of the norm.
    const Vtl15::Norm* norm(const QString& fileName) const override
    {
        const auto it = m_norms.constFind(fileName);
        return it == m_norms.constEnd() ? nullptr : it.value().get();
    }
    QString countryOfNorm(const QString& fileName) const override
    {
        // An unknown file name gives the same null string as a norm added without a country.
        return m_countries.value(fileName);
    }

private:
    QMap<QString, std::shared_ptr<Vtl15::Norm>> m_norms;
    QMap<QString, QString> m_countries;
};
