/*
 * Finds the background by a flood fill that starts at the picture's edges and works through an
 * explicit stack instead of recursion. The mask begins fully set, and clear() removes a pixel and
 * queues it in one step.
 */
#include "HeuristicMask.h"

#include <QtGui/QColor>

#include <vector>

namespace Vtl15 {

namespace {

// Leaves out the alpha byte, so pixels that differ in alpha alone count as the same colour.
constexpr QRgb kColourBits = 0x00ffffff;

// The background colour: the top-left corner's, unless it differs from the three other corners;
// then the top-right corner's, or the bottom corners' when those two agree and the top-right
// one matches neither.
QRgb backgroundOf(const QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const auto pixel = [&image](int x, int y) { return image.pixel(x, y) & kColourBits; };
    QRgb background = pixel(0, 0);
    if (background != pixel(right, 0) && background != pixel(0, bottom)
        && background != pixel(right, bottom)) {
        background = pixel(right, 0);
        if (background != pixel(right, bottom) && background != pixel(0, bottom)
            && pixel(0, bottom) == pixel(right, bottom))
            background = pixel(right, bottom);
    }
    return background;
}

} // namespace

QImage heuristicMask(const QImage& source)
{
    if (source.isNull())
        return QImage();
    // Recurses once at most: the converted picture has 32 bits per pixel, or is null if the
    // conversion failed and ends above.
    if (source.depth() != 32)
        return heuristicMask(source.convertToFormat(QImage::Format_RGB32));

    const int width = source.width();
    const int height = source.height();
    QImage mask(width, height, QImage::Format_MonoLSB);
    if (mask.isNull())
        return QImage();
    mask.setColorCount(2);
    mask.setColor(0, QColor(Qt::color0).rgba());
    mask.setColor(1, QColor(Qt::color1).rgba());
    mask.fill(0xff);

    const QRgb background = backgroundOf(source);
    const auto isBackground = [&source, background](int x, int y) {
        return (reinterpret_cast<const QRgb*>(source.constScanLine(y))[x] & kColourBits)
            == background;
    };
    std::vector<char> cleared(size_t(width) * size_t(height), 0);
    std::vector<int> pending; // pixel indexes whose neighbours are still to be looked at
    const auto clear = [&](int x, int y) {
        // The mark is set before the pixel is queued, so no pixel enters the stack twice and the
        // loop below ends.
        const size_t index = size_t(y) * size_t(width) + size_t(x);
        if (cleared[index] || !isBackground(x, y))
            return;
        cleared[index] = 1;
        // The lowest bit is the leftmost pixel: x = 10 is bit 2 of byte 1.
        mask.scanLine(y)[x >> 3] &= uchar(~(1 << (x & 7)));
        pending.push_back(int(index));
    };
    // Seeds the fill from the four edges. Corners are tried twice, which the mark makes harmless.
    for (int x = 0; x < width; ++x) {
        clear(x, 0);
        clear(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        clear(0, y);
        clear(width - 1, y);
    }
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        // Reverses y * width + x: with a width of 10, index 23 is x = 3, y = 2.
        const int x = index % width;
        const int y = index / width;
        // Only the four direct neighbours are followed, so background touching just diagonally
        // stays set.
        if (x > 0)
            clear(x - 1, y);
        if (x + 1 < width)
            clear(x + 1, y);
        if (y > 0)
            clear(x, y - 1);
        if (y + 1 < height)
            clear(x, y + 1);
    }
    return mask;
}

} // namespace Vtl15
