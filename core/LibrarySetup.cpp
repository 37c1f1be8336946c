// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibrarySetup.h"

#include "core/PictureMetadata.h"
#include "core/StoredPictureReader.h"
#include "core/TiffDecode.h"

#include <libheif/heif.h>

// Runs each library's process-wide setup in turn, TIFF messages included, and reports nothing to
// the caller.
void SetUpPictureLibraries()
{
    PrepareExiv2();
    heif_init(nullptr);
    LimitQtImageAllocation();
    SilenceTiffMessages();
}
