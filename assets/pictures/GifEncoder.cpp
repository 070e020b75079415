// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace corvandel::assets {
namespace {

// Builds a GIF in memory from a picture in two passes over its pixels. encodeGif first gathers the
// distinct opaque colours and per-bin colour sums, then takes the palette straight from those
// colours or from medianCut. The second pass turns each pixel into a palette index, and writeGif
// hands the rows to giflib, whose output comes back through writeToVector. Both passes must apply
// the same alpha limit and the same binKey, because the second looks up entries that the first
// created.
constexpr int kMaxColours = 256;

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// Colours are gathered in 5-bit-per-channel bins; each bin keeps the true sum of its pixels so the
// palette entries are exact averages, not bin corners.
struct Bin
{
    // A 32-bit count is enough for the pixels, but a channel sum grows up to 255 times faster and
    // would pass 32 bits after about 16.8 million bright pixels, so the sums are 64-bit.
    std::uint32_t count = 0;
    std::uint64_t r = 0;
    std::uint64_t g = 0;
    std::uint64_t b = 0;
};

// Packs the top five bits of each channel into a key from 0 to 32767, red highest. For (200, 100,
// 50) the parts are 25, 12 and 6, giving 25 * 1024 + 12 * 32 + 6 = 25990.
constexpr int binKey(QRgb c)
{
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

// Undoes binKey for one channel, 0 for red, 1 for green and 2 for blue: key 25990 with channel 1
// gives (25990 >> 5) & 31 = 12.
constexpr int binChannel(int key, int channel)
{
    return (key >> (10 - 5 * channel)) & 31;
}

// A group of occupied bins that will share one palette entry. The other fields are derived from
// keys by makeBox, so a box is rebuilt after a split, not edited.
struct Box
{
    std::vector<int> keys;
    std::uint64_t count = 0;
    int longestChannel = 0;
    int longestRange = 0;
};

// Measures the box in bin units, 0 to 31 per channel. With no keys the bounds stay crossed (31 and
// 0), the difference is negative and longestRange remains 0. On equal ranges the earlier channel
// wins, because the comparison is strict.
Box makeBox(std::vector<int> keys, const std::vector<Bin>& bins)
{
    Box box;
    box.keys = std::move(keys);
    std::array<int, 3> lo {31, 31, 31};
    std::array<int, 3> hi {0, 0, 0};
    for (const int key : box.keys) {
        box.count += bins[key].count;
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], binChannel(key, c));
            hi[c] = std::max(hi[c], binChannel(key, c));
        }
    }
    for (int c = 0; c < 3; ++c) {
        if (hi[c] - lo[c] > box.longestRange) {
            box.longestRange = hi[c] - lo[c];
            box.longestChannel = c;
        }
    }
    return box;
}

// Starts with one box holding every occupied bin and splits until there are enough boxes or none
// has two bins left, so the palette may come out smaller than asked.
std::vector<Rgb> medianCut(const std::vector<Bin>& bins, int colours)
{
    std::vector<int> used;
    for (int key = 0; key < static_cast<int>(bins.size()); ++key) {
        if (bins[key].count > 0) {
            used.push_back(key);
        }
    }
    std::vector<Box> boxes;
    boxes.push_back(makeBox(std::move(used), bins));
    while (static_cast<int>(boxes.size()) < colours) {
        // Split the box whose spread weighs most; a box of one bin cannot be split.
        auto best = boxes.end();
        double bestScore = 0;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (it->keys.size() < 2) {
                continue;
            }
            const double score =
                static_cast<double>(it->longestRange + 1) * static_cast<double>(it->count);
            if (score > bestScore) {
                bestScore = score;
                best = it;
            }
        }
        if (best == boxes.end()) {
            break;
        }
        // The box is moved out before the erase, and best is not used again, since erase and
        // push_back invalidate it.
        Box box = std::move(*best);
        boxes.erase(best);
        const int channel = box.longestChannel;
        std::sort(box.keys.begin(), box.keys.end(), [channel](int a, int b) {
            return binChannel(a, channel) < binChannel(b, channel);
        });
        std::uint64_t half = 0;
        std::size_t cut = 0;
        // Moves the cut forward while the left part holds at most half the pixels. With counts 3,
        // 3, 4 the half is 5: the first bin fits, the second would make 6, so the cut is 1.
        // Stopping at size - 1 leaves the right part at least one bin.
        while (cut < box.keys.size() - 1 && half + bins[box.keys[cut]].count <= box.count / 2) {
            half += bins[box.keys[cut]].count;
            ++cut;
        }
        // A heavy first bin stops the loop at once: counts 5, 1, 1 have a half of 3, so cut is
        // still 0. Raising it to 1 keeps the left part from being empty, which would add a box
        // without pixels.
        cut = std::max<std::size_t>(cut, 1);
        boxes.push_back(
            makeBox({box.keys.begin(), box.keys.begin() + static_cast<long>(cut)}, bins));
        boxes.push_back(makeBox({box.keys.begin() + static_cast<long>(cut), box.keys.end()}, bins));
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes) {
        std::uint64_t r = 0;
        std::uint64_t g = 0;
        std::uint64_t b = 0;
        for (const int key : box.keys) {
            r += bins[key].r;
            g += bins[key].g;
            b += bins[key].b;
        }
        // Adding n / 2 rounds the average to the nearest value: a sum of 7 over 2 pixels gives (7
        // + 1) / 2 = 4. The minimum of 1 avoids dividing by zero for a box with no bins.
        const std::uint64_t n = std::max<std::uint64_t>(box.count, 1);
        palette.push_back({static_cast<int>((r + n / 2) / n),
            static_cast<int>((g + n / 2) / n),
            static_cast<int>((b + n / 2) / n)});
    }
    return palette;
}

