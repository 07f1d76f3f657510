/*
 * Builds a single HTML page around one plot image, with a header table of general information
 * above it. A template with named keys and optional sections is assembled once. For each page the
 * sections without content are taken out of a copy, then a map from key to text fills the rest.
 * Section removal has to come before filling, because afterwards entered text would sit among the
 * section markers being searched. The recording's details come from the plot data handed in,
 * formatted by the inherited norm builder. Both images are embedded as base64 PNG, so the page
 * refers to no image files.
 */
#include "ReportsPlotHtml.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateParts.h"
#include "ReportAdditionalData.h"
#include "ReportTexts.h"
#include "ReportsDataPlot.h"
#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>

namespace Reports {
namespace {

// The date-time pattern of the print date: month/day/year in the United States, else ISO.
constexpr int kPrintDatePattern = 22;
// Length in pixels of the logo's longer side. It is kept as text because it goes straight into an
// attribute of the image element.
constexpr char kLogoSize[] = "290";

// Copied unchanged into the head of the page. It is read as Latin-1, so keep it to plain ASCII.
// Percent signs need no escaping here, since no arg call runs over the assembled template. Of the
// classes defined, the page's own markup uses celldescription and v1.
const char* const kStyleSheet =
    "body { width:100% }\n"
    "table { border-top-width: 0px; border-right-width: 0px; border-bottom-width: 0px; "
    "border-left-width: 0px; border-top-style: none; border-right-style: none; "
    "border-bottom-style: none; border-left-style: none; border-left-color: #666666 }\n"
    "td.celldescription { font-weight:bold }\n"
    "table.v1 { border-style: none; width:100% }\n"
    "table.v1 td { border-style: none; width:50%; padding-top: 0px; padding-right: 0px; "
    "padding-bottom: 0px; padding-left: 0px }\n"
    "td { font-family: Arial, Verdena, Helvetica, sans-serif; font-size: 12px; "
    "padding-right: 5px; padding-left: 5px; padding-top: 2px; padding-bottom: 2px; "
    "border-top-width: 0px; border-right-width: 0px; border-bottom-width: 0px; "
    "border-left-width: 0px; border-top-style: none; border-right-style: none; "
    "border-bottom-style: none; border-left-style: none; border-bottom-color: #BBBBBB }\n"
    "tr.darkbgrow { background-color:#E0E0E0 }\n"
    "tr.lightgrayrow { background-color: #EEEEEE }\n"
    "td.noframe { padding-top: 0px; padding-right: 0px; padding-bottom: 0px; padding-left: 0px; "
    "border-top-width: 0px; border-right-width: 0px; border-bottom-width: 0px; "
    "border-left-width: 0px; border-top-style: none; border-right-style: none; "
    "border-bottom-style: none; border-left-style: none }\n"
    "td.title { background-color:#EEEEEE; border-bottom-style:solid; border-bottom-width:2px; "
    "border-bottom-color:#FFFFFF; border-top-width:2px; border-top-color:#FFFFFF; "
    "padding-left:10px }\n"
    "p.t0 { font-family: Arial, Verdena, Helvetica, sans-serif; font-size: 20px; "
    "font-weight: bold }\n"
    "td.t1 { font-family: Arial, Verdena, Helvetica, sans-serif; font-size: 16px; "
    "font-weight: bold; background-color: #ffcf91; padding-left:20px }\n"
    "td.t2 { font-family: Arial, Verdena, Helvetica, sans-serif; font-size: 14px; "
    "font-weight: normal; background-color: #EEEEEE; padding-left:20px }\n"
    "td.tolerance, td.quant, td.label { font-weight: bold }\n"
    "td.param, td.unit { font-weight: bold; width: 35% }\n"
    "td.value { text-align: center }\n"
    "tr { vertical-align: middle }\n"
    "tr.r1 { background-color: #EEEEEE }\n"
    "tr.r1 td { padding-right: 5px; padding-left: 5px; padding-top: 2px; padding-bottom: 2px; "
    "border-top-width: 0px; border-right-width: 0px; border-bottom-width: 0px; "
    "border-left-width: 0px; border-top-style: none; border-right-style: none; "
    "border-bottom-style: none; border-left-style: none; border-bottom-color: #BBBBBB }\n"
    "tr.r2 { background-color: #FFFFFF }\n"
    "tr.r2 td { padding-right: 5px; padding-left: 5px; padding-top: 2px; padding-bottom: 2px; "
    "border-top-width: 0px; border-right-width: 0px; border-bottom-width: 0px; "
    "border-left-width: 0px; border-top-style: none; border-right-style: none; "
    "border-bottom-style: none; border-left-style: none; border-bottom-color: #BBBBBB }\n"
    "h1 { page-break-before: always }\n"
    "h2 { text-align:center; font-weight:bold; font-size:20pt; color:#000000 }\n"
    "hr { color:#555555 }\n";

// Header item: its section, the label and value key names and the header's getters.
struct HeaderItem
{
    // Name used in the start and stop markers around the row. It can differ from keyName: the
    // coordinates use GPS_COORDINATE here but GPS in their keys.
    const char* section;
    // Middle part of the two keys of the row: GPS gives P_GI_GPS_LABEL and P_GI_GPS_VALUE. The
    // template and the value map both build their keys from it, so they stay in step.
    const char* keyName;
    QString (ReportAdditionalData::*title)() const;
    QString (ReportAdditionalData::*value)() const;
    // True keeps the row, false removes it together with its label. An empty value alone does not
    // remove a row.
    bool (ReportAdditionalData::*shown)() const;
};

// In the order the page replaces and decides them.
const QList<HeaderItem>& headerItems()
{
    // The position of an entry matters: buildPageTemplate picks the rows by index, so inserting or
    // moving an entry here means adjusting the index list there.
    static const QList<HeaderItem> items = {
        {"PLACE", "PLACE", &ReportAdditionalData::placeTitle, &ReportAdditionalData::place,
         &ReportAdditionalData::placeState},
        {"AUTHOR", "AUTHOR", &ReportAdditionalData::authorTitle, &ReportAdditionalData::author,
         &ReportAdditionalData::authorState},
        {"OBJECT", "OBJECT", &ReportAdditionalData::objectTitle, &ReportAdditionalData::object,
         &ReportAdditionalData::objectState},
        {"REASON", "REASON", &ReportAdditionalData::reasonTitle, &ReportAdditionalData::reason,
         &ReportAdditionalData::reasonState},
        {"GPS_COORDINATE", "GPS", &ReportAdditionalData::gpsCoordinateTitle,
         &ReportAdditionalData::gpsCoordinate, &ReportAdditionalData::gpsCoordinateState},
        {"NOTES", "NOTES", &ReportAdditionalData::noteTitle, &ReportAdditionalData::note,
         &ReportAdditionalData::noteState},
    };
    return items;
}

// The fixed labels and their msgids.
const QList<QPair<const char*, const char*>>& fixedLabels()
{
    // Holds msgids, not finished texts. The list is built once, while reportText is called on them
    // anew for each page.
    static const QList<QPair<const char*, const char*>> labels = {
        {"##P_GI_ANALYZER_LABEL##", "Analyzer:"},
        {"##P_GI_PROGRAM_LABEL##", "Report generated using:"},
        {"##P_GI_NORM_LABEL##", "Norm:"},
        {"##P_GI_MEASUREMENTS_LABEL##", "Measurements:"},
        {"##P_GI_MEASUREMENTS_START_LABEL##", "Start:"},
        {"##P_GI_MEASUREMENTS_END_LABEL##", "Stop:"},
        {"##P_GI_MEASUREMENTS_TIME_LABEL##", "Time:"},
        {"##P_GI_AVERAGINGTIME_LABEL##", "Averaging time:"},
        {"##P_GI_NOMINALVALUES_LABEL##", "Nominal values:"},
        {"##P_GI_NOMINALVALUES_MAINS_TYPE_LABEL##", "Mains system:"},
        {"##P_GI_NOMINALVALUES_PHASEV_LABEL##", "Phase voltage:"},
        {"##P_GI_NOMINALVALUES_P2PV_LABEL##", "Phase-to-phase voltage:"},
        {"##P_GI_NOMINALVALUES_FREQUENCY_LABEL##", "Frequency:"},
    };
    return labels;
}

// Wraps one table row in its section markers, so that decideSections can later drop the whole row.
// The arg call binds to the row literal alone and puts the name into both keys: PLACE gives
// P_GI_PLACE_LABEL and P_GI_PLACE_VALUE.
QString itemRow(const HeaderItem& item)
{
    const QString name = QLatin1String(item.keyName);
    return sectionStartKey(QLatin1String(item.section))
        + QStringLiteral("\n<tr><td class=\"celldescription\">##P_GI_%1_LABEL##</td>"
                         "<td>##P_GI_%1_VALUE##</td></tr>\n")
              .arg(name)
        + sectionStopKey(QLatin1String(item.section)) + QStringLiteral("\n");
}

// The section of the norm row: left out when the page is given no norm.
constexpr char kNormSection[] = "NORM";

// Joins the stylesheet, the title table, the item rows, the recording's details and the plot into
// one text that still holds its keys and section markers. The logo key stands for a whole image
// element, so a missing logo leaves an empty cell. The plot key stands inside an image source and
// therefore takes bare base64 data.
QString buildPageTemplate()
{
    QString text =
        QStringLiteral(
            "\n<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
            "<head>\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
            "<title>##TITLE_REPORT##</title>\n"
            "<style type=\"text/css\">\n")
        + QLatin1String(kStyleSheet)
        + QStringLiteral("</style>\n"
                         "</head>\n"
                         "<body>\n"
                         "<table width=100% border=\"0\" cellspacing=\"0\">\n"
                         "<tr><td>##LOGO_IMAGE##</td>"
                         "<td width=\"80%\"><h2>##TITLE_REPORT##</h2></td>"
                         "<td><b>##P_GI_DATE_LABEL##</b><br>##P_GI_DATE_VALUE##</td></tr>\n"
                         "</table>\n"
                         "<hr size=\"1\">\n"
                         "<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n");
    // The items in the order of the page, which differs from the order they are decided in.
    const QList<int> order = {0, 2, 3, 1, 4, 5};
    // The indexes give place, object, reason, author, coordinates and notes. Each index of
    // headerItems must occur here once: an item left out would get its values computed but have no
    // row to show them.
    for (const int index : order)
        text += itemRow(headerItems().at(index));
    // Of these rows, the norm row alone lies within a section and can be dropped. The analyzer,
    // program, measurement and nominal value rows are part of every page.
    text +=
        QStringLiteral("<tr><td class=\"celldescription\">##P_GI_ANALYZER_LABEL##</td>"
                       "<td>##P_GI_ANALYZER_VALUE##</td></tr>\n"
                       "<tr><td class=\"celldescription\">##P_GI_PROGRAM_LABEL##</td>"
                       "<td>##P_GI_PROGRAM_VALUE##</td></tr>\n")
        + sectionStartKey(QLatin1String(kNormSection))
        + QStringLiteral("\n<tr><td class=\"celldescription\">##P_GI_NORM_LABEL##</td>"
                         "<td>##P_GI_NORM_VALUE##</td></tr>\n")
        + sectionStopKey(QLatin1String(kNormSection))
        + QStringLiteral(
            "\n<tr><td class=\"celldescription\">##P_GI_MEASUREMENTS_LABEL##</td>"
            "<td><table class=\"v1\" border=\"0\" cellspacing=\"0\">\n"
            "<tr><td>##P_GI_MEASUREMENTS_START_LABEL##</td>"
            "<td>##P_GI_MEASUREMENTS_START_VALUE##</td></tr>\n"
            "<tr><td>##P_GI_MEASUREMENTS_END_LABEL##</td>"
            "<td>##P_GI_MEASUREMENTS_END_VALUE##</td></tr>\n"
            "<tr><td>##P_GI_MEASUREMENTS_TIME_LABEL##</td>"
            "<td>##P_GI_MEASUREMENTS_TIME_VALUE##</td></tr>\n"
            "</table></td></tr>\n"
            "<tr><td><table class=\"v1\" border=\"0\" cellspacing=\"0\">"
            "<tr><td class=\"celldescription\">##P_GI_AVERAGINGTIME_LABEL##</td></tr></table></td>"
            "<td><table class=\"v1\" border=\"0\" cellspacing=\"0\">"
            "<tr><td>##P_GI_AVERAGINGTIME_VALUE##</td></tr></table></td></tr>\n"
            "<tr><td class=\"celldescription\">##P_GI_NOMINALVALUES_LABEL##</td>"
            "<td><table class=\"v1\" border=\"0\" cellspacing=\"0\">\n"
            "<tr><td>##P_GI_NOMINALVALUES_MAINS_TYPE_LABEL##</td>"
            "<td>##P_GI_NOMINALVALUES_MAINS_TYPE_VALUE##</td></tr>\n"
            "<tr><td>##P_GI_NOMINALVALUES_PHASEV_LABEL##</td>"
            "<td>##P_GI_NOMINALVALUES_PHASEV_VALUE##</td></tr>\n"
            "<tr><td>##P_GI_NOMINALVALUES_P2PV_LABEL##</td>"
            "<td>##P_GI_NOMINALVALUES_P2PV_VALUE##</td></tr>\n"
            "<tr><td>##P_GI_NOMINALVALUES_FREQUENCY_LABEL##</td>"
            "<td>##P_GI_NOMINALVALUES_FREQUENCY_VALUE##</td></tr>\n"
            "</table></td></tr>\n"
            "</table>\n"
            "<hr size=\"1\">\n"
            "<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n"
            "<tr><td align=\"center\"><img src=\"data:image/png;base64, ##PLOT_IMAGE##\" "
            "align=\"middle\" alt=\"measurements\" /></td></tr>\n"
            "</table>\n"
            "<hr size=\"1\">\n"
            "</body>\n"
            "</html>\n");
    return text;
}

} // namespace

// The base class keeps its application title private, so a copy is held here. The norm title is
// taken from reportTitle, not from normName: it is the text of the norm row, and an empty one
// drops that row.
ReportsPlotHtml::ReportsPlotHtml(const QString& applicationTitle, ReportsData* reportsData,
                                 const QString& reportTitle, const QString& normName,
                                 const QString& normNameLocative, const QLocale& locale,
                                 int widePlots)
    : ReportsNorm(applicationTitle, reportsData, reportTitle, normName, normNameLocative, locale,
                  widePlots)
    , m_applicationTitle(applicationTitle)
    , m_normTitle(reportTitle)
{
}

ReportsPlotHtml::~ReportsPlotHtml() = default;

// Builds the template on the first call and keeps it for the life of the program. Callers get a
// QString that shares its data until they change it, so editing the result leaves the kept
// template as it was.
QString ReportsPlotHtml::pageTemplate()
{
    static const QString text = buildPageTemplate();
    return text;
}

// Produces the finished page in one call. It adds the logo and the plot to the general information
// and replaces them all together, whereas fillGeneralInformation, insertLogo and insertPlotImage
// each make a pass of their own over a text.
QString ReportsPlotHtml::page(const QImage& plotImage, const QString& title,
                              const ReportsDataPlot& plotData,
                              const ReportAdditionalData& header) const
{
    // Every key of the page is replaced in one pass, so that no text of the user's is taken for
    // a key.
    QString text = pageTemplate();
    // Must precede the replacement: the markers are looked up by their text, and a note containing
    // the same characters would otherwise be in the searched text.
    decideSections(text, header);
    QMap<QString, QString> values = generalInformationValues(plotData, header, title);
    // An empty text when there is no usable logo. The entry is still needed, as it is what clears
    // the key from the page.
    values.insert(QStringLiteral("##LOGO_IMAGE##"), logoElement(header));
    values.insert(QStringLiteral("##PLOT_IMAGE##"), pngBase64(plotImage));
    return substitutePlaceholders(text, values);
}

// Handles a text supplied by the caller in the same two steps as page, but its map has no entry
// for the logo or the plot. Those are left to insertLogo and insertPlotImage.
void ReportsPlotHtml::fillGeneralInformation(QString& text, const ReportsDataPlot& plotData,
                                             const ReportAdditionalData& header,
                                             const QString& title) const
{
    decideSections(text, header);
    text = substitutePlaceholders(text, generalInformationValues(plotData, header, title));
}

// Settles which optional rows the text keeps. It works on the section markers, so it needs a text
// in which they are still present.
void ReportsPlotHtml::decideSections(QString& text, const ReportAdditionalData& header) const
{
    // The last argument is the condition for removal, here an empty norm title.
    removeHtmlSection(text, sectionStartKey(QLatin1String(kNormSection)),
                      sectionStopKey(QLatin1String(kNormSection)), m_normTitle.isEmpty());
    // The getter tells whether to show the row while the flag asks whether to remove it, hence the
    // negation. The parentheses around the member pointer expression are required, because a call
    // binds more tightly than the pointer operator.
    for (const HeaderItem& item : headerItems()) {
        const QString section = QLatin1String(item.section);
        removeHtmlSection(text, sectionStartKey(section), sectionStopKey(section),
                          !(header.*item.shown)());
    }
    // Comes after the removals so that it works on the rows that remain. Done earlier, a dropped
    // row would still have counted in the alternation.
    shadeAlternateRows(text, false, -1);
}

// Collects the text for each key of the general information without touching the page. Values of
// removed rows are included too; with their keys gone from the text, they go unused.
QMap<QString, QString> ReportsPlotHtml::generalInformationValues(const ReportsDataPlot& plotData,
                                                                 const ReportAdditionalData& header,
                                                                 const QString& title) const
{
    // The title, the header items and the recording's analyzer are shown as text.
    QMap<QString, QString> values;
    values.insert(QStringLiteral("##P_GI_DATE_LABEL##"), reportText("Date:"));
    // One entry serves both places of the title, the document head and the visible heading.
    // Escaping keeps a title such as A & B from being read as markup.
    values.insert(QStringLiteral("##TITLE_REPORT##"), title.toHtmlEscaped());
    for (const HeaderItem& item : headerItems())
        values.insert(QStringLiteral("##P_GI_%1_LABEL##").arg(QLatin1String(item.keyName)),
                      (header.*item.title)().toHtmlEscaped());
    for (const auto& label : fixedLabels())
        values.insert(QLatin1String(label.first), reportText(label.second));
    // In the order of the language chosen in the program, as the recording's start and stop.
    const QString datePattern = Vtl15::Vtl15CegDateTimeFormater::formatPattern(kPrintDatePattern);
    // The local time at which the page is made, not a time of the recording, so building the same
    // page later gives another value.
    values.insert(QStringLiteral("##P_GI_DATE_VALUE##"),
                  QDateTime::currentDateTime().toString(datePattern));
    for (const HeaderItem& item : headerItems())
        values.insert(QStringLiteral("##P_GI_%1_VALUE##").arg(QLatin1String(item.keyName)),
                      enteredTextAsHtml((header.*item.value)()));
    // The overload taking a user record is used, so the analyzer named is the one of the plot
    // data, not the one of the report data given to the constructor.
    values.insert(QStringLiteral("##P_GI_ANALYZER_VALUE##"),
                  analyzerIdentification(plotData.user()).toHtmlEscaped());
    values.insert(QStringLiteral("##P_GI_PROGRAM_VALUE##"), m_applicationTitle);
    values.insert(QStringLiteral("##P_GI_NORM_VALUE##"), m_normTitle.toHtmlEscaped());

    // The texts below use the overloads that take this record. The parameterless ones would
    // describe the builder's own report data, which need not be the recording plotted.
    const ReportsDataGeneralInfo& info = plotData.generalInfo();
    values.insert(QStringLiteral("##P_GI_MEASUREMENTS_START_VALUE##"), recordingStartText(info));
    values.insert(QStringLiteral("##P_GI_MEASUREMENTS_END_VALUE##"), recordingEndText(info));
    values.insert(QStringLiteral("##P_GI_MEASUREMENTS_TIME_VALUE##"), recordingDurationText(info));
    values.insert(QStringLiteral("##P_GI_AVERAGINGTIME_VALUE##"), averagingText(info));
    values.insert(QStringLiteral("##P_GI_NOMINALVALUES_MAINS_TYPE_VALUE##"), mainsSystemText(info));
    // The index selects the nominal value: 0 the phase voltage, 1 the phase-to-phase voltage and 2
    // the frequency.
    values.insert(QStringLiteral("##P_GI_NOMINALVALUES_PHASEV_VALUE##"), nominalValueText(info, 0));
    values.insert(QStringLiteral("##P_GI_NOMINALVALUES_P2PV_VALUE##"), nominalValueText(info, 1));
    values.insert(QStringLiteral("##P_GI_NOMINALVALUES_FREQUENCY_VALUE##"),
                  nominalValueText(info, 2));
    return values;
}

// Returns the complete image element for the header's logo, or an empty text when no path is set
// or the file cannot be read as an image. The file is read again on each call.
QString ReportsPlotHtml::logoElement(const ReportAdditionalData& header)
{
    const QString path = header.logo();
    const QImage logo = path.isEmpty() ? QImage() : QImage(path);
    if (logo.isNull())
        return QString();
    // Only the longer side is given, so the browser scales the other in proportion. A logo of 600
    // by 300 gets width 290 and appears 145 high; one of 300 by 600 gets height 290. A square logo
    // goes by its width.
    const QString side =
        logo.width() < logo.height() ? QStringLiteral("height") : QStringLiteral("width");
    // The image is encoded anew as PNG whatever the format of the file, which is why the media
    // type can be fixed.
    return QStringLiteral("<img src=\"data:image/png;base64, %1\" %2=\"%3\" align=\"middle\" "
                          "alt=\"logo\" />")
        .arg(pngBase64(logo), side, QLatin1String(kLogoSize));
}

// Replaces the logo key in a text handled step by step. Without a usable logo the key gives way to
// an empty text.
void ReportsPlotHtml::insertLogo(QString& text, const ReportAdditionalData& header)
{
    text = substitutePlaceholders(text, {{QStringLiteral("##LOGO_IMAGE##"), logoElement(header)}});
}

// Supplies the base64 data alone, so the key must stand inside an image source, as it does in the
// page template.
void ReportsPlotHtml::insertPlotImage(QString& text, const QImage& image)
{
    text = substitutePlaceholders(text, {{QStringLiteral("##PLOT_IMAGE##"), pngBase64(image)}});
}

// Encodes the image in memory, without a temporary file. A null image cannot be saved, so it
// yields an empty text and no error is reported. Base64 turns 3 bytes into 4 characters: a PNG of
// 300 kB adds about 400 kB to the page.
QString ReportsPlotHtml::pngBase64(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes must outlive it and already holds the data
    // once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace Reports
