# Turns every file below a folder (or those whose path matches ONLY) into one generated C++
# source: a sorted table of (path, bytes) pairs that src/content/embedded.h exposes. The
# generation runs in CMake script mode so that native and WebAssembly builds embed the same
# bytes.
function(pelunix_embed_content target dir)
  cmake_parse_arguments(EMBED "" "ONLY" "" ${ARGN})
  if(NOT EMBED_ONLY)
    set(EMBED_ONLY ".")
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.txt")
  # checks/ holds what the content check reads (touch and consent words, phrase lists), not
  # game content.
  list(FILTER files EXCLUDE REGEX "^checks/")
  list(FILTER files INCLUDE REGEX "${EMBED_ONLY}")
  list(SORT files)
  set(out "${CMAKE_BINARY_DIR}/generated/${target}.cpp")
  set(deps "")
  foreach(f IN LISTS files)
    list(APPEND deps "${dir}/${f}")
  endforeach()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DOUT=${out} "-DONLY=${EMBED_ONLY}" -P "${CMAKE_SOURCE_DIR}/cmake/embed_content_script.cmake"
    DEPENDS ${deps} "${CMAKE_SOURCE_DIR}/cmake/embed_content_script.cmake"
    COMMENT "Embedding game content"
    VERBATIM)
  add_library(${target} STATIC "${out}")
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
endfunction()