// Linear search by squared distance, with green weighted most and blue least. The largest possible
// distance is 9 * 255 * 255 = 585225, well inside int. The lowest index wins a tie, and an empty
// palette would still return 0.
int nearest(const std::vector<Rgb>& palette, int r, int g, int b)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int dr = palette[i].r - r;
        const int dg = palette[i].g - g;
        const int db = palette[i].b - b;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Output callback for giflib. UserData is the vector given to EGifOpen, and returning the full
// length tells giflib that all bytes were written.
int writeToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

std::optional<std::vector<unsigned char>> writeGif(const std::vector<GifPixelType>& indices,
    int width,
    int height,
    const std::vector<Rgb>& palette,
    int transparentIndex)
{
    // giflib accepts only colour maps whose size is a power of two, so the size is rounded up: 5
    // colours need 3 bits and 8 entries. The spare entries are filled with black below.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(palette.size())) {
        ++bits;
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    if (map == nullptr) {
        return std::nullopt;
    }
    for (int i = 0; i < (1 << bits); ++i) {
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : Rgb {};
        map->Colors[i] = {static_cast<GifByteType>(c.r),
            static_cast<GifByteType>(c.g),
            static_cast<GifByteType>(c.b)};
    }
    std::vector<unsigned char> out;
    int error = 0;
    // giflib keeps the address of out, so the vector must stay in place until EGifCloseFile has
    // run.
    GifFileType* gif = EGifOpen(&out, writeToVector, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return std::nullopt;
    }
    // Must come before the screen descriptor, which writes the version header; the graphics
    // control extension belongs to GIF89.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // EGifPutScreenDesc makes its own copy of the map, so this one is released here whether or not
    // the call succeeded.
    GifFreeMapObject(map);
    if (ok && transparentIndex >= 0) {
        // The control block applies to the image that follows it, so it has to be written before
        // the image descriptor.
        const GraphicsControlBlock gcb {DISPOSAL_UNSPECIFIED, false, 0, transparentIndex};
        std::array<GifByteType, 4> extension {};
        const auto length = EGifGCBToExtension(&gcb, extension.data());
        ok = EGifPutExtension(
                 gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension.data())
            == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    // EGifPutLine takes a non-const pointer, so each row is copied out of the const indices first.
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        std::copy_n(indices.begin() + static_cast<long>(y) * width, width, line.begin());
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    // The close stands first in the condition so that it also runs after an earlier failure: it
    // releases gif, and it writes the trailer through the callback, so out is complete only from
    // here on.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

} // namespace

// Returns no value for a null picture or when giflib reports a failure.
std::optional<std::vector<unsigned char>> encodeGif(const QImage& source)
{
    if (source.isNull()) {
        return std::nullopt;
    }
    // In this format a row is an array of QRgb values with unmultiplied channels, which the scan
    // line casts below depend on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    bool transparent = false;
    std::unordered_map<QRgb, int> exact;
    std::vector<Bin> bins(1 << 15);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Alpha 127 is transparent and 128 opaque. The second pass has to draw the line at the
            // same place, or it would look up a colour or bin that was never filled.
            if (qAlpha(row[x]) < 128) {
                transparent = true;
                continue;
            }
            // Forcing full alpha makes pixels that differ only in opacity count as one colour.
            const QRgb c = row[x] | 0xff000000u;
            // The map stops growing at 257 entries, which is enough to show that an exact palette
            // is impossible and keeps memory small for photographs.
            if (exact.size() <= kMaxColours) {
                exact.emplace(c, 0);
            }
            Bin& bin = bins[binKey(c)];
            ++bin.count;
            bin.r += qRed(c);
            bin.g += qGreen(c);
            bin.b += qBlue(c);
        }
    }
    // A picture with transparent pixels gives up one of the 256 slots, so exactly 256 opaque
    // colours then go through medianCut.
    const int opaqueColours = transparent ? kMaxColours - 1 : kMaxColours;

    std::vector<Rgb> palette;
    const bool useExact = static_cast<int>(exact.size()) <= opaqueColours;
    if (useExact) {
        for (auto& [colour, index] : exact) {
            index = static_cast<int>(palette.size());
            palette.push_back({qRed(colour), qGreen(colour), qBlue(colour)});
        }
    } else {
        palette = medianCut(bins, opaqueColours);
    }
    // Reached when no pixel is opaque; the colour map still gets a first entry.
    if (palette.empty()) {
        palette.push_back({});
    }
    const int transparentIndex = transparent ? static_cast<int>(palette.size()) : -1;
    if (transparent) {
        palette.push_back({});
    }

    // Holds the palette index found for each bin, -1 until first needed, so nearest runs once per
    // occupied bin and not once per pixel.
    std::vector<int> binIndex;
    if (!useExact) {
        binIndex.assign(bins.size(), -1);
    }
    std::vector<GifPixelType> indices(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            int index = transparentIndex;
            if (qAlpha(row[x]) >= 128) {
                const QRgb c = row[x] | 0xff000000u;
                if (useExact) {
                    index = exact.at(c);
                } else {
                    int& cached = binIndex[binKey(c)];
                    if (cached < 0) {
                        // The count cannot be zero here, because this same pixel was added to the
                        // bin in the first pass.
                        const Bin& bin = bins[binKey(c)];
                        cached = nearest(palette,
                            static_cast<int>(bin.r / bin.count),
                            static_cast<int>(bin.g / bin.count),
                            static_cast<int>(bin.b / bin.count));
                    }
                    index = cached;
                }
            }
            indices[static_cast<std::size_t>(y) * width + x] = static_cast<GifPixelType>(index);
        }
    }
    return writeGif(indices, width, height, palette, transparentIndex);
}

} // namespace corvandel::assets
