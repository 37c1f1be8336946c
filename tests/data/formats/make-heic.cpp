// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a binary PPM picture as HEIC with libheif, in one of two ways heif-enc cannot write:
// - stored as it is and marked to be shown turned 90 degrees clockwise (an irot property), with
//   the Exif block of a JPEG attached;
// - with its colours given by a colour box (nclx) naming Display P3's primaries and the sRGB
//   transfer, as Android phones write them.
// Usage: make-heic picture.ppm exif-source.jpg out.heic
//        make-heic --p3 picture.ppm out.heic
#include <libheif/heif.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The picture of a binary PPM file; null when it cannot be read.
heif_image* ReadPpm(const char* path)
{
    std::ifstream ppm(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    ppm >> magic >> width >> height >> maxval;
    ppm.get();
    std::vector<char> pixels(size_t(width) * height * 3);
    ppm.read(pixels.data(), std::streamsize(pixels.size()));
    if (magic != "P6" || maxval != 255 || !ppm)
        return nullptr;
    heif_image* image = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + size_t(y) * width * 3, width * 3, plane + size_t(y) * stride);
    return image;
}

// Attaches the Exif block of the JPEG file at path, as the TIFF structure after "Exif\0\0".
heif_error AddExif(heif_context* context, heif_image_handle* handle, const char* path)
{
    std::ifstream jpegFile(path, std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(jpegFile)), {});
    const size_t exif = jpeg.find(std::string("Exif\0\0", 6));
    if (exif == std::string::npos)
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
    const size_t size = (static_cast<uint8_t>(jpeg[exif - 2]) << 8 | static_cast<uint8_t>(jpeg[exif - 1])) - 2;
    return heif_context_add_exif_metadata(context, handle, jpeg.data() + exif + 6, int(size - 6));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bP3 = argc == 4 && std::strcmp(argv[1], "--p3") == 0;
    if (argc != 4)
        return 2;
    heif_image* image = ReadPpm(bP3 ? argv[2] : argv[1]);
    if (!image)
        return 2;

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoding_options* options = heif_encoding_options_alloc();
    if (bP3) {
        heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
        heif_nclx_color_profile_set_color_primaries(nclx, heif_color_primaries_SMPTE_EG_432_1);
        heif_nclx_color_profile_set_transfer_characteristics(nclx, heif_transfer_characteristic_IEC_61966_2_1);
        heif_image_set_nclx_color_profile(image, nclx);
        heif_nclx_color_profile_free(nclx);
        heif_encoder_set_lossy_quality(encoder, 95);
        options->macOS_compatibility_workaround_no_nclx_profile = 0;  // else no colour box is written
    } else {
        heif_encoder_set_lossy_quality(encoder, 90);
        options->image_orientation = heif_orientation_rotate_90_cw;
    }
    heif_image_handle* handle = nullptr;
    heif_error error = heif_context_encode_image(context, image, encoder, options, &handle);
    if (error.code == heif_error_Ok && !bP3)
        error = AddExif(context, handle, argv[2]);
    if (error.code == heif_error_Ok)
        error = heif_context_write_to_file(context, argv[3]);
    if (error.code != heif_error_Ok)
        std::fprintf(stderr, "%s\n", error.message);
    return error.code == heif_error_Ok ? 0 : 1;
}
