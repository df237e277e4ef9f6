/*
 * Decodes JPEG bytes in memory to packed RGB rows, turning libjpeg's fatal errors into a null
 * picture by a jump back into decodeJpeg().
 */
#include "app/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace app {

namespace {
// base must stay the first member: onError() casts libjpeg's pointer to it back to the whole
// struct.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, hence the jump.
void onError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void quiet(j_common_ptr)
{
}
} // namespace

RgbPicture decodeJpeg(const QByteArray& data)
{
    RgbPicture picture;
    if (data.isEmpty())
        return picture;
    jpeg_decompress_struct info = {};
    ErrorManager errors = {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = quiet;
    // Set before the first libjpeg call that can fail; a fatal error resumes here with a nonzero
    // value.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Must be set after the header is read, which picks a default, and before decompression
    // starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int stride = int(info.output_width) * 3;
    QByteArray pixels(stride * int(info.output_height), '\0');
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<unsigned char*>(pixels.data()) + stride * int(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    picture.width = int(info.output_width);
    picture.height = int(info.output_height);
    jpeg_destroy_decompress(&info);
    picture.pixels = pixels;
    return picture;
}

} // namespace app
