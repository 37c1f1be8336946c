#include "core/PictureFormats.h"

PictureFormat FormatOfName(const QString& path)
{
    const QString ending = path.mid(path.lastIndexOf('.') + 1).toLower();
    if (ending == QLatin1String("heic") || ending == QLatin1String("heif"))
        return PictureFormat::heif;
    if (ending == QLatin1String("png"))
        return PictureFormat::png;
    if (ending == QLatin1String("tif") || ending == QLatin1String("tiff"))
        return PictureFormat::tiff;
    if (ending == QLatin1String("webp"))
        return PictureFormat::webp;
    return PictureFormat::jpeg;
}

QString CopyName(const QString& name)
{
    if (FormatOfName(name) == PictureFormat::jpeg)
        return name;
    return name.left(name.lastIndexOf('.')) + QStringLiteral(".jpg");
}
