function(dustline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(DUSTLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every library sees its own headers and those of the libraries it links, nothing else: it gets an
# include root of its own in the build tree, holding one link to its folder under src/. An include
# of a higher layer (or a higher floor of the engine) finds no file and fails to compile.
function(dustline_include_root target relative)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  get_filename_component(parent ${root}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${relative})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${relative} ${root}/${relative} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# dustline_library(target folder [lower targets...]): a static library of every .cpp under
# src/<folder>, or headers only while it has none.
function(dustline_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    dustline_warnings(${target})
  endif()
  dustline_include_root(${target} ${folder})
  foreach(lower IN LISTS ARGN)
    target_link_libraries(${target} ${scope} ${lower})
  endforeach()
  target_compile_definitions(${target} ${scope}
    DUSTLINE_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets"
    DUSTLINE_FONT_PATH="${DUSTLINE_FONT_PATH}")
endfunction()

# dustline_host_floor(name [lower floors...]): one folder of the engine, src/host/<name>.
function(dustline_host_floor name)
  set(lowers dustline_deps_host)
  foreach(lower IN LISTS ARGN)
    list(APPEND lowers dustline_host_${lower})
  endforeach()
  dustline_library(dustline_host_${name} host/${name} ${lowers})
endfunction()

# dustline_layer(name [lower layers...]): one game layer, src/<name>.
function(dustline_layer name)
  set(lowers "")
  foreach(lower IN LISTS ARGN)
    list(APPEND lowers dustline_${lower})
  endforeach()
  dustline_library(dustline_${name} ${name} ${lowers})
endfunction()
