// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LosslessTurn.h"

#include "core/PictureMetadata.h"

#include <array>
#include <turbojpeg.h>

namespace {

// A turn or mirror of the plane as a matrix acting on (x, y) with y pointing down.
using Matrix = std::array<int, 4>;

Matrix Times(const Matrix& a, const Matrix& b)
{
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}

// The transforms of the compressed data and their matrices.
struct Transform {
    int op;
    Matrix matrix;
};
constexpr std::array<Transform, 8> kTransforms = {{
    {TJXOP_NONE, {1, 0, 0, 1}},
    {TJXOP_HFLIP, {-1, 0, 0, 1}},
    {TJXOP_ROT180, {-1, 0, 0, -1}},
    {TJXOP_VFLIP, {1, 0, 0, -1}},
    {TJXOP_TRANSPOSE, {0, 1, 1, 0}},
    {TJXOP_ROT90, {0, -1, 1, 0}},  // clockwise
    {TJXOP_TRANSVERSE, {0, -1, -1, 0}},
    {TJXOP_ROT270, {0, 1, -1, 0}},
}};

// The transform that turns a stored picture upright for Exif orientation 1 to 8, in order.
const Matrix& Upright(int orientation)
{
    return kTransforms[orientation - 1].matrix;
}

// The transform of the compressed data that stands the picture upright and then turns it.
int CombinedOp(int orientation, bool bLeft)
{
    const Matrix turn = bLeft ? kTransforms[7].matrix : kTransforms[5].matrix;
    const Matrix total = Times(turn, Upright(orientation));
    for (const Transform& t : kTransforms) {
        if (t.matrix == total)
            return t.op;
    }
    return TJXOP_NONE;
}

// Frees a handle or buffer of the codec library when it goes out of scope.
struct Codec {
    tjhandle handle = tjInitTransform();
    unsigned char* output = nullptr;
    ~Codec()
    {
        tjFree(output);
        if (handle)
            tjDestroy(handle);
    }
};

// The stored picture's size and sampling, read from the start of the file.
struct Header {
    int width = 0;
    int height = 0;
    int subsampling = -1;
};

bool ReadHeader(tjhandle handle, const QByteArray& file, Header& header)
{
    int colorspace = 0;
    return handle && !file.isEmpty()
        && tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(file.constData()), file.size(), &header.width,
                               &header.height, &header.subsampling, &colorspace) == 0;
}

}  // namespace

bool TurnsLosslessly(const QByteArray& head, bool bLeft)
{
    Codec codec;
    Header header;
    if (!ReadHeader(codec.handle, head, header) || header.subsampling < 0)
        return false;
    // The right and bottom edges may hold partial blocks; a transform is whole when those it
    // moves elsewhere are complete.
    const bool bWholeAcross = header.width % tjMCUWidth[header.subsampling] == 0;
    const bool bWholeDown = header.height % tjMCUHeight[header.subsampling] == 0;
    switch (CombinedOp(ExifOrientation(ReadJpegMetadata(head)), bLeft)) {
    case TJXOP_HFLIP:
    case TJXOP_ROT270: return bWholeAcross;
    case TJXOP_VFLIP:
    case TJXOP_ROT90: return bWholeDown;
    case TJXOP_ROT180:
    case TJXOP_TRANSVERSE: return bWholeAcross && bWholeDown;
    default: return true;
    }
}

QByteArray TurnJpegLosslessly(const QByteArray& file, bool bLeft)
{
    PictureMetadata metadata = ReadJpegMetadata(file);
    Codec codec;
    Header header;
    if (!ReadHeader(codec.handle, file, header))
        return {};
    tjtransform transform = {};
    transform.op = CombinedOp(ExifOrientation(metadata), bLeft);
    // Perfect: refused rather than trimmed where partial blocks would have to move. The
    // metadata is written anew below, so none is copied.
    transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
    unsigned long outputSize = 0;
    auto* source = reinterpret_cast<const unsigned char*>(file.constData());
    if (tjTransform(codec.handle, source, file.size(), 1, &codec.output, &outputSize, &transform, TJFLAG_STOPONWARNING) != 0)
        return {};
    const bool bCrosswise = transform.op == TJXOP_TRANSPOSE || transform.op == TJXOP_TRANSVERSE
        || transform.op == TJXOP_ROT90 || transform.op == TJXOP_ROT270;
    DescribeUprightPicture(metadata, unsigned(bCrosswise ? header.height : header.width),
                           unsigned(bCrosswise ? header.width : header.height));
    // The codec's buffer is read in place: a copy of a large file is worth avoiding.
    return WithMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(codec.output), qsizetype(outputSize)), metadata);
}
