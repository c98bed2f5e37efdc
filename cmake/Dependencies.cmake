# The libraries the engine and the Android library are built on, as one target name each
# however they are found: on this machine Debian's packages through pkg-config (liblog from
# android-liblog-dev, which has no pkg-config file); with the NDK's toolchain the NDK's own
# GLES 2 and log libraries, and the rest built from their pinned sources
# (cmake/AndroidDependencies.cmake).
#
#   shellora::tinyxml2  shellora::zlib  shellora::png  shellora::jpeg  shellora::gles2  shellora::log
if(ANDROID)
  include(${CMAKE_CURRENT_LIST_DIR}/AndroidDependencies.cmake)
  find_library(SHELLORA_GLES2_LIBRARY GLESv2 REQUIRED)
  find_library(SHELLORA_LOG_LIBRARY log REQUIRED)
  add_library(shellora::gles2 INTERFACE IMPORTED)
  target_link_libraries(shellora::gles2 INTERFACE ${SHELLORA_GLES2_LIBRARY})
  add_library(shellora::log INTERFACE IMPORTED)
  target_link_libraries(shellora::log INTERFACE ${SHELLORA_LOG_LIBRARY})
else()
  find_package(PkgConfig REQUIRED)
  foreach(dependency tinyxml2:tinyxml2 zlib:zlib png:libpng jpeg:libjpeg gles2:glesv2)
    string(REPLACE ":" ";" names ${dependency})
    list(GET names 0 name)
    list(GET names 1 module)
    pkg_check_modules(SHELLORA_${name} REQUIRED IMPORTED_TARGET ${module})
    add_library(shellora::${name} ALIAS PkgConfig::SHELLORA_${name})
  endforeach()
  find_path(SHELLORA_LOG_INCLUDE_DIR android/log.h PATH_SUFFIXES android REQUIRED)
  find_library(SHELLORA_LOG_LIBRARY log PATH_SUFFIXES android REQUIRED)
  add_library(shellora::log INTERFACE IMPORTED)
  target_include_directories(shellora::log INTERFACE ${SHELLORA_LOG_INCLUDE_DIR})
  target_link_libraries(shellora::log INTERFACE ${SHELLORA_LOG_LIBRARY})
endif()
