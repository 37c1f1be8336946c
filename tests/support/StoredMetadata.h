// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture file stores as Exif or XMP, as Exiv2 reads it.
#include <QString>

// The value of key ("Exif." or "Xmp." followed by the key's name) in the file at path; empty
// when the file does not have it.
QString StoredMetadataValue(const QString& path, const QString& key);
