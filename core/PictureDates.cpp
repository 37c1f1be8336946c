// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureDates.h"

#include "core/PictureMetadata.h"

#include <QFile>
#include <QFileInfo>

// Dates a picture by its Exif time taken, falling back on the original file's modification time,
// and stamps a file with such a date, refusing an invalid one.
QDateTime TimeTaken(const fipImage& img, const QString& original)
{
    const QDateTime taken = ExifTimeTaken(MetadataOf(img));
    return taken.isValid() ? taken : QFileInfo(original).lastModified();
}

bool SetModificationTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return time.isValid() && file.open(QIODevice::ReadOnly) && file.setFileTime(time, QFileDevice::FileModificationTime);
}
