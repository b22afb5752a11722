# A layer of the program: a static library of one folder under src/, built from the sources
# listed (headers too, so that they are checked), that may include only its own headers and
# those of the layers it uses. Its include root is a folder of the build tree holding the one
# link <name> -> src/<name>, published to whatever links the layer; so "<name>/x.hpp" is found
# by the layer itself and by the layers and tests above it, and a header of any other layer,
# in whatever form it is named, is not found at all. Every build also checks the quoted includes
# of the listed files first (cmake/check_layer.cmake), which catches a relative path out of the
# folder ("../console/x.hpp") too.
#
#   closewrite_layer(<name> USES <lower layers...> SOURCES <files...>
#                    [EXCEPT <include paths a file may still name although its layer may not>])
#
# Relative sources are taken from the folder of the CMakeLists.txt that lists them.
function(closewrite_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;SOURCES;EXCEPT")
  set(target closewrite_${name})
  set(sources)
  foreach(source IN LISTS layer_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} STATIC ${sources})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PRIVATE closewrite_build_options)
  foreach(used IN LISTS layer_USES)
    target_link_libraries(${target} PUBLIC closewrite_${used})
  endforeach()

  set(check_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer_files.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.stamp)
  file(CONFIGURE OUTPUT ${check_list} CONTENT [[
set(LAYER "@name@")
set(ALLOWED "@name@;@layer_USES@")
set(EXCEPT "@layer_EXCEPT@")
set(FILES "@sources@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DCHECK_LIST=${check_list} -DSTAMP=${stamp}
                             -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
                     DEPENDS ${sources} ${check_list} ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
                     COMMENT "Checking the includes of layer ${name}" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
