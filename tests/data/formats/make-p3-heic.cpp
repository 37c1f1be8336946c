// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a binary PPM picture as HEIC with libheif, its colours given by a colour box (nclx)
// naming Display P3's primaries and the sRGB transfer, as Android phones write them (heif-enc
// writes no colour box).
// Usage: make-p3-heic picture.ppm out.heic
#include <libheif/heif.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::ifstream ppm(argv[1], std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    ppm >> magic >> width >> height >> maxval;
    ppm.get();
    std::vector<char> pixels(size_t(width) * height * 3);
    ppm.read(pixels.data(), std::streamsize(pixels.size()));
    if (magic != "P6" || maxval != 255 || !ppm)
        return 2;

    heif_image* image = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + size_t(y) * width * 3, width * 3, plane + size_t(y) * stride);
    heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
    heif_nclx_color_profile_set_color_primaries(nclx, heif_color_primaries_SMPTE_EG_432_1);
    heif_nclx_color_profile_set_transfer_characteristics(nclx, heif_transfer_characteristic_IEC_61966_2_1);
    heif_image_set_nclx_color_profile(image, nclx);

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->macOS_compatibility_workaround_no_nclx_profile = 0;  // else no colour box is written
    heif_error error = heif_context_encode_image(context, image, encoder, options, nullptr);
    if (error.code == heif_error_Ok)
        error = heif_context_write_to_file(context, argv[2]);
    if (error.code != heif_error_Ok)
        std::fprintf(stderr, "%s\n", error.message);
    return error.code == heif_error_Ok ? 0 : 1;
}
