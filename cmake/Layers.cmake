# quorvane_layer(NAME [ON lower-layer] [PRIVATE libraries...])
#
# Builds src/NAME, with its stand-ins in src/pending/NAME, as quorvane::NAME. Whatever links a layer gets every
# object of it and of the layers below, so a call to a higher layer or a function defined twice fails to link.
function(quorvane_layer name)
  cmake_parse_arguments(LAYER "" "ON" "PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp src/pending/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")

  add_library(${name} INTERFACE)
  add_library(quorvane::${name} ALIAS ${name})
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  if(LAYER_ON)
    target_link_libraries(${name} INTERFACE quorvane::${LAYER_ON})
  endif()

  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PRIVATE ${LAYER_PRIVATE})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    foreach(library IN LISTS LAYER_PRIVATE)
      target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
  endif()
endfunction()
