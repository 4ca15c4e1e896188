# Warning and sanitizer flags shared by every target of the project.
add_library(qx_flags INTERFACE)
target_compile_options(qx_flags INTERFACE -Wall -Wextra)
if(QX_WERROR)
  target_compile_options(qx_flags INTERFACE -Werror)
endif()

string(TOLOWER "${QX_SANITIZE}" _qx_sanitize)
set(QX_SANITIZED OFF)
if(_qx_sanitize STREQUAL "address" OR _qx_sanitize STREQUAL "on" OR _qx_sanitize STREQUAL "true" OR _qx_sanitize STREQUAL "1")
  set(QX_SANITIZED ON)
  set(QX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(QX_FUZZ)
    # Coverage for the fuzz targets: every library is instrumented, only the fuzz
    # executables link the fuzzer's own main.
    list(APPEND QX_SAN_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${QX_SAN_FLAGS})
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(_qx_sanitize STREQUAL "thread")
  set(QX_SANITIZED ON)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT _qx_sanitize STREQUAL "off" AND NOT _qx_sanitize STREQUAL "false" AND NOT _qx_sanitize STREQUAL "0"
       AND NOT _qx_sanitize STREQUAL "")
  message(FATAL_ERROR "QX_SANITIZE is OFF, address or thread, not '${QX_SANITIZE}'")
endif()
if(QX_FUZZ AND NOT _qx_sanitize MATCHES "^(address|on|true|1)$")
  message(FATAL_ERROR "The fuzz targets need QX_SANITIZE=address")
endif()

# Collect the sources of a directory tree; new files are picked up on the next build.
function(qx_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
