// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture libraries need once for the whole process, before any picture is read.

// Sets up Exiv2 (quiet, with a lock around its XMP toolkit), libheif's decoders, and the most
// Qt's image readers may allocate for one picture. Called once from main: the program's, the
// tests' and the benchmarks'.
void SetUpPictureLibraries();
