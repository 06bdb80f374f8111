# Shared compile settings and the include rule that enforces the folder layout.
#
# A library made with hollowmere_library() exposes exactly its own folder to the
# targets that link it: `#include "village/ResourceBag.h"` resolves only for a
# target that links the village library. The build tree gets one include root
# per library holding a link to that folder, so an include across the layout
# that the links do not allow fails to compile.

add_library(hollowmere_warnings INTERFACE)
target_compile_options(hollowmere_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor>
  $<$<BOOL:${HOLLOWMERE_WERROR}>:-Werror>)

function(hollowmere_expose_folder target folder)
  string(REPLACE "/" "_" root_name "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include_roots/${root_name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# hollowmere_library(<target> <folder> SOURCES ... [LINKS ...])
function(hollowmere_library target folder)
  cmake_parse_arguments(LIB "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${LIB_SOURCES})
  target_link_libraries(${target} PUBLIC ${LIB_LINKS} PRIVATE hollowmere_warnings)
  hollowmere_expose_folder(${target} ${folder})
endfunction()
