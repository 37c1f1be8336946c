// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureTags.h"

// Keeps byte arrays as custom tags of type FIDT_BYTE, set by one function and copied back out by
// the other, which checks that type first.
void SetPictureTag(fipImage& img, const char* key, const QByteArray& data)
{
    if (data.isEmpty()) {
        FreeImage_SetMetadata(FIMD_CUSTOM, img, key, nullptr);
        return;
    }
    fipTag tag;
    tag.setKey(key);
    tag.setType(FIDT_BYTE);
    // Count is in elements and length in bytes, equal here as an element is one byte.
    tag.setCount(DWORD(data.size()));
    tag.setLength(DWORD(data.size()));
    tag.setValue(data.constData());
    img.setMetadata(FIMD_CUSTOM, key, tag);
}

QByteArray PictureTag(const fipImage& img, const char* key)
{
    fipTag tag;
    if (!img.getMetadata(FIMD_CUSTOM, key, tag) || tag.getType() != FIDT_BYTE)
        return {};
    return QByteArray(static_cast<const char*>(tag.getValue()), qsizetype(tag.getLength()));
}
