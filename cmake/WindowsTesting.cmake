# Tests of the Windows build: GoogleTest compiled from Debian's source copy (package googletest)
# with the cross compiler, and every test run under Wine in a prefix of the build's own, which
# the fixture test wine_prefix sets up first.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(WINE_PREFIX_DIR ${CMAKE_BINARY_DIR}/wineprefix)
# Without Mono and Gecko, which Wine would otherwise offer to download.
set(WINE_TEST_ENVIRONMENT
    "WINEPREFIX=${WINE_PREFIX_DIR}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=")
add_test(NAME wine_prefix
    COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-prefix.sh ${WINE_PREFIX_DIR})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
