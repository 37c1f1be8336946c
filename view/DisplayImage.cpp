#include "view/DisplayImage.h"

#include <QPainter>
#include <QTransform>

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
}

void CDisplayImage::Draw(QPainter& painter, const QRect& rcTarget, QPoint origin) const
{
    const QRect picture = rcTarget.translated(-origin) & QRect(QPoint(0, 0), m_image.size());
    if (picture.isEmpty())
        return;
    // The picture's row y is the image's scanline height - 1 - y: draw it upside down.
    const int h = m_image.height();
    const QRect source(picture.x(), h - picture.y() - picture.height(), picture.width(), picture.height());
    painter.save();
    painter.setTransform(QTransform(1, 0, 0, -1, origin.x(), origin.y() + h), true);
    painter.drawImage(source, m_image, source);
    painter.restore();
}
