# Turns every file below a folder into one generated C++ source: a sorted table of
# (path, bytes) pairs that src/content/embedded.h exposes. The generation runs in CMake
# script mode so that native and WebAssembly builds embed the same bytes.
function(pelunix_embed_content target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.txt")
  # checks/ holds what the content check reads (touch and consent words), not game content.
  list(FILTER files EXCLUDE REGEX "^checks/")
  list(SORT files)
  set(out "${CMAKE_BINARY_DIR}/generated/embedded_content.cpp")
  set(deps "")
  foreach(f IN LISTS files)
    list(APPEND deps "${dir}/${f}")
  endforeach()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DOUT=${out} -P "${CMAKE_SOURCE_DIR}/cmake/embed_content_script.cmake"
    DEPENDS ${deps} "${CMAKE_SOURCE_DIR}/cmake/embed_content_script.cmake"
    COMMENT "Embedding game content"
    VERBATIM)
  add_library(${target} STATIC "${out}")
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
endfunction()
