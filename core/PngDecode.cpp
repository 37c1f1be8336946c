// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PngDecode.h"

#include "core/ColourProfiles.h"
#include "core/PictureBudget.h"

#include <FreeImagePlus.h>
#include <QColorSpace>
#include <QIODevice>
#include <QPointF>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

namespace {

// libpng's source of bytes: the device, from where it stands.
void ReadDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ends early");
}

// Warnings (a damaged ancillary chunk, skipped) are not the reader's concern.
void IgnoreWarning(png_structp, png_const_charp) {}

// The profile embedded in an iCCP chunk, as it stands; empty when there is none.
QByteArray EmbeddedProfile(png_structp png, png_infop info)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (!png_get_iCCP(png, info, &name, &compression, &profile, &length))
        return {};
    return QByteArray(reinterpret_cast<const char*>(profile), qsizetype(length));
}

// The colours of a gAMA chunk with the primaries of a cHRM chunk (else sRGB's), as an ICC
// profile; empty without a gamma.
QByteArray GammaProfile(png_structp png, png_infop info)
{
    double gamma = 0;
    if (!png_get_gAMA(png, info, &gamma) || gamma <= 0)
        return {};
    const auto transfer = QColorSpace::TransferFunction::Gamma;
    double white[2], red[2], green[2], blue[2];
    if (png_get_cHRM(png, info, &white[0], &white[1], &red[0], &red[1], &green[0], &green[1], &blue[0], &blue[1])) {
        const QColorSpace chromaticities(QPointF(white[0], white[1]), QPointF(red[0], red[1]), QPointF(green[0], green[1]),
                                         QPointF(blue[0], blue[1]), transfer, 1.0f / float(gamma));
        if (chromaticities.isValid())
            return chromaticities.iccProfile();
    }
    return QColorSpace(QColorSpace::Primaries::SRgb, transfer, 1.0f / float(gamma)).iccProfile();
}

// The ICC profile of the colours the file names, in the PNG standard's order: a cICP chunk, an
// embedded profile, an sRGB chunk, the gamma. An embedded profile Little CMS cannot use gives
// way to the chunks after it, and is kept when none names the colours of a colour picture,
// which is then taken as sRGB and said to be. Empty for none, or for sRGB by code points.
QByteArray ColourProfile(png_structp png, png_infop info)
{
    png_unknown_chunkp chunks = nullptr;
    const int count = png_get_unknown_chunks(png, info, &chunks);
    for (int i = 0; i < count; ++i) {
        if (std::memcmp(chunks[i].name, "cICP", 4) == 0 && chunks[i].size == 4)
            return CodePointProfile(chunks[i].data[0], chunks[i].data[1]);
    }
    const QByteArray embedded = EmbeddedProfile(png, info);
    if (!embedded.isEmpty() && IsUsableProfile(embedded))
        return embedded;
    if (png_get_valid(png, info, PNG_INFO_sRGB))
        return QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray gamma = GammaProfile(png, info);
    const bool bColour = (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) != 0;
    return gamma.isEmpty() && bColour ? embedded : gamma;
}

// Asks libpng for rows of 8-bit samples in the picture's own order (blue first on this
// platform), every kind of PNG made colour, composited on white where it has transparency.
void AskFor24Bit(png_structp png, png_infop info)
{
    const int depth = png_get_bit_depth(png, info);
    png_set_expand(png);  // palettes, grey below 8 bits and transparent colours to full samples
    png_set_gray_to_rgb(png);
    // Composited at the file's own depth, before 16-bit samples are rounded.
    const png_uint_16 white = depth == 16 ? 0xffff : 0xff;
    const png_color_16 background{0, white, white, white, white};
    png_set_background_fixed(png, &background, PNG_BACKGROUND_GAMMA_SCREEN, 0, PNG_FP_1);
    png_set_scale_16(png);
    if (FI_RGBA_RED == 2)
        png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// The decode proper, apart from any C++ object with a destructor: libpng leaves it through
// longjmp on an error. rows is filled with the picture's rows once its size is known.
bool Decode(png_structp png, png_infop info, fipImage& img, std::vector<png_bytep>& rows, QByteArray& icc)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!WithinPixelLimit(width, height))
        return false;
    icc = ColourProfile(png, info);
    AskFor24Bit(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 3 || !img.setSize(FIT_BITMAP, width, height, 24))
        return false;
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = img.getScanLine(height - 1 - y);  // the picture's rows are stored bottom-up
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

bool DecodePng(QIODevice& device, fipImage& img, QByteArray* pIcc)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Text is read by the metadata reader, not here: compressed text is never unpacked twice.
    static const png_byte kText[] = "tEXt\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kText, 3);
    // libpng does not know the chunk that names colours by code points yet: it is kept for us.
    static const png_byte kCodePoints[] = "cICP";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, kCodePoints, 1);
    png_set_read_fn(png, &device, ReadDevice);
    std::vector<png_bytep> rows;
    QByteArray icc;
    const bool bRead = Decode(png, info, img, rows, icc);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!bRead) {
        img.clear();
        return false;
    }
    if (pIcc)
        *pIcc = icc;
    return true;
}
