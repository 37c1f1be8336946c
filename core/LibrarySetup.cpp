#include "core/LibrarySetup.h"

#include "core/OtherFormatReader.h"
#include "core/PictureMetadata.h"

#include <libheif/heif.h>

void SetUpPictureLibraries()
{
    PrepareExiv2();
    heif_init(nullptr);
    LimitQtImageAllocation();
}
