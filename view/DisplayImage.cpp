// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DisplayImage.h"

#include "core/PictureMetadata.h"

#include <array>
#include <vector>


namespace {

// The QImage format laid out in memory like a FreeImage bitmap of bpp bits per pixel, or
// Format_Invalid when there is none.
QImage::Format WrapFormat(const fipImage& img)
{
    if (img.getImageType() != FIT_BITMAP)
        return QImage::Format_Invalid;
    switch (img.getBitsPerPixel()) {
    case 8:
        return QImage::Format_Indexed8;
#if FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR
    case 24:
        return QImage::Format_BGR888;
    case 32:
        return QImage::Format_ARGB32;  // B, G, R, A bytes: 0xAARRGGBB on little-endian machines
#else
    case 24:
        return QImage::Format_RGB888;
    case 32:
        return QImage::Format_RGBA8888;
#endif
    default:
        return QImage::Format_Invalid;
    }
}

// A QImage over img's own pixels, scanlines bottom-up as FreeImage keeps them.
QImage Wrap(const fipImage& img, QImage::Format format)
{
    QImage image(img.accessPixels(), static_cast<int>(img.getWidth()), static_cast<int>(img.getHeight()),
                 static_cast<qsizetype>(img.getScanWidth()), format);
    if (format == QImage::Format_Indexed8) {
        // Grey pictures carry a grey palette too.
        const RGBQUAD* palette = img.getPalette();
        const unsigned colours = palette ? img.getColorsUsed() : 0;
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (unsigned i = 0; i < colours && i < 256; ++i)
            table[static_cast<int>(i)] = qRgb(palette[i].rgbRed, palette[i].rgbGreen, palette[i].rgbBlue);
        image.setColorTable(table);
    }
    return image;
}

}  // namespace

void CDisplayImage::Attach(const fipImage& img)
{
    const bool valid = img.isValid();
    const Source source = valid ? Source{img.accessPixels(), img.getWidth(), img.getHeight(), img.getScanWidth(),
                                         img.getBitsPerPixel()}
                                : Source{};
    if (source == m_source)
        return;
    Reset();
    m_source = source;
    if (!valid || img.getWidth() == 0 || img.getHeight() == 0)
        return;

    QImage::Format format = WrapFormat(img);
    if (format != QImage::Format_Invalid) {
        m_image = Wrap(img, format);
        if (img.getBitsPerPixel() == 24)
            m_toScreen = ScreenConversion(MetadataOf(img).icc);
        return;
    }
    // 1, 4 and 16 bits per pixel, 16 bits per channel and the like: a 24-bit copy.
    m_copy = std::make_unique<fipImage>(img);
    if (!m_copy->convertTo24Bits() || (format = WrapFormat(*m_copy)) == QImage::Format_Invalid) {
        m_copy.reset();
        return;
    }
    m_image = Wrap(*m_copy, format);
}

void CDisplayImage::Reset()
{
    m_source = Source{};
    m_image = QImage();
    m_copy.reset();
    m_toScreen.reset();
}

QImage CDisplayImage::Tile(const QRect& rc) const
{
    // One pass per row, straight into the surface's format: Qt's own conversions cost a good
    // deal per row, which tall narrow tiles (the crop frame's sides) would pay hundreds of times.
    QImage tile(rc.size(), QImage::Format_RGB32);
    const int nBytesPerPixel = m_image.depth() / 8;
    const bool bConvert = m_toScreen && m_toScreen->IsNeeded();
    std::vector<uchar> converted(bConvert ? size_t(rc.width()) * 3 : 0);
    std::array<QRgb, 256> palette{};
    if (nBytesPerPixel == 1) {
        for (int i = 0; i < m_image.colorCount() && i < 256; ++i)
            palette[static_cast<size_t>(i)] = m_image.color(i);
    }
    for (int y = 0; y < rc.height(); ++y) {
        // FreeImage keeps the bottom row first.
        const uchar* pSrc = m_image.constScanLine(m_image.height() - 1 - rc.y() - y) + rc.x() * nBytesPerPixel;
        if (bConvert) {
            m_toScreen->ConvertRow(pSrc, converted.data(), unsigned(rc.width()));
            pSrc = converted.data();
        }
        QRgb* pDst = reinterpret_cast<QRgb*>(tile.scanLine(y));
        if (nBytesPerPixel == 1) {
            for (int x = 0; x < rc.width(); ++x)
                pDst[x] = palette[pSrc[x]];
        } else {
            for (int x = 0; x < rc.width(); ++x, pSrc += nBytesPerPixel)
                pDst[x] = qRgb(pSrc[FI_RGBA_RED], pSrc[FI_RGBA_GREEN], pSrc[FI_RGBA_BLUE]);
        }
    }
    return tile;
}
