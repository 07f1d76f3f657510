#pragma once

#include "ReportsNorm.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QImage>

namespace Reports {

class ReportAdditionalData;
class ReportsDataPlot;

// The printable XHTML page of one plot: the logo, the title and the print date, the general
// information of the plotted recording (the header items, analyzer, program, the norm, recording
// times, averaging and nominal values) and the plot as an embedded PNG picture. Uses the report
// builder only for its locale and texts. GUI thread.
class ReportsPlotHtml : public ReportsNorm
{
    Q_OBJECT

public:
    // The builder's arguments, passed on unchanged; the application title is shown as the
    // program that made the page, the report title (the norm's title) as its norm, and an empty
    // one leaves the norm row out.
    ReportsPlotHtml(const QString& applicationTitle, ReportsData* reportsData,
                    const QString& reportTitle, const QString& normName,
                    const QString& normNameLocative, const QLocale& locale, int widePlots);
    ~ReportsPlotHtml() override;

    // The whole document.
    QString page(const QImage& plotImage, const QString& title, const ReportsDataPlot& plotData,
                 const ReportAdditionalData& header) const;

    void fillGeneralInformation(QString& text, const ReportsDataPlot& plotData,
                                const ReportAdditionalData& header, const QString& title) const;
    // No logo (no path, a missing or unreadable file) leaves the header without one.
    static void insertLogo(QString& text, const ReportAdditionalData& header);
    static void insertPlotImage(QString& text, const QImage& image);
    // The image as PNG in Base64; empty for a null image.
    static QString pngBase64(const QImage& image);

    static QString pageTemplate();

private:
    // Removes the sections of the norm and of the header items not shown, and shades the rows.
    void decideSections(QString& text, const ReportAdditionalData& header) const;
    // The general information keys and their texts.
    QMap<QString, QString> generalInformationValues(const ReportsDataPlot& plotData,
                                                    const ReportAdditionalData& header,
                                                    const QString& title) const;
    // The logo's image element; empty without a readable logo.
    static QString logoElement(const ReportAdditionalData& header);

    QString m_applicationTitle;
    // The norm's title (with its modified marker) that the page names; empty: no norm row.
    QString m_normTitle;
};

} // namespace Reports
