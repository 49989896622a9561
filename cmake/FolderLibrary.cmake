# dsp_folder_library(<target> DEPS <libs...>)
# Builds every source file of the current folder into one static library
# (an interface library while the folder has no sources yet).
function(dsp_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dsp_folder_tests(<target> DEPS <libs...> [PRELOAD <library>])
# One GoogleTest executable from every source of the current test folder.
# PRELOAD puts a library in front of the tests' LD_PRELOAD (left out in
# sanitizer builds, whose runtime must be the first library loaded).
function(dsp_folder_tests target)
  cmake_parse_arguments(ARG "" "PRELOAD" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # One value per property: the discovery cannot pass a list.
  set(leaks "")
  if(DSP_SANITIZE MATCHES "address|leak" OR DSP_BUILD_FUZZ)
    # Leaks inside the system's font libraries are not ours to mend.
    set(leaks ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt")
  endif()
  set(preload "")
  if(ARG_PRELOAD AND NOT DSP_SANITIZE AND NOT DSP_BUILD_FUZZ)
    set(preload ENVIRONMENT_MODIFICATION "LD_PRELOAD=path_list_prepend:${ARG_PRELOAD}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${leaks} ${preload})
endfunction()
