function(dustline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(DUSTLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# dustline_layer(name [lower layers...]): a static library of every .cpp under src/<name>.
function(dustline_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    # A layer with headers only so far.
    add_library(dustline_${name} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(dustline_${name} STATIC ${sources})
    set(scope PUBLIC)
    dustline_warnings(dustline_${name})
  endif()
  target_include_directories(dustline_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  foreach(lower IN LISTS ARGN)
    target_link_libraries(dustline_${name} ${scope} dustline_${lower})
  endforeach()
  target_compile_definitions(dustline_${name} ${scope}
    DUSTLINE_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets"
    DUSTLINE_FONT_PATH="${DUSTLINE_FONT_PATH}")
endfunction()
