#include "desktop/drawing/raster.h"

#include <algorithm>

namespace brackenfold {
namespace {

/// Source coordinates are stepped as fixed-point numbers.
using Fixed = std::int64_t;
constexpr int fractionBits = 24;
constexpr double fixedOne = 1 << fractionBits;

/// A picture squeezed or spread more than this shows nothing, and would overflow the fixed-point numbers.
constexpr double mostZoom = 1e4;

int wholePart(Fixed value) { return static_cast<int>(value >> fractionBits); }
Weight fractionPart(Fixed value) { return static_cast<Weight>(value >> (fractionBits - 8)) % fullWeight; }
Fixed toFixed(double value) { return std::llround(value * fixedOne); }

void blendRow(Pixel* target, const Pixel* source, int count, Weight weight) {
    if (weight == fullWeight) {
        std::transform(source, source + count, target, target, [](Pixel a, Pixel b) { return over(a, b); });
        return;
    }
    for (int x = 0; x < count; ++x) target[x] = over(faded(source[x], weight), target[x]);
}

/// For a source that lies on whole pixels, unturned and unscaled.
void copyAligned(Bitmap& target, const PixelBox& box, const Bitmap& source, int left, int top, Weight weight) {
    for (int y = std::max(box.top, top); y < std::min(box.bottom, top + source.height()); ++y) {
        const Bitmap::Span inked = source.inked(y - top);
        const int begin = std::max(box.left, left + inked.begin);
        const int count = std::min(box.right, left + inked.end) - begin;
        if (count <= 0) continue;
        const Pixel* const from = source.row(y - top) + (begin - left);
        if (weight == fullWeight && source.isSolid(y - top)) {
            std::copy_n(from, count, target.row(y) + begin);
        } else {
            blendRow(target.row(y) + begin, from, count, weight);
        }
    }
}

/// Between two neighbours in a row. All around the source is clear.
Pixel sampleRow(const Bitmap& source, Fixed u, int y) {
    if (y < 0 || y >= source.height()) return 0;
    const int x = wholePart(u);
    const Pixel* const row = source.row(y);
    const Pixel left = x >= 0 && x < source.width() ? row[x] : 0;
    const Pixel right = x >= -1 && x < source.width() - 1 ? row[x + 1] : 0;
    return left == right ? left : mix(left, right, fractionPart(u));
}

Pixel sample(const Bitmap& source, Fixed u, Fixed v) {
    const int x = wholePart(u);
    const int y = wholePart(v);
    if (x >= 0 && x < source.width() - 1 && y >= 0 && y < source.height() - 1) {
        // Well inside, which is where most samples are, no neighbour needs a check.
        const Pixel* const upper = source.row(y) + x;
        const Pixel above = upper[0] == upper[1] ? upper[0] : mix(upper[0], upper[1], fractionPart(u));
        if (fractionPart(v) == 0) return above;
        const Pixel* const lower = upper + source.width();
        const Pixel below = lower[0] == lower[1] ? lower[0] : mix(lower[0], lower[1], fractionPart(u));
        // Mixing a colour with itself gives it back, and clear corners of a picture are common.
        return above == below ? above : mix(above, below, fractionPart(v));
    }
    const Pixel upper = sampleRow(source, u, y);
    return fractionPart(v) == 0 ? upper : mix(upper, sampleRow(source, u, y + 1), fractionPart(v));
}

bool isRevealed(const Bitmap& source, Reveal reveal, Fixed u, Fixed v) {
    const double x = static_cast<double>(u) / fixedOne + 0.5;
    if (reveal.sweep == Reveal::Sweep::fromLeft) return x < reveal.fraction * source.width();
    const double y = static_cast<double>(v) / fixedOne + 0.5;
    const double turn = std::atan2(x - source.width() / 2.0, source.height() / 2.0 - y) / radians(360);
    return (turn < 0 ? turn + 1 : turn) < reveal.fraction;
}

/// The steps from 0 up to `count` at which `start` plus so many times `step` lies from `low` up to `high`.
std::pair<int, int> stepsWithin(Fixed start, Fixed step, Fixed low, Fixed high, int count) {
    const auto ceilingOf = [](Fixed above, Fixed by) { return (above + by - 1) / by; };
    Fixed first = 0;
    Fixed end = count;
    if (step == 0) {
        if (start < low || start >= high) end = 0;
    } else if (step > 0) {
        if (start < low) first = ceilingOf(low - start, step);
        end = start >= high ? 0 : ceilingOf(high - start, step);
    } else {
        if (start >= high) first = ceilingOf(start - high + 1, -step);
        end = start < low ? 0 : (start - low) / -step + 1;
    }
    first = std::clamp<Fixed>(first, 0, count);
    return {static_cast<int>(first), static_cast<int>(std::clamp<Fixed>(end, first, count))};
}

/// `box` is all that the source covers, and only `drawn` within it changes. Each row is stepped from the box's left
/// edge, so that a pixel comes out the same whatever part of the box is drawn.
void drawFiltered(Bitmap& target, const PixelBox& box, const PixelBox& drawn, const Bitmap& source,
                  const Transform& toSource, Weight weight, Reveal reveal) {
    const Fixed stepU = toFixed(toSource.xAxis.x);
    const Fixed stepV = toFixed(toSource.xAxis.y);
    const int count = drawn.right - drawn.left;
    const int skipped = drawn.left - box.left;
    // Outside these a sample has no neighbour in the source, and is clear.
    const Fixed lowest = toFixed(-1);
    const Fixed widest = toFixed(source.width());
    const Fixed highest = toFixed(source.height());

    for (int y = drawn.top; y < drawn.bottom; ++y) {
        // Pixels are sampled at their middles.
        const Vec2 start = toSource.point({box.left + 0.5, y + 0.5}) - Vec2{0.5, 0.5};
        const Fixed firstU = toFixed(start.x) + skipped * stepU;
        const Fixed firstV = toFixed(start.y) + skipped * stepV;
        const auto [acrossBegin, acrossEnd] = stepsWithin(firstU, stepU, lowest, widest, count);
        const auto [downBegin, downEnd] = stepsWithin(firstV, stepV, lowest, highest, count);

        Pixel* const row = target.row(y) + drawn.left;
        for (int step = std::max(acrossBegin, downBegin); step < std::min(acrossEnd, downEnd); ++step) {
            const Fixed u = firstU + step * stepU;
            const Fixed v = firstV + step * stepV;
            // A clear sample would leave the pixel as it is, so it need not be asked whether it is revealed.
            const Pixel colour = sample(source, u, v);
            if (colour == 0 || (reveal.fraction < 1 && !isRevealed(source, reveal, u, v))) continue;
            if (weight == fullWeight && alphaOf(colour) == opaque) {
                row[step] = colour;
            } else {
                row[step] = over(weight == fullWeight ? colour : faded(colour, weight), row[step]);
            }
        }
    }
}

/// Null for a row that is clear, or outside the source.
const Pixel* inkedRow(const Bitmap& source, int y) {
    return y >= 0 && y < source.height() && source.inked(y).begin < source.inked(y).end ? source.row(y) : nullptr;
}

/// Mixes the columns from `begin` up to `end` of two rows.
void mixRows(Pixel* target, const Pixel* first, const Pixel* second, int begin, int end, Weight weight) {
    if (first == second) {
        std::copy(first + begin, first + end, target + begin);
    } else {
        std::transform(first + begin, first + end, second + begin, target + begin,
                       [=](Pixel a, Pixel b) { return mix(a, b, weight); });
    }
}

/// For a source that is only moved and stretched, as the large ones are. It filters down, then across, and so needs
/// no check for each pixel.
void drawUpright(Bitmap& target, const PixelBox& box, const Bitmap& source, const Transform& toSource, Weight weight) {
    const std::vector<Pixel> clearRow(static_cast<std::size_t>(source.width()));
    // One source row, with a clear pixel before it and two after.
    std::vector<Pixel> padded(clearRow.size() + 3);
    struct Column {
        std::uint32_t index;
        Weight weight;
    };
    std::vector<Column> columns;
    for (int x = box.left; x < box.right; ++x) {
        const Fixed u = toFixed(std::clamp(toSource.point({x + 0.5, 0}).x + 0.5, 0.0, source.width() + 1.0));
        columns.push_back({static_cast<std::uint32_t>(wholePart(u)), fractionPart(u)});
    }
    if (columns.empty()) return;
    // Only the source columns that the box reads are mixed, as a small box may show little of a wide picture.
    const auto [first, last] = std::minmax({columns.front().index, columns.back().index});
    const int begin = std::max(static_cast<int>(first), 1) - 1;
    const int end = std::min(static_cast<int>(last) + 1, source.width());

    for (int y = box.top; y < box.bottom; ++y) {
        const Fixed v = toFixed(toSource.point({0, y + 0.5}).y - 0.5);
        const Pixel* const upper = inkedRow(source, wholePart(v));
        const Pixel* const lower = fractionPart(v) == 0 ? upper : inkedRow(source, wholePart(v) + 1);
        if (!upper && !lower) continue;
        mixRows(padded.data() + 1, upper ? upper : clearRow.data(), lower ? lower : clearRow.data(), begin, end,
                fractionPart(v));

        Pixel* pixel = target.row(y) + box.left;
        for (const Column at : columns) {
            const Pixel left = padded[at.index];
            const Pixel right = padded[at.index + 1];
            // Flat art is mostly runs of one colour, solid or clear, and those need no arithmetic.
            const Pixel colour = left == right ? left : mix(left, right, at.weight);
            if (colour != 0)
                *pixel =
                    weight == fullWeight && alphaOf(colour) == opaque ? colour : over(faded(colour, weight), *pixel);
            ++pixel;
        }
    }
}

bool isDrawable(const Transform& placement) {
    const auto isModest = [](const Transform& map) { return map.xAxis.length() + map.yAxis.length() < mostZoom; };
    return placement.determinant() != 0 && isModest(placement) && isModest(placement.inverse());
}

} // namespace

PixelBox PixelBox::within(const Rect& area) const {
    const auto column = [this](double x) { return static_cast<int>(std::fmin(std::fmax(x, left), right)); };
    const auto row = [this](double y) { return static_cast<int>(std::fmin(std::fmax(y, top), bottom)); };
    return {column(area.min.x), row(area.min.y), column(std::ceil(area.max.x)), row(std::ceil(area.max.y))};
}

void fillBox(Bitmap& target, const PixelBox& box, Pixel colour, const PixelBox& part) {
    const PixelBox drawn = box.overlap(part);
    if (drawn.isEmpty()) return;
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        Pixel* const row = target.row(y);
        std::transform(row + drawn.left, row + drawn.right, row + drawn.left, [=](Pixel p) { return over(colour, p); });
    }
}

