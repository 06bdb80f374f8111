# The time any one unit test may take before CTest stops it and reports it by name: ten times the
# slowest, the 100 MB hostile saves, which take about 2 s in an optimised build and 12 s under
# the sanitizers. A test that hangs fails in two minutes instead of holding the run.
set(HOLLOWMERE_TEST_TIMEOUT 120)

# hollowmere_tests(<name> LABELS <folder label> [window] SOURCES ... LINKS ...)
# One GoogleTest executable whose tests all carry the given CTest labels, so
# that `ctest -L village` runs one area alone.
function(hollowmere_tests name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINKS} hollowmere_warnings GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HOLLOWMERE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # gtest_discover_tests writes the properties into a script; a list must stay
  # one value there, so its separators are escaped.
  string(REPLACE ";" "\\;" labels "${T_LABELS}")
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${labels}" TIMEOUT ${HOLLOWMERE_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 120)
endfunction()

# hollowmere_window_tests(<name> LABELS <folder label> SOURCES ... LINKS ...)
# Tests that open a real window. CTest starts them under their own X server
# (Xvfb with Mesa's software OpenGL), one at a time; when no X server can be
# started the test fails rather than passing unseen.
function(hollowmere_window_tests name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINKS} hollowmere_warnings GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HOLLOWMERE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name}
    COMMAND xvfb-run -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS};window" RUN_SERIAL TRUE TIMEOUT 180)
endfunction()
