// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StoredMetadata.h"

#include <QFile>
#include <exiv2/exiv2.hpp>

// Reads the file's metadata afresh on each call and looks up one key, whose prefix picks the XMP
// or the Exif set. A missing key gives a null string, but an unreadable file or malformed key
// makes Exiv2 throw, which the caller must expect.
QString StoredMetadataValue(const QString& path, const QString& key)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    if (key.startsWith("Xmp.")) {
        const auto it = image->xmpData().findKey(Exiv2::XmpKey(key.toStdString()));
        return it == image->xmpData().end() ? QString() : QString::fromStdString(it->toString());
    }
    const auto it = image->exifData().findKey(Exiv2::ExifKey(key.toStdString()));
    return it == image->exifData().end() ? QString() : QString::fromStdString(it->toString());
}
