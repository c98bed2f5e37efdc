#include "backends/jpeg_image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>

#include <jpeglib.h>

#include "backends/image_limits.h"
#include "base/log.h"

namespace tide {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back
// to the setjmp in the function that started the work. Those functions keep only trivially
// destructible objects of their own between setjmp and the jump.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (a truncated file, say) still give a picture; they go to the debug log.
void onMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    TIDE_LOG_DEBUG("jpeg: %s", text);
}

// Arithmetic coding can spend far less than a bit on a block, so nothing bounds the picture a
// few bytes of it describe; it is rare, and no asset uses it.
bool huffmanCoded(const jpeg_decompress_struct& info, std::string& error) {
    if (!info.arith_code) return true;
    error = "arithmetic-coded JPEG is not supported";
    return false;
}

// Huffman coding spends at least a bit on every 8 x 8 block of a component (its DC difference),
// so a complete file holds at least the blocks of its largest component in bits.
std::uint64_t leastJpegBytes(const jpeg_decompress_struct& info) {
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        blocks = std::max(blocks, std::uint64_t{component.width_in_blocks} * component.height_in_blocks);
    }
    return blocks / 8;
}

void installTrap(ErrorTrap& trap, j_common_ptr info) {
    info->err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.output_message = onMessage;
    trap.message[0] = '\0';
}

}  // namespace

bool decodeJpeg(const std::string& bytes, Image& out, std::string& error) {
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    installTrap(trap, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        out = {};
        error = trap.message;
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxJpegWorkingMemory;  // there is no backing store to spill to
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!huffmanCoded(info, error) || !imageSizeAllowed(info.image_width, info.image_height, error) ||
        !imageDataFitsFile(bytes.size(), leastJpegBytes(info), info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;  // libjpeg-turbo fills alpha with 255
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool encodeJpeg(const Image& image, int quality, std::string& out, std::string& error) {
    jpeg_compress_struct info{};
    ErrorTrap trap;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    installTrap(trap, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        error = trap.message;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;  // the fourth byte, alpha, is skipped
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads it.
        auto* row = const_cast<JSAMPLE*>(image.rgba.data() +
                                         static_cast<std::size_t>(info.next_scanline) * image.width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    out.assign(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

}  // namespace tide
