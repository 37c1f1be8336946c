// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a binary PPM picture as HEIC with libheif, stored as it is and marked to be shown
// turned 90 degrees clockwise (an irot property), with the Exif block of a JPEG attached.
// Usage: make-heic picture.ppm exif-source.jpg out.heic
#include <libheif/heif.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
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

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation_rotate_90_cw;
    heif_image_handle* handle = nullptr;
    heif_error error = heif_context_encode_image(context, image, encoder, options, &handle);
    if (error.code == heif_error_Ok) {
        // The Exif block of the JPEG, as the TIFF structure after "Exif\0\0".
        std::ifstream jpegFile(argv[2], std::ios::binary);
        const std::string jpeg((std::istreambuf_iterator<char>(jpegFile)), {});
        const size_t exif = jpeg.find(std::string("Exif\0\0", 6));
        if (exif != std::string::npos) {
            const size_t size = (static_cast<uint8_t>(jpeg[exif - 2]) << 8 | static_cast<uint8_t>(jpeg[exif - 1])) - 2;
            error = heif_context_add_exif_metadata(context, handle, jpeg.data() + exif + 6, int(size - 6));
        }
    }
    if (error.code == heif_error_Ok)
        error = heif_context_write_to_file(context, argv[3]);
    if (error.code != heif_error_Ok)
        std::fprintf(stderr, "%s\n", error.message);
    return error.code == heif_error_Ok ? 0 : 1;
}
