# spawnfield_library(<name> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Makes the static library spawnfield_<name> (alias spawnfield::<name>) from every .cpp file of
# the calling folder. Headers are included as "platform/<folder>/X.h" from the src/ root.
function(spawnfield_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder that has only headers so far still makes a linkable target.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(spawnfield_${name} STATIC ${sources})
  add_library(spawnfield::${name} ALIAS spawnfield_${name})
  target_include_directories(spawnfield_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(spawnfield_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# spawnfield_test(<name> DEPS ...)
# One GoogleTest executable from every .cpp file of the calling folder; cases registered with
# CTest one by one.
function(spawnfield_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} spawnfield_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  # Cases are named by their name generators; the value printout stays out of the test name.
  # Painted pictures and sounds are cached in the build tree, never in the user's cache.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
endfunction()

# spawnfield_bench(<name> DEPS ...)
# One Google Benchmark executable from every .cpp file of the calling folder.
function(spawnfield_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
