# add_unit_test(name SOURCES ... LIBS ... [GUI])
# One GoogleTest executable per unit. Tests are discovered when ctest runs, not at build time,
# so building never needs a display. GUI tests run on Qt's offscreen platform and bring their own
# main(), which creates the QApplication; the others use GoogleTest's.
# Cross-built for Windows, each executable is one test run under Wine: a start of Wine costs far
# more than a test case, so the cases are not run one by one.
function(add_unit_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Tests name project headers by their layer too: core/…, qt/…, tests/core/….
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        set(env "")
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${WINE_TEST_ENVIRONMENT}"
                             FIXTURES_REQUIRED wine TIMEOUT 120)
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}")
    endif()
endfunction()
