# libjpeg for Windows, built once per build tree from Debian's libjpeg-turbo source package
# (tools/build-libjpeg-windows.sh) and kept there for every later configuration of that tree.
set(WINDOWS_LIBJPEG_PREFIX ${CMAKE_BINARY_DIR}/libjpeg-turbo-mingw
    CACHE PATH "Where the Windows build of libjpeg is kept")
execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/tools/build-libjpeg-windows.sh ${WINDOWS_LIBJPEG_PREFIX}
    RESULT_VARIABLE libjpeg_result)
if(NOT libjpeg_result EQUAL 0)
    message(FATAL_ERROR "Building libjpeg for Windows failed")
endif()
add_library(windows_libjpeg STATIC IMPORTED GLOBAL)
set_target_properties(windows_libjpeg PROPERTIES
    IMPORTED_LOCATION ${WINDOWS_LIBJPEG_PREFIX}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${WINDOWS_LIBJPEG_PREFIX}/include)