PixelBox reach(const PixelBox& clip, Vec2 sourceSize, const Transform& placement) {
    if (!isDrawable(placement)) return {};
    const Rect covered = placement.bounds(sourceSize);
    // Filtering spreads the edges by up to a pixel.
    return clip.within({covered.min - Vec2{1, 1}, covered.max + Vec2{1, 1}});
}

void drawBitmap(Bitmap& target, const PixelBox& clip, const Bitmap& source, const Transform& placement,
                std::uint8_t opacity, Reveal reveal, const PixelBox& part) {
    const PixelBox box =
        reach(clip, {static_cast<double>(source.width()), static_cast<double>(source.height())}, placement);
    const PixelBox drawn = box.overlap(part);
    if (drawn.isEmpty()) return;

    const Vec2 corner{std::round(placement.origin.x), std::round(placement.origin.y)};
    const bool upright = placement.xAxis.y == 0 && placement.yAxis.x == 0 && reveal.fraction >= 1;
    const bool aligned = placement.xAxis == Vec2{1, 0} && placement.yAxis == Vec2{0, 1} && placement.origin == corner;
    if (upright && aligned) {
        copyAligned(target, drawn, source, static_cast<int>(corner.x), static_cast<int>(corner.y), toWeight(opacity));
    } else if (upright) {
        drawUpright(target, drawn, source, placement.inverse(), toWeight(opacity));
    } else {
        drawFiltered(target, box, drawn, source, placement.inverse(), toWeight(opacity), reveal);
    }
}

} // namespace brackenfold
