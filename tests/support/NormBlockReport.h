#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <memory>

// A report data object over a three-phase recording of an ordinary norm (kind 10), and a builder
// over it in US English, for the tests of the norm report blocks. The test fills the data set,
// then asks for blocks, which the real factory creates.
struct NormBlockReport
{
    NormBlockReport()
    {
        set()->generalInfo().setMainsType(3);
        set()->setEcuadorian(true);
    }

    Reports::ReportsDataSet* set() const { return data.dataSet(); }

    // Built on demand, after the test filled the data set.
    Reports::ReportsNorm& norm()
    {
        if (!builder)
            builder = std::make_unique<Reports::ReportsNorm>(
                QStringLiteral("Vantrel 4.7.1"), &data, QStringLiteral("EN 50160"),
                QStringLiteral("EN 50160"), QStringLiteral("EN 50160"), locale, 1);
        return *builder;
    }

    Reports::HtmlReportBlockControlData control(int type, int powerClass = 3,
                                                quint8 dataAveraging = 13) const
    {
        return Reports::HtmlReportBlockControlData(
            type, Reports::HtmlReportBlockControlData::standardAveragingOfType(type), dataAveraging,
            powerClass, {0});
    }

    std::unique_ptr<Reports::HtmlReportBlock> block(int type, int powerClass = 3,
                                                    quint8 dataAveraging = 13)
    {
        const Reports::HtmlReportBlockFactory factory(&norm());
        return factory.create(control(type, powerClass, dataAveraging));
    }

    QString html(int type, int powerClass = 3, quint8 dataAveraging = 13)
    {
        const std::unique_ptr<Reports::HtmlReportBlock> made =
            block(type, powerClass, dataAveraging);
        return made ? made->html() : QString();
    }

    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    Reports::ReportsData data;
    std::unique_ptr<Reports::ReportsNorm> builder;
};

// The number of non-overlapping occurrences of a text.
inline int occurrences(const QString& text, const QString& part)
{
    return text.count(part);
}

// The page-break markers of a text, in order, as "KIND_NN=HHH".
inline QStringList pageBreakMarkers(const QString& text)
{
    static const QRegularExpression marker(
        QStringLiteral("<!-- PAGE_BREAK_([A-Z]+_\\d\\d=[^ ]*) -->"));
    QStringList markers;
    auto match = marker.globalMatch(text);
    while (match.hasNext())
        markers << match.next().captured(1);
    return markers;
}
