# The web build's libraries: built for wasm by tools/web/build-deps.sh into VAULTER_WEB_DEPS
# (SDL2, Bullet, SQLite, the stb image writer, and links to the header-only ones). They take the
# target names of the native build's packages, so both builds link the same names.
set(VAULTER_WEB_DEPS "" CACHE PATH "Prefix that tools/web/build-deps.sh filled")
if(NOT EXISTS "${VAULTER_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "VAULTER_WEB_DEPS must name the prefix of tools/web/build-deps.sh (tools/build-web.sh sets it)")
endif()
set(web_include ${VAULTER_WEB_DEPS}/include)
set(web_lib ${VAULTER_WEB_DEPS}/lib)

function(web_library name)
  cmake_parse_arguments(W "" "" "INCLUDE;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${W_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

# Header-only libraries (links to their Debian headers) share one include folder.
web_library(web::headers INCLUDE ${web_include})
add_library(nlohmann_json::nlohmann_json ALIAS web::headers)
add_library(CLI11::CLI11 ALIAS web::headers)
web_library(fmt::fmt INCLUDE ${web_include} DEFINES FMT_HEADER_ONLY)
web_library(SQLite::SQLite3 INCLUDE ${web_include}/sqlite3 LIBS ${web_lib}/libsqlite3.a)
web_library(PkgConfig::BULLET INCLUDE ${web_include}/bullet LIBS ${web_lib}/libBullet.a)
web_library(PkgConfig::SDL2 INCLUDE ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
web_library(PkgConfig::STB INCLUDE ${web_include}/stb LIBS ${web_lib}/libstb.a)
# WebGL 2 is OpenGL ES 3.0; its headers come with the toolchain (cmake/WebLink.cmake asks for it).
web_library(PkgConfig::GLESV2)
# No threads: the game runs on the page's main thread (remote/fetch/ needs none).
web_library(Threads::Threads)
set(asset_dir /assets)  # preloaded into the page's file system (cmake/WebLink.cmake)

# The toolchain's libc++ 14 lacks a few C++20 pieces; the shims stand in for them.
set(web_compat ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
include_directories(BEFORE SYSTEM ${web_compat})
add_compile_options(-include ${web_compat}/StdCompat.h -Wno-deprecated-experimental-coroutine -fexceptions)
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
