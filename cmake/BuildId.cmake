# Writes OUTPUT (a header with kVaulterBuildId) from the source's commit, rewriting it only when
# the identity changed, so an unchanged tree rebuilds nothing. Run at every build (cmake -P).
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR id STREQUAL "")
  set(id "unknown")
endif()
set(text "#pragma once\ninline constexpr const char* kVaulterBuildId = \"${id}\";\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
