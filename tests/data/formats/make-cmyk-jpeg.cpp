// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a CMYK or YCCK JPEG of eight flat patches, as print shops send them: the inks stored
// inverted (255 for no ink) behind an Adobe marker, as Photoshop writes them, optionally with
// an ICC profile of a made-up press in APP2. The press is made with Little CMS from a simple
// model of four inks on paper, so that its colours differ clearly from any formula and from
// standard press profiles.
// Usage: make-cmyk-jpeg cmyk|ycck profile|none out.jpg
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>
// After the headers it needs.
#include <jpeglib.h>
#include <lcms2.h>

namespace {

// The patches, four across and two down, each 16 x 16 pixels: cyan, magenta, yellow, black;
// a skin tone, a dark four-colour mix, a grey of black ink alone, bare paper. Inks 0 to 255.
constexpr unsigned char kPatches[8][4] = {
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 255},
    {40, 100, 140, 10}, {150, 120, 100, 200}, {0, 0, 0, 128}, {0, 0, 0, 0},
};
constexpr int kPatch = 16;
constexpr int kWidth = 4 * kPatch;
constexpr int kHeight = 2 * kPatch;

// The press: each ink's colour printed solid, and the paper's, as sRGB in linear light.
struct Press {
    double paper[3];
    double inks[4][3];
    cmsHTRANSFORM toLab;  // linear sRGB to Lab
};

double Linear(double srgb)
{
    return std::pow(srgb / 255.0, 2.2);
}

// Light left after each ink takes its share, ink by ink, where its dots cover the paper: the
// printed colour in Lab.
cmsInt32Number Sample(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const Press& press = *static_cast<const Press*>(cargo);
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        rgb[c] = press.paper[c];
        for (int ink = 0; ink < 4; ++ink) {
            const double cover = std::pow(in[ink] / 65535.0, 0.8);  // dots spread on paper
            rgb[c] *= 1 - cover * (1 - press.inks[ink][c] / press.paper[c]);
        }
    }
    cmsCIELab lab;
    cmsDoTransform(press.toLab, rgb, &lab, 1);
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

// The press's ICC profile: a table from inks to Lab, seven steps of each ink.
std::vector<unsigned char> PressProfile()
{
    Press press{{Linear(250), Linear(248), Linear(240)},
                {{Linear(0), Linear(160), Linear(225)},
                 {Linear(230), Linear(0), Linear(126)},
                 {Linear(255), Linear(237), Linear(0)},
                 {Linear(35), Linear(31), Linear(32)}},
                nullptr};
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsHPROFILE linearRgb = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    press.toLab = cmsCreateTransform(linearRgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "Fixture press");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsWriteTag(profile, cmsSigCopyrightTag, description);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipeline* table = cmsPipelineAlloc(nullptr, 4, 3);
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 7, 4, 3, nullptr);
    cmsStageSampleCLut16bit(clut, Sample, &press, 0);
    // Curves on both sides of the table, straight ones, as the profile's format asks.
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr));
    cmsPipelineInsertStage(table, cmsAT_END, clut);
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsWriteTag(profile, cmsSigAToB0Tag, table);

    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<unsigned char> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    // A fixed date of creation (1 January 2026, twelve 16-bit fields from byte 24), so that the
    // fixtures come out the same every time.
    const unsigned char created[12] = {0x07, 0xea, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    std::memcpy(bytes.data() + 24, created, sizeof created);
    cmsPipelineFree(table);
    cmsMLUfree(description);
    cmsCloseProfile(profile);
    cmsDeleteTransform(press.toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(linearRgb);
    cmsFreeToneCurve(linear);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "cmyk") != 0 && std::strcmp(argv[1], "ycck") != 0)) {
        std::fprintf(stderr, "usage: make-cmyk-jpeg cmyk|ycck profile|none out.jpg\n");
        return 2;
    }
    FILE* out = std::fopen(argv[3], "wb");
    if (!out)
        return 1;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);  // CMYK behind an Adobe marker
    if (std::strcmp(argv[1], "ycck") == 0)
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    for (int i = 0; i < 4; ++i)
        cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    if (std::strcmp(argv[2], "profile") == 0) {
        const std::vector<unsigned char> icc = PressProfile();
        jpeg_write_icc_profile(&cinfo, icc.data(), unsigned(icc.size()));
    }
    std::vector<unsigned char> row(kWidth * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int band = int(cinfo.next_scanline) / kPatch;
        for (int x = 0; x < kWidth; ++x) {
            for (int ink = 0; ink < 4; ++ink)
                row[size_t(x) * 4 + ink] = static_cast<unsigned char>(255 - kPatches[band * 4 + x / kPatch][ink]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0 ? 0 : 1;
}
