// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture loader as a file named FUZZ_FILE_NAME (its first bytes
// choose the reader, its ending the seeds), and a PNG or TIFF also to the turn that rewrites it: each must refuse or
// read each one without crashing, hanging or reading out of bounds. Built with clang's
// libFuzzer (`make fuzz`); seed it with real files of the format.
#include "core/PictureIO.h"
#include "core/PngTiffTurn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir(QDir::tempPath() + "/vellumo-fuzz-XXXXXX");
    static const QString path = dir.filePath(QStringLiteral(FUZZ_FILE_NAME));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    fipImage full;
    LoadPicture(full, path);
    fipImage reduced;
    LoadPictureReduced(reduced, path, 600, 400);
    const PictureFormat format = FormatOfName(path);
    if (format == PictureFormat::png || format == PictureFormat::tiff) {
        QString problem;
        TurnPngOrTiff(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), format, {}, &problem);
    }
    return 0;
}
