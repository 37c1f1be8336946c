// Turning the size settings into a box of pixels, and scaling pictures down into a box.
#include "core/FitGeometry.h"
#include "core/TrimletDoc.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Pixels of a size setting in tenths of the unit: 0 inches, 1 centimetres, 2 pixels. Units
// outside these (an edited settings file) count as the default unit, pixels, and sizes below 0
// as 0, so no negative size reaches the fitting.
int TenthsToPixels(int nTenths, int nUnits, int nPixelsPerInch)
{
    if (nTenths <= 0)
        return 0;
    double pixels = 0;
    switch (nUnits) {
    case 0:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.1 + 0.5;
        break;
    case 1:
        pixels = double(qint64(nTenths) * nPixelsPerInch) * 0.03937 + 0.5;  // inches in a millimetre
        break;
    default:
        pixels = nTenths * 0.1;
        break;
    }
    return static_cast<int>(std::min(pixels, double(INT_MAX)));
}

// Positions of 2 * n samples spread evenly over sourceLength pixels: two per pixel of the
// result, at the centres of its halves.
std::vector<unsigned> SamplePositions(unsigned n, unsigned sourceLength)
{
    std::vector<unsigned> positions(2 * n);
    for (unsigned i = 0; i < 2 * n; ++i)
        positions[i] = unsigned((2ull * i + 1) * sourceLength / (4ull * n));
    return positions;
}

// Fills dst, width by height, with the mean of four pixels of src spread over the area each
// pixel covers: a display-quality shrink whose cost follows the size of the result, not of
// the source. Only for pictures whose bytes are intensities (24 or 32 bits, 8-bit grey);
// false for others.
bool ShrinkBySampling(const fipImage& src, fipImage& dst, unsigned width, unsigned height)
{
    const unsigned bpp = src.getBitsPerPixel();
    const bool bGrey = bpp == 8 && src.getColorType() == FIC_MINISBLACK;
    if (src.getImageType() != FIT_BITMAP || !(bpp == 24 || bpp == 32 || bGrey))
        return false;
    if (!dst.setSize(FIT_BITMAP, width, height, bpp, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK))
        return false;
    if (bGrey)
        std::copy_n(src.getPalette(), std::min(src.getColorsUsed(), dst.getColorsUsed()), dst.getPalette());
    const unsigned bytes = bpp / 8;
    const std::vector<unsigned> columns = SamplePositions(width, src.getWidth());
    const std::vector<unsigned> rows = SamplePositions(height, src.getHeight());
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* a = src.getScanLine(rows[2 * y]);
        const BYTE* b = src.getScanLine(rows[2 * y + 1]);
        BYTE* out = dst.getScanLine(y);
        for (unsigned x = 0; x < width; ++x, out += bytes) {
            const unsigned left = columns[2 * x] * bytes;
            const unsigned right = columns[2 * x + 1] * bytes;
            for (unsigned k = 0; k < bytes; ++k)
                out[k] = BYTE((a[left + k] + a[right + k] + b[left + k] + b[right + k] + 2) / 4);
        }
    }
    return true;
}

}  // namespace

CRect CTrimletDoc::ComputePixelBox(int nHeight, int nWidth, int nUnits) const
{
    const QPoint ppi = m_host.ScreenPixelsPerInch();
    return CRect(0, 0, TenthsToPixels(nWidth, nUnits, ppi.x()), TenthsToPixels(nHeight, nUnits, ppi.y()));
}

double CTrimletDoc::FitToBox(fipImage& img, CRect rcBox, bool bBoxAsIs) const
{
    if (!m_imgFull.isValid() || !img.isValid())
        return 0.0;
    const double factor = FitFactor(img.getWidth(), img.getHeight(), rcBox, bBoxAsIs);
    if (factor >= 1.0)
        return 1.0;  // a picture that fits is never enlarged
    if (factor <= 0.0)
        return 0.0;  // a box without room: nothing is scaled
    img.rescale(FittedSide(img.getWidth(), factor), FittedSide(img.getHeight(), factor), FILTER_BILINEAR);
    return factor;
}

void CTrimletDoc::FitDisplayCopy()
{
    if (!m_imgFull.isValid()) {
        m_dScale = 0.0;
        return;
    }
    const unsigned width = m_imgFull.getWidth();
    const unsigned height = m_imgFull.getHeight();
    const double factor = FitFactor(width, height, m_rcView, true);
    if (factor >= 1.0 || factor <= 0.0) {
        // It fits as it is, or the view has no room: the copy is the picture unscaled.
        m_imgFit = m_imgFull;
        m_dScale = factor >= 1.0 ? 1.0 : 0.0;
        return;
    }
    const unsigned fitWidth = FittedSide(width, factor);
    const unsigned fitHeight = FittedSide(height, factor);
    if (!ShrinkBySampling(m_imgFull, m_imgFit, fitWidth, fitHeight)) {
        m_imgFit = m_imgFull;
        m_imgFit.rescale(fitWidth, fitHeight, FILTER_BILINEAR);
    }
    m_dScale = factor;
}
