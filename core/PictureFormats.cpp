#include "core/PictureFormats.h"

#include <QStringList>

namespace {

// The endings of picture files, in small letters, and the format each stands for.
constexpr struct {
    const char* ending;
    PictureFormat format;
} kEndings[] = {
    {"jpg", PictureFormat::jpeg},  {"jpeg", PictureFormat::jpeg}, {"heic", PictureFormat::heif},
    {"heif", PictureFormat::heif}, {"png", PictureFormat::png},   {"tif", PictureFormat::tiff},
    {"tiff", PictureFormat::tiff}, {"webp", PictureFormat::webp},
};

QString PicturePattern()
{
    QStringList wildcards;
    for (const auto& entry : kEndings)
        wildcards << QStringLiteral("*.") + QLatin1String(entry.ending);
    return wildcards.join('|');
}

}  // namespace

const QString kPictureFiles = PicturePattern();

PictureFormat FormatOfName(const QString& path)
{
    const QString ending = path.mid(path.lastIndexOf('.') + 1).toLower();
    for (const auto& entry : kEndings) {
        if (ending == QLatin1String(entry.ending))
            return entry.format;
    }
    return PictureFormat::jpeg;
}

QString CopyName(const QString& name)
{
    if (FormatOfName(name) == PictureFormat::jpeg)
        return name;
    return name.left(name.lastIndexOf('.')) + QStringLiteral(".jpg");
}
