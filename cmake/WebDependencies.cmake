# The web build's libraries: built for wasm by tools/web/build-deps.sh into VAULTER_WEB_DEPS
# (SDL2, Bullet, SQLite, the stb image writer, and links to the header-only ones). They get the
# target names of the native build, so the layers link the same names on both.
set(VAULTER_WEB_DEPS "" CACHE PATH "Prefix that tools/web/build-deps.sh filled")
if(NOT EXISTS "${VAULTER_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "VAULTER_WEB_DEPS must name the prefix of tools/web/build-deps.sh (tools/build-web.sh sets it)")
endif()
set(web_include ${VAULTER_WEB_DEPS}/include)
set(web_lib ${VAULTER_WEB_DEPS}/lib)

function(web_library name)
  cmake_parse_arguments(W "" "" "INCLUDE;LIBS;DEFINES;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${W_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}"
    INTERFACE_LINK_OPTIONS "${W_LINK}")
endfunction()

web_library(web::headers INCLUDE ${web_include})
web_library(web::sqlite LIBS ${web_lib}/libsqlite3.a)
web_library(web::bullet INCLUDE ${web_include}/bullet LIBS ${web_lib}/libBullet.a)
web_library(web::sdl2 INCLUDE ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
web_library(web::stb INCLUDE ${web_include}/stb LIBS ${web_lib}/libstb.a)
web_library(web::fmt DEFINES FMT_HEADER_ONLY)
# WebGL 2 is OpenGL ES 3.0.
web_library(web::gles LINK "SHELL:-sMIN_WEBGL_VERSION=2" "SHELL:-sMAX_WEBGL_VERSION=2")
add_library(CLI11::CLI11 ALIAS web::headers)

set(platform_deps web::headers web::sqlite web::bullet web::sdl2 web::stb web::fmt web::gles)
set(asset_dir /assets)  # preloaded into the page's file system (cmake/WebLink.cmake)

# The toolchain's libc++ 14 lacks a few C++20 pieces; the shims stand in for them.
set(web_compat ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
include_directories(BEFORE SYSTEM ${web_compat})
add_compile_options(-include ${web_compat}/StdCompat.h -Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-fexceptions)
