// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FittedPicture.h"

#include "core/FitGeometry.h"
#include "core/PictureIO.h"
#include "core/PictureSwap.h"

#include <cstdlib>

namespace {

// Whether img, read from a picture stored at storedSize, was turned by a quarter on the way
// (Exif orientations 5 to 8): its sides then match the stored ones crosswise.
bool IsTurned(const fipImage& img, QSize storedSize)
{
    const qint64 w = img.getWidth();
    const qint64 h = img.getHeight();
    const qint64 straight = std::abs(w * storedSize.height() - h * storedSize.width());
    const qint64 crosswise = std::abs(w * storedSize.width() - h * storedSize.height());
    return crosswise < straight;
}

// The number a comment tag holds. Read from the tag's own text: the library's toString
// writes into one buffer shared by all threads.
int CommentNumber(const fipTag& tag)
{
    const auto* text = static_cast<const char*>(tag.getValue());
    return tag.getType() == FIDT_ASCII && text ? std::atoi(text) : 0;
}

}  // namespace

// A JPEG decoded at a reduced size carries its size as stored in the comments
// "OriginalJPEGWidth" and "OriginalJPEGHeight".
QSize FullPictureSize(const fipImage& img)
{
    const QSize size(int(img.getWidth()), int(img.getHeight()));
    fipTag width;
    fipTag height;
    if (!img.getMetadata(FIMD_COMMENTS, "OriginalJPEGWidth", width) ||
        !img.getMetadata(FIMD_COMMENTS, "OriginalJPEGHeight", height))
        return size;
    const QSize stored(CommentNumber(width), CommentNumber(height));
    if (stored.isEmpty())
        return size;
    return IsTurned(img, stored) ? stored.transposed() : stored;
}

void MarkFullSize(fipImage& img, QSize stored)
{
    const auto mark = [&img](const char* key, int value) {
        const QByteArray text = QByteArray::number(value);
        fipTag tag;
        if (tag.setKeyValue(key, text.constData()))
            img.setMetadata(FIMD_COMMENTS, key, tag);
    };
    mark("OriginalJPEGWidth", stored.width());
    mark("OriginalJPEGHeight", stored.height());
}

QSize FittedSize(QSize pictureSize, CRect rcBox)
{
    if (pictureSize.isEmpty())
        return pictureSize;
    const unsigned width = unsigned(pictureSize.width());
    const unsigned height = unsigned(pictureSize.height());
    const double s = FitFactor(width, height, rcBox, false);
    if (s >= 1.0 || s <= 0.0)
        return pictureSize;
    return QSize(int(FittedSide(width, s)), int(FittedSide(height, s)));
}

bool LoadPictureFitted(fipImage& img, const QString& path, CRect rcBox, fipImage* pRead)
{
    img.clear();
    // Reduced for the box turned to the picture, the decode is exactly as small as the fitted
    // size allows.
    fipImage read;
    if (!LoadPictureReduced(read, path, rcBox.Width(), rcBox.Height()))
        return false;
    const QSize fitted = FittedSize(FullPictureSize(read), rcBox);
    if (QSize(int(read.getWidth()), int(read.getHeight())) == fitted) {
        img = read;
    } else {
        // Catmull-Rom keeps the copy as sharp as a careful resize does; bilinear loses about
        // 1 dB of PSNR on camera pictures at these factors. The library's rescale makes a new
        // picture, with the metadata, and leaves the one read as it is.
        img = FreeImage_Rescale(read, unsigned(fitted.width()), unsigned(fitted.height()), FILTER_CATMULLROM);
        if (!img.isValid())
            return false;
    }
    if (pRead)
        SwapPictures(*pRead, read);
    return true;
}
