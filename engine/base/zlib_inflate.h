// Unpacking gzip and zlib streams (particle files embed their texture gzip'ed).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Whether the bytes start like a gzip or a zlib stream.
bool isGzipOrZlib(std::string_view bytes);

// The unpacked bytes, or nothing when the stream is damaged or unpacks to more than `limit`
// bytes (a small file must not be able to ask for gigabytes).
std::optional<std::string> inflateGzipOrZlib(std::string_view bytes, std::size_t limit);

}  // namespace tide
