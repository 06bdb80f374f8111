# hollowmere_tests(<name> LABELS <folder label> [window] SOURCES ... LINKS ...)
# One GoogleTest executable whose tests all carry the given CTest labels, so
# that `ctest -L village` runs one area alone.
function(hollowmere_tests name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINKS} hollowmere_warnings GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HOLLOWMERE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 120)
endfunction()
