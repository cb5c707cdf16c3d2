# Links the game as vaulter.js + vaulter.wasm + vaulter.data for the page in src/app/web/.
set(ui_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(ui_bold_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
target_link_options(vaulter PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # SDL's audio and timers call these from JavaScript; this toolchain does not pull them in itself.
  # (Read from a file: a "$" does not survive CMake and Ninja quoting.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json
  "SHELL:-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"UTF8ToString\"]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${asset_dir}"
  "SHELL:--preload-file ${ui_font}@${ui_font}"
  "SHELL:--preload-file ${ui_bold_font}@${ui_bold_font}"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/app/web/PixelRatio.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/storage/web/IdbStorage.js")
set_property(TARGET vaulter APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/storage/web/IdbStorage.js
                                                        ${CMAKE_SOURCE_DIR}/src/app/web/PixelRatio.js)
