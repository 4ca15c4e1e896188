# Warning and sanitizer flags shared by every target of the project.
add_library(qx_flags INTERFACE)
target_compile_options(qx_flags INTERFACE -Wall -Wextra)
if(QX_WERROR)
  target_compile_options(qx_flags INTERFACE -Werror)
endif()

if(QX_SANITIZE)
  set(QX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(QX_FUZZ)
    # Coverage for the fuzz targets: every library is instrumented, only the fuzz
    # executables link the fuzzer's own main.
    list(APPEND QX_SAN_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${QX_SAN_FLAGS})
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Collect the sources of a directory tree; new files are picked up on the next build.
function(qx_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
