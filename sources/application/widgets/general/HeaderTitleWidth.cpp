/*
 * Works out how wide a header section must be for its title to fit, and widens the section when it
 * is narrower. The measuring function changes nothing; the fitting one passes it the present
 * section size and resizes only when the answer differs.
 */
#include "HeaderTitleWidth.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>

namespace Vtl15 {

namespace {

// Room a section keeps beside its title's margins (its frame lines).
constexpr int kSectionFramePx = 4;

} // namespace

int headerTitleWidth(const QHeaderView* header, int column, int ownWidth)
{
    const QAbstractItemModel* model = header ? header->model() : nullptr;
    if (!model || column < 0 || column >= model->columnCount())
        return ownWidth;
    const QString title = model->headerData(column, header->orientation()).toString();
    if (title.trimmed().isEmpty())
        return ownWidth;
    // A font that the model supplies for this title replaces the header's own, so the measurement
    // follows the title's font.
    QFont font = header->font();
    const QVariant titleFont = model->headerData(column, header->orientation(), Qt::FontRole);
    if (titleFont.canConvert<QFont>())
        font = titleFont.value<QFont>();
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : title.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // With an own width of 50, a widest line of 60 and a margin of 4, the result is max(50, 60 + 8
    // + 4) = 72.
    return qMax(ownWidth, widest + 2 * margin + kSectionFramePx);
}

int fitColumnToTitle(QHeaderView* header, int column)
{
    const int width = headerTitleWidth(header, column, header->sectionSize(column));
    if (width != header->sectionSize(column))
        header->resizeSection(column, width);
    return width;
}

} // namespace Vtl15
