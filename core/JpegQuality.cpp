// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JpegQuality.h"

#include "core/JpegSegments.h"
#include "core/PictureTags.h"

#include <QByteArrayList>
#include <algorithm>
#include <array>
#include <numeric>

namespace {

using Table = std::array<int, 64>;

// The example tables of the JPEG standard that encoders scale by the quality.
constexpr Table kLuminance = {
    16, 11, 10, 16, 24, 40, 51, 61,      12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56,      14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77,    24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,  72, 92, 95, 98, 112, 100, 103, 99};
constexpr Table kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99,  18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99,  47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,  99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,  99, 99, 99, 99, 99, 99, 99, 99};

// The sum of a standard table scaled to quality (1 to 100) as encoders scale it for baseline files.
int ScaledSum(const Table& base, int quality)
{
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::accumulate(base.begin(), base.end(), 0,
                           [scale](int sum, int value) { return sum + std::clamp((value * scale + 50) / 100, 1, 255); });
}

// The lowest quality whose scaled table is, over all, at least as fine as one summing to sum.
int QualityFor(const Table& base, int sum)
{
    for (int quality = 1; quality < 100; ++quality) {
        if (ScaledSum(base, quality) <= sum)
            return quality;
    }
    return 100;
}

// The sums of the quantization tables of one DQT segment, by table number. False when malformed.
bool ReadTableSums(QByteArrayView payload, std::array<int, 4>& sums)
{
    qsizetype pos = 0;
    while (pos < payload.size()) {
        const int precision = uchar(payload[pos]) >> 4;
        const int id = uchar(payload[pos]) & 0x0F;
        const qsizetype entry = precision == 0 ? 1 : 2;
        if (id > 3 || precision > 1 || payload.size() - pos - 1 < 64 * entry)
            return false;
        int sum = 0;
        for (int i = 0; i < 64; ++i) {
            const qsizetype at = pos + 1 + i * entry;
            sum += entry == 1 ? uchar(payload[at]) : (uchar(payload[at]) << 8) | uchar(payload[at + 1]);
        }
        sums[id] = sum;
        pos += 1 + 64 * entry;
    }
    return true;
}

// The library's flag for the sampling factors of the luminance against the chrominance.
int SubsamplingFlag(int h, int v)
{
    if (h == 2 && v == 2)
        return JPEG_SUBSAMPLING_420;
    if (h == 2 && v == 1)
        return JPEG_SUBSAMPLING_422;
    if (h == 4 && v == 1)
        return JPEG_SUBSAMPLING_411;
    return JPEG_SUBSAMPLING_444;  // also for layouts the encoder cannot make: nothing is lost
}

const char* const kTag = "JpegEncoding";

}  // namespace

JpegEncoding ReadJpegEncoding(const QByteArray& file)
{
    std::array<int, 4> sums = {};
    QByteArrayView frame;
    bool bTablesValid = true;
    const qsizetype sos = WalkJpegSegments(file, [&](const JpegSegment& segment) {
        if (segment.marker == kJpegDqt)
            bTablesValid = ReadTableSums(segment.payload, sums) && bTablesValid;
        else if (IsJpegFrameHeader(segment.marker) && frame.isEmpty())
            frame = segment.payload;
    });
    // The frame header: precision, height, width, the number of components, then for each
    // its id, its sampling factors and its table number.
    if (sos < 0 || !bTablesValid || frame.size() < 6)
        return {};
    const int components = uchar(frame[5]);
    if (components < 1 || frame.size() < 6 + 3 * components)
        return {};
    auto component = [&](int i, int field) { return uchar(frame[6 + 3 * i + field]); };
    JpegEncoding encoding;
    const int lumaSum = sums[component(0, 2) & 3];
    if (lumaSum > 0)
        encoding.nQuality = QualityFor(kLuminance, lumaSum);
    if (components >= 3) {
        const int chromaSum = sums[component(1, 2) & 3];
        if (encoding.nQuality > 0 && chromaSum > 0)
            encoding.nQuality = std::max(encoding.nQuality, QualityFor(kChrominance, chromaSum));
        const int h = component(0, 1) >> 4;
        const int v = component(0, 1) & 0x0F;
        if (component(1, 1) == 0x11 && component(2, 1) == 0x11)
            encoding.nSubsampling = SubsamplingFlag(h, v);
        else
            encoding.nSubsampling = JPEG_SUBSAMPLING_444;
    }
    return encoding;
}

void AttachEncoding(fipImage& img, const JpegEncoding& encoding)
{
    QByteArray data;
    if (encoding.nQuality > 0 || encoding.nSubsampling > 0)
        data = QByteArray::number(encoding.nQuality) + ' ' + QByteArray::number(encoding.nSubsampling);
    SetPictureTag(img, kTag, data);
}

JpegEncoding EncodingOf(const fipImage& img)
{
    const QList<QByteArray> parts = PictureTag(img, kTag).split(' ');
    if (parts.size() != 2)
        return {};
    return {std::clamp(parts[0].toInt(), 0, 100), parts[1].toInt()};
}
