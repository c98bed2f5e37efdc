# The native libraries the Android library is built on, fetched and built the way NDK
# projects do: each source release pinned by its version and the SHA-256 of its archive,
# built with the same NDK toolchain, ABI and platform as the library, as a static library
# installed into the build tree. (GLES 2 and liblog are the NDK's own.)
#
# The hashes are those the projects publish for these archives; a download that does not
# match stops the build.
include(ExternalProject)

set(SHELLORA_DEPENDENCY_PREFIX ${CMAKE_BINARY_DIR}/native-dependencies)
set(prefix ${SHELLORA_DEPENDENCY_PREFIX})
file(MAKE_DIRECTORY ${prefix}/include)
set(SHELLORA_DEPENDENCY_ARGS
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DANDROID_ABI=${ANDROID_ABI}
  -DANDROID_PLATFORM=${ANDROID_PLATFORM}
  -DANDROID_STL=${ANDROID_STL}
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX=${prefix}
  -DCMAKE_INSTALL_LIBDIR=lib
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON
  -DBUILD_SHARED_LIBS=OFF)

# shellora_android_dependency(NAME URL SHA256 LIBRARY [CMAKE_ARGS...] [DEPENDS ...]) makes
# shellora::NAME, the static library LIBRARY (a file name in the prefix's lib folder).
function(shellora_android_dependency name url hash library)
  cmake_parse_arguments(PARSE_ARGV 4 dependency "" "" "CMAKE_ARGS;DEPENDS")
  set(archive ${prefix}/lib/${library})
  ExternalProject_Add(${name}_source
    URL ${url}
    URL_HASH SHA256=${hash}
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    CMAKE_ARGS ${SHELLORA_DEPENDENCY_ARGS} ${dependency_CMAKE_ARGS}
    BUILD_BYPRODUCTS ${archive}
    DEPENDS ${dependency_DEPENDS})
  add_library(shellora_${name} INTERFACE)
  add_dependencies(shellora_${name} ${name}_source)
  target_include_directories(shellora_${name} INTERFACE ${prefix}/include)
  target_link_libraries(shellora_${name} INTERFACE ${archive})
  add_library(shellora::${name} ALIAS shellora_${name})
endfunction()

shellora_android_dependency(zlib
  https://zlib.net/fossils/zlib-1.3.1.tar.gz
  9a93b2b7dfdac77ceba5a558a580e74667dd6fede4585b91eefb60f03b72df23
  libz.a)

shellora_android_dependency(png
  https://download.sourceforge.net/libpng/libpng-1.6.43.tar.xz
  6a5ca0652392a2d7c9db2ae5b40210843c0bbc081cbd410825ab00cc59f14a6c
  libpng16.a
  CMAKE_ARGS -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_TOOLS=OFF -DPNG_EXECUTABLES=OFF
             -DPNG_ARM_NEON=off -DZLIB_INCLUDE_DIR=${prefix}/include -DZLIB_LIBRARY=${prefix}/lib/libz.a
  DEPENDS zlib_source)
target_link_libraries(shellora_png INTERFACE shellora::zlib)

# x86_64's SIMD code needs NASM, which the NDK lacks; the ARM code builds with the NDK alone.
set(jpeg_simd ON)
if(ANDROID_ABI STREQUAL "x86_64")
  set(jpeg_simd OFF)
endif()
shellora_android_dependency(jpeg
  https://github.com/libjpeg-turbo/libjpeg-turbo/releases/download/3.0.3/libjpeg-turbo-3.0.3.tar.gz
  343e789069fc7afbcdfe44dbba7dbbf45afa98a15150e079a38e60e44578865d
  libjpeg.a
  CMAKE_ARGS -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=${jpeg_simd})

shellora_android_dependency(tinyxml2
  https://github.com/leethomason/tinyxml2/archive/refs/tags/10.0.0.tar.gz
  3bdf15128ba16686e69bce256cc468e76c7b94ff2c7f391cc5ec09e40bff3839
  libtinyxml2.a
  CMAKE_ARGS -Dtinyxml2_BUILD_TESTING=OFF)
