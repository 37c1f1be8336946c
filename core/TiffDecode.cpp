// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TiffDecode.h"

#include "core/CmykColours.h"
#include "core/PictureBudget.h"

#include <FreeImagePlus.h>
#include <QIODevice>
#include <algorithm>
#include <tiffio.h>
#include <vector>

namespace {

// libtiff's access to the file: the device, read where libtiff asks, never written.
tmsize_t ReadDevice(thandle_t handle, void* data, tmsize_t size)
{
    return tmsize_t(static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), qint64(size)));
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t SeekDevice(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? device->pos() : device->size();
    return device->seek(base + qint64(offset)) ? toff_t(device->pos()) : toff_t(-1);
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t DeviceSize(thandle_t handle)
{
    return toff_t(static_cast<QIODevice*>(handle)->size());
}

// Rows of at least this many bytes of 32-bit pixels are read at once: fewer rows would read
// the strips or tiles they lie in more than once.
constexpr tmsize_t kBandBytes = 16 << 20;

// The rows read at once: whole strips or tiles, at least kBandBytes of 32-bit pixels.
uint32_t BandRows(TIFF* tiff, uint32_t width, uint32_t height)
{
    uint32_t unit = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &unit);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &unit);
    unit = std::clamp<uint32_t>(unit, 1, height);
    const uint32_t wanted = uint32_t(std::max<tmsize_t>(1, kBandBytes / (tmsize_t(width) * 4)));
    return std::min(height, (wanted + unit - 1) / unit * unit);
}

// Writes rows of libtiff's packed pixels (top row first) into img from row y down, on white.
void PutRows(const std::vector<uint32_t>& band, uint32_t width, uint32_t rows, uint32_t y, fipImage& img)
{
    for (uint32_t r = 0; r < rows; ++r) {
        const uint32_t* in = band.data() + size_t(r) * width;
        BYTE* out = img.getScanLine(img.getHeight() - 1 - (y + r));
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            // libtiff's colours are premultiplied by their alpha: white shows through the rest.
            const uint32_t white = 255 - TIFFGetA(in[x]);
            out[FI_RGBA_RED] = BYTE(TIFFGetR(in[x]) + white);
            out[FI_RGBA_GREEN] = BYTE(TIFFGetG(in[x]) + white);
            out[FI_RGBA_BLUE] = BYTE(TIFFGetB(in[x]) + white);
        }
    }
}

// Reads the picture of tiff into img a band of rows at a time, in the order its rows are stored.
bool ReadBands(TIFF* tiff, fipImage& img)
{
    char message[1024] = {};
    TIFFRGBAImage rgba;
    if (!TIFFRGBAImageOK(tiff, message) || !TIFFRGBAImageBegin(&rgba, tiff, 1, message))
        return false;
    rgba.req_orientation = rgba.orientation;  // as stored: the loader applies the orientation
    const uint32_t width = rgba.width;
    const uint32_t height = rgba.height;
    bool bRead = WithinPixelLimit(width, height) && img.setSize(FIT_BITMAP, width, height, 24);
    const uint32_t bandRows = bRead ? BandRows(tiff, width, height) : 0;
    std::vector<uint32_t> band(bRead ? size_t(width) * bandRows : 0);
    for (uint32_t y = 0; bRead && y < height; y += bandRows) {
        const uint32_t rows = std::min(bandRows, height - y);
        rgba.row_offset = int(y);
        bRead = TIFFRGBAImageGet(&rgba, band.data(), width, rows) != 0;
        if (bRead)
            PutRows(band, width, rows, y, img);
    }
    TIFFRGBAImageEnd(&rgba);
    return bRead;
}

// Whether tiff holds 8-bit CMYK pixels, their inks side by side, in strips: as print shops
// send them, and as rows are read one at a time.
bool IsCmykInStrips(TIFF* tiff)
{
    uint16_t photometric = 0, inkSet = 0, samples = 0, bits = 0, planar = 0;
    return TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) && photometric == PHOTOMETRIC_SEPARATED
        && TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet) && inkSet == INKSET_CMYK
        && TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) && samples == 4
        && TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) && bits == 8
        && TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) && planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(tiff);
}

// Reads the CMYK picture of tiff into img a row at a time (as stored, as ReadBands does), each
// row converted into sRGB as it comes.
bool ReadCmykRows(TIFF* tiff, const CColourConversion& toSrgb, fipImage& img)
{
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height)
        || !WithinPixelLimit(width, height) || !img.setSize(FIT_BITMAP, width, height, 24))
        return false;
    std::vector<BYTE> row(size_t(std::max<tmsize_t>(TIFFScanlineSize(tiff), tmsize_t(width) * 4)));
    for (uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff, row.data(), y) < 0)
            return false;
        toSrgb.ConvertRow(row.data(), img.getScanLine(height - 1 - y), width);
    }
    return true;
}

}  // namespace

bool DecodeTiff(QIODevice& device, fipImage& img, QByteArray* pIcc)
{
    TIFF* tiff = TIFFClientOpen("picture", "rm", &device, ReadDevice, WriteNothing, SeekDevice, CloseNothing, DeviceSize,
                                nullptr, nullptr);
    if (!tiff)
        return false;
    uint32_t iccSize = 0;
    void* iccData = nullptr;
    QByteArray icc;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccSize, &iccData) && iccData)
        icc = QByteArray(static_cast<const char*>(iccData), qsizetype(iccSize));
    // CMYK goes through its profile where Little CMS can convert it, else by libtiff's formula.
    const bool bCmyk = IsCmykInStrips(tiff) && CanConvertCmyk(icc);
    const bool bRead = bCmyk ? ReadCmykRows(tiff, CmykConversion(icc), img) : ReadBands(tiff, img);
    if (pIcc)
        *pIcc = bCmyk ? SrgbProfile() : icc;
    TIFFClose(tiff);
    if (!bRead)
        img.clear();
    return bRead;
}

void SilenceTiffMessages()
{
    const auto quiet = [](const char*, const char*, va_list) {};
    TIFFSetErrorHandler(quiet);
    TIFFSetWarningHandler(quiet);
}
